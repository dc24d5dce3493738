#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/content/FileSource.h"
#include "engine/reflect/Describe.h"
#include "engine/reflect/JsonReader.h"

namespace Engine {

class Package;

/// What an asset is made from. It is valid during AssetKind::Load only.
class AssetFile {
public:
    AssetFile(Package& package, std::string name, ContentFile file);
    /// An asset written out in the field that uses it.
    explicit AssetFile(const JsonReader& inPlace) : inPlace_(&inPlace) {}

    /// As a field names it, such as "ui/panel".
    const std::string& Name() const { return name_; }
    std::string Bytes() const { return file_.Read(); }
    /// Keep a copy of this to put off reading until the asset is first used.
    const ContentFile& File() const { return file_; }

    /// Reads a YAML asset strictly; its fields may name other assets and templates. Needs JsonMapping.h.
    template <class T>
    void ReadInto(T& target) const {
        ReadDocument([&](const JsonReader& in) { in.Read(target); });
    }
    void ReadDocument(const std::function<void(const JsonReader&)>& read) const;

private:
    Package* package_ = nullptr;
    const JsonReader* inPlace_ = nullptr;
    std::string name_;
    ContentFile file_;
};

/// Where the assets of type `T` lie and how one is made. Specialise it in the header of `T`; `Load` throws DataError
/// to refuse a file. A described class needs no specialisation: it is read from data/<name>.yaml. A kind whose assets
/// are large and quick to make again, such as pictures, declares `static constexpr bool kReleasedWhenUnused = true`:
/// its package then lets go of one that nothing else holds when a scene has been left.
template <class T>
struct AssetKind {
    static constexpr std::string_view kFolder = "data";
    static constexpr std::string_view kExtension = ".yaml";

    static std::shared_ptr<const T> Load(const AssetFile& file) {
        auto asset = std::make_shared<T>();
        file.ReadInto(*asset);
        return asset;
    }
};

/// False too for a kind that does not say.
template <class Kind>
concept IsReleasedWhenUnusedKind = Kind::kReleasedWhenUnused;

/// An AssetKind without its type.
struct AssetType {
    const std::type_info& Type;
    std::string_view Folder;
    std::string_view Extension;
    std::shared_ptr<const void> (*Load)(const AssetFile&);
    bool IsReleasedWhenUnused = false;

    std::string PathOf(std::string_view name) const;

    template <class T>
    static AssetType Of() {
        using Kind = AssetKind<T>;
        return {typeid(T), Kind::kFolder, Kind::kExtension,
                [](const AssetFile& file) -> std::shared_ptr<const void> { return Kind::Load(file); },
                IsReleasedWhenUnusedKind<Kind>};
    }
};

struct LoadedAsset {
    std::string Name;
    std::shared_ptr<const void> Object;
};

namespace Detail {

[[noreturn]] void ThrowEmptyAsset();
std::shared_ptr<const LoadedAsset> ReadAsset(const JsonReader& in, const AssetType& type);

}  // namespace Detail

/// A shared handle to an immutable piece of content, or an empty one. It keeps the asset alive after its bundle has
/// been unloaded. In a scene file a field of this type takes the asset's name; code asks Resources.
template <class T>
class Asset {
public:
    Asset() = default;
    Asset(std::nullptr_t) {}
    explicit Asset(std::shared_ptr<const LoadedAsset> loaded) : loaded_(std::move(loaded)) {}
    /// An asset made by code instead of read from a file.
    Asset(std::string name, std::shared_ptr<const T> object)
        : loaded_(std::make_shared<LoadedAsset>(LoadedAsset{std::move(name), std::move(object)})) {}

    explicit operator bool() const { return loaded_ != nullptr; }
    const T* Get() const { return loaded_ ? static_cast<const T*>(loaded_->Object.get()) : nullptr; }
    /// These throw when the handle is empty.
    const T* operator->() const { return &**this; }
    const T& operator*() const {
        if (!loaded_) Detail::ThrowEmptyAsset();
        return *Get();
    }

    /// The path below the kind's folder, without the extension; empty for an empty handle.
    std::string_view Name() const { return loaded_ ? std::string_view(loaded_->Name) : std::string_view(); }

    friend bool operator==(const Asset&, const Asset&) = default;

private:
    std::shared_ptr<const LoadedAsset> loaded_;
};

template <class T>
struct JsonConverter<Asset<T>> {
    static void Read(const JsonReader& in, Asset<T>& asset) {
        asset = Asset<T>(Detail::ReadAsset(in, AssetType::Of<T>()));
    }
};

}  // namespace Engine
