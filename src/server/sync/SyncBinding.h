#pragma once

// For the .cpp file of a synchronised model.

#include "engine/reflect/JsonMapping.h"
#include "server/sync/Synced.h"
#include "util/json/Serializer.h"

namespace Core {

/// `"name":value`
template <class T>
std::string JsonFragment(std::string_view name, const T& value) {
    return fmt::format("\"{}\":{}", name, Serializer::Serialize(value));
}

template <class Model>
void SyncModel::BindMembers(Model& self) {
    // A subclass that adds members binds again, over what its base's constructor did.
    SyncState = {};
    binding_ = {.Class = &typeid(Model), .ReadCopy = [](const std::string& text) -> std::shared_ptr<SyncModel> {
                    return Serializer::ServerDeserialize<Model>(text, false);
                }};
    Engine::ForEachField(self, [this]<class Field>(std::string_view name, Field& field) {
        if constexpr (std::derived_from<Field, SyncedMember>) {
            AddMember(field, name, [name, &field] { return JsonFragment(name, field.Get()); });
        }
    });
}

}  // namespace Core
