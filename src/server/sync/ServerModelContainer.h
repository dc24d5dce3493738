/*
 * Lets an answer whose JSON root is an array pass as a server model: the converter reads and
 * writes the item list itself, with no enclosing object or member name, and callers can loop over
 * the container directly.
 */
#pragma once

#include <memory>
#include <vector>

#include "server/sync/BaseServerModel.h"

namespace Core {

/// An answer that is a bare JSON array of models.
template <class T>
class ServerModelContainer : public BaseServerModel {
public:
    ServerModelContainer() = default;
    explicit ServerModelContainer(std::vector<std::shared_ptr<T>> items) : Items(std::move(items)) {}

    auto begin() const { return Items.begin(); }
    auto end() const { return Items.end(); }

    std::vector<std::shared_ptr<T>> Items;
};

}  // namespace Core

template <class T>
struct Engine::JsonConverter<Core::ServerModelContainer<T>> {
    static void Read(const JsonReader& in, Core::ServerModelContainer<T>& container) { in.Read(container.Items); }
    static auto Write(const Core::ServerModelContainer<T>& container) { return ToJson(container.Items); }
};
