#pragma once

#include <unordered_map>

#include "engine/objects/Component.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/Shapes.h"

namespace Engine {

/// Which objects and components of a copied tree stand for which originals.
class CopyMap {
public:
    void Add(const Tracked& original, Tracked& copy) { copies_.emplace(original.Lifetime().get(), &copy); }

    /// Turns every `Ref` within `value` that points into the original tree to the copy. It looks through lists, maps,
    /// optionals, pairs and described classes; any other class that holds a `Ref` offers `Relink(const CopyMap&)`.
    /// What a `shared_ptr` points at is shared with the original, and so is left alone.
    template <class T>
    void Relink(T& value) const {
        using namespace Detail;
        if constexpr (requires { value.Relink(*this); }) {
            value.Relink(*this);
        } else if constexpr (kIsA<T, std::optional>) {
            if (value) Relink(*value);
        } else if constexpr (kIsA<T, std::pair>) {
            Relink(value.first);
            Relink(value.second);
        } else if constexpr (Described<T>) {
            ForEachMember<T>([&](std::string_view, auto member) { Relink(value.*member); });
        } else if constexpr (MapLike<T>) {
            for (auto& entry : value) Relink(entry.second);
        } else if constexpr (ListLike<T> && requires(size_t index) { value[index]; }) {
            using Item = typename T::value_type;
            if constexpr (std::is_class_v<Item> && !std::is_same_v<Item, T>) {
                for (Item& item : value) Relink(item);
            }
        }
    }

    template <class T>
    void Relink(Ref<T>& ref) const {
        const auto found = copies_.find(ref.Lifetime().get());
        if (found == copies_.end()) return;
        if constexpr (std::is_base_of_v<T, SceneObject>) {
            ref = static_cast<T*>(found->second);
        } else {
            ref = Detail::RefAs<T>(static_cast<Component*>(found->second));
        }
    }

private:
    std::unordered_map<const Detail::Life*, Tracked*> copies_;
};

}  // namespace Engine
