#include "engine/draw/Sprite.h"

#include <fmt/format.h>

#include "engine/base/Service.h"
#include "engine/content/SpriteInfo.h"
#include "engine/draw/Image.h"

namespace Engine {
namespace {

constexpr int kMinHalvedSide = 16;  // pixels

class PngImage final : public Image {
public:
    explicit PngImage(ContentFile file) : file_(std::move(file)) {}

    /// 0 for a damaged picture, which is drawn as nothing: its decoding reports it, once.
    int Width() const override {
        if (!width_) {
            try {
                width_ = WidthInHeader(file_.Read());
            } catch (const std::exception&) {
                width_ = 0;
            }
        }
        return *width_;
    }

    std::vector<Bitmap> Levels() const override {
        std::vector<Bitmap> levels;
        try {
            levels.push_back(Bitmap::FromPng(file_.Read()));
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}: {}", file_.Path, failure.what()));
        }
        while (levels.size() < kMaxLevels && std::min(levels.back().Width, levels.back().Height) >= kMinHalvedSide) {
            levels.push_back(levels.back().Halved());
        }
        return levels;
    }

private:
    static int WidthInHeader(const std::string& png) {
        constexpr size_t kLowBytes = 18;  // of the big-endian width; no texture needs the upper two
        return static_cast<uint8_t>(png.at(kLowBytes)) << 8 | static_cast<uint8_t>(png.at(kLowBytes + 1));
    }

    ContentFile file_;
    mutable std::optional<int> width_;
};

}  // namespace

void NewImages::Add(std::weak_ptr<const Image> image) {
    if (size() >= pruneAt_) {
        std::erase_if(*this, [](const auto& each) { return each.expired(); });
        pruneAt_ = std::max<size_t>(kFirstPrune, 2 * size());
    }
    push_back(std::move(image));
}

std::shared_ptr<const Sprite> AssetKind<Sprite>::Load(const AssetFile& file) {
    const SpriteInfo info = ReadSpriteInfo(file);
    const auto [left, top, right, bottom] = info.Slice;
    const auto image = std::make_shared<PngImage>(file.File());
    Service<NewImages>().Add(image);
    return std::make_shared<Sprite>(Sprite{info.Size, info.Pivot, {left, bottom}, {right, top}, image});
}

}  // namespace Engine
