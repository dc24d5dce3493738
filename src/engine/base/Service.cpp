#include "engine/base/Service.h"

#include <vector>

namespace Engine {
namespace {

std::vector<void (*)()> destroyers;

}  // namespace

void Detail::OnServiceMade(void (*destroy)()) {
    destroyers.push_back(destroy);
}

void DestroyServices() {
    // A destructor may make another service, so the list is read anew each time.
    while (!destroyers.empty()) {
        const auto destroy = destroyers.back();
        destroyers.pop_back();
        destroy();
    }
}

}  // namespace Engine
