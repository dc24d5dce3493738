/*
 * Judges a device as weak or capable by three thresholds, then accepts manifest items by comparing
 * their tag with that verdict.
 */
#include "assets/download/QualityAssetFilter.h"

#include <algorithm>
#include <thread>

#include <unistd.h>

#include "engine/draw/Screen.h"

namespace Core {
namespace {

constexpr int kMinProcessors = 2;
constexpr int kMinMemoryMb = 1500;
constexpr int kMinLongerSide = 1200;  // pixels

}  // namespace

BaseQualityAssetFilter::Device BaseQualityAssetFilter::Device::This() {
    // Multiplied as doubles, since a byte count can overflow a 32-bit long.
    const auto memoryBytes = static_cast<double>(sysconf(_SC_PHYS_PAGES)) * static_cast<double>(sysconf(_SC_PAGESIZE));
    const glm::ivec2 screen = Engine::Screen::PixelSize();
    // `hardware_concurrency` may return 0 when the count is unknown, which ranks the device as
    // weak.
    return {.ProcessorCount = static_cast<int>(std::thread::hardware_concurrency()),
            .SystemMemoryMb = static_cast<int>(memoryBytes / (1024 * 1024)),
            .ScreenWidth = screen.x,
            .ScreenHeight = screen.y};
}

bool BaseQualityAssetFilter::IsUseLowQuality(const Device& device) {
    // One shortfall is enough. The longer side makes orientation irrelevant: 1080x1920 passes with
    // 1920, 640x1136 fails with 1136.
    return device.ProcessorCount < kMinProcessors || device.SystemMemoryMb < kMinMemoryMb ||
           std::max(device.ScreenWidth, device.ScreenHeight) < kMinLongerSide;
}

bool BaseQualityAssetFilter::IsAcceptedAsset(const AssetManifest& /*manifest*/,
                                             const AssetManifest::AssetManifestItem& item) {
    return IsAcceptedAsset(item);
}

bool BaseQualityAssetFilter::IsAcceptedAsset(const AssetManifest::AssetManifestItem& item) const {
    if (item.QualityTag.empty()) return true;
    // "hd" on a weak device gives true != true, rejected; any other tag there gives false != true,
    // accepted.
    return (item.QualityTag == HighQualityTag) != CurrentQualityIsLow;
}

}  // namespace Core
