/*
 * Ties each tracked object to a counted life record, which its destructor marks dead for the
 * handles that remain.
 */
#include "engine/base/Ref.h"

#include <stdexcept>

namespace Engine {

void Detail::ThrowBadRef(bool empty) {
    throw std::logic_error(empty ? "an empty Ref was used" : "a Ref was used after its object had been destroyed");
}

Tracked::Tracked() : life_(new Detail::Life) {
    life_->Object = this;
}

Tracked::~Tracked() {
    life_->Alive = false;
    life_->Object = nullptr;
}

}  // namespace Engine
