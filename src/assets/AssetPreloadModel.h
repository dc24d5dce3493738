#pragma once

#include <cstdint>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/base/OrderedMap.h"
#include "engine/content/Resources.h"
#include "engine/objects/Component.h"
#include "util/json/JSONNode.h"

namespace Core {

/// One preload rule: the bundle and the user levels it is for.
struct AssetPreloadData {
    static constexpr int32_t NoMaxLevel = INT32_MAX;

    /// A "maxLevel" of 0, or none, is no limit.
    static AssetPreloadData Parse(const Vornix::JSONNode& data);
    /// By id; the first rule of an id wins.
    static Engine::OrderedMap<std::string, AssetPreloadData> ParseArray(const Vornix::JSONNode& data);
    std::string ToString() const;

    std::string AssetId;
    int32_t MinLevel = 0;
    int32_t MaxLevel = NoMaxLevel;
};

/// The preload rules of the game core. No rule has been given for them.
class AssetPreloadModel {
public:
    /// Throws `std::logic_error`: not implemented.
    bool CheckAssetRules(const std::string& assetId) const;
};

/// An object a scene gives by id.
struct AssetItem {
    AssetItem(std::string id, Ref<Engine::SceneObject> asset)
        : Id(std::move(id)), Asset(std::move(asset)), AssetType(typeid(Engine::SceneObject)) {}

    std::string Id;
    Ref<Engine::SceneObject> Asset;
    std::type_index AssetType;
};

/// Objects that a scene or template holds by id.
class AssetHolder final : public Engine::Component {
public:
    /// The first item of the id decides: empty unless it holds a `T`.
    template <class T = Engine::SceneObject>
    Ref<T> GetAsset(const std::string& assetItemId) const {
        for (const AssetItem& item : Items) {
            if (item.Id == assetItemId) return Engine::Detail::PartOf<T>(item.Asset);
        }
        return nullptr;
    }

    std::vector<AssetItem> Items;
    std::vector<Ref<Engine::SceneObject>> Includes;  ///< Not read.
};

/// Folders of built-in resources.
namespace AssetPaths {
inline constexpr char Popups[] = "popups/";
inline constexpr char FX[] = "Sound/FX/";
inline constexpr char Music[] = "Sound/Music/";
}  // namespace AssetPaths

/// A settings type without members.
struct AssetBundlesConfig {};

}  // namespace Core
