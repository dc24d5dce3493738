#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/objects/SceneObject.h"
#include "engine/reflect/Describe.h"

namespace SlotsEngine {

/// A look-up table in the content. Of two items with one id the first counts; a number stands for its decimal text.
template <class T>
struct GameDictionary {
    struct ItemData {
        std::string Id;
        T Value;

        BOOST_DESCRIBE_CLASS(ItemData, (), (Id, Value), (), ())
    };

    bool HaveId(std::string_view id) const { return Find(id) != Items.end(); }
    bool HaveId(int id) const { return HaveId(std::to_string(id)); }

    /// For an unknown id, a table of texts gives the id itself and any other table an empty value.
    T GetValue(std::string_view id) const {
        if (const auto item = Find(id); item != Items.end()) return item->Value;
        if constexpr (std::is_same_v<T, std::string>) return std::string(id);
        return {};
    }
    T GetValue(int id) const { return GetValue(std::to_string(id)); }

    std::vector<ItemData> Items;

private:
    typename std::vector<ItemData>::const_iterator Find(std::string_view id) const {
        return std::ranges::find(Items, id, &ItemData::Id);
    }

    BOOST_DESCRIBE_CLASS(GameDictionary, (), (Items), (), ())
};

using GameDictionaryData = GameDictionary<std::string>;
using GameDictionaryObjectData = GameDictionary<Ref<SceneObject>>;

}  // namespace SlotsEngine
