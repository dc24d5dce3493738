#pragma once

#include "assets/framework/AssetManifest.h"

namespace Core {

/// Decides whether an item of a manifest suits this device.
class IAssetFilter {
public:
    virtual ~IAssetFilter() = default;
    virtual bool IsAcceptedAsset(const AssetManifest& manifest, const AssetManifest::AssetManifestItem& item) = 0;
};

/// Items tagged "hd" for capable devices, items with any other tag for weak ones, untagged items for all.
class BaseQualityAssetFilter : public IAssetFilter {
public:
    static constexpr char HighQualityTag[] = "hd";

    /// What a device is judged by.
    struct Device {
        int ProcessorCount = 0;
        int SystemMemoryMb = 0;
        int ScreenWidth = 0;  // pixels
        int ScreenHeight = 0;

        static Device This();
    };

    BaseQualityAssetFilter() : CurrentQualityIsLow(IsUseLowQuality(Device::This())) {}
    explicit BaseQualityAssetFilter(bool isUseLowQuality) : CurrentQualityIsLow(isUseLowQuality) {}

    bool IsAcceptedAsset(const AssetManifest& manifest, const AssetManifest::AssetManifestItem& item) override;
    bool IsAcceptedAsset(const AssetManifest::AssetManifestItem& item) const;
    /// Fewer than 2 processors, less than 1500 MB of memory, or a longer side below 1200 pixels.
    static bool IsUseLowQuality(const Device& device);

    bool CurrentQualityIsLow;
};

/// The quality that its owner chooses.
class ManualQualityAssetFilter final : public BaseQualityAssetFilter {
public:
    explicit ManualQualityAssetFilter(bool isUseLowQuality) : BaseQualityAssetFilter(isUseLowQuality) {}
};

}  // namespace Core
