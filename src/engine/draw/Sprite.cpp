/*
 * Loads sprites with their measures at once and their pixels later. Loading hands each new image
 * to `NewImages`, which may start its decoding on another thread; `Levels` then collects that
 * result, or decodes on the calling thread if there is none. Both ways run `LevelsOf`, which holds
 * a slot of `DecodingThreads` meanwhile.
 */
#include "engine/draw/Sprite.h"

#include <future>
#include <mutex>

#include <fmt/format.h>

#include "engine/base/Service.h"
#include "engine/content/SpriteInfo.h"
#include "engine/draw/Image.h"
#include "engine/draw/PlainPng.h"
#include "engine/draw/Sdl.h"

namespace Engine {
namespace {

// The shorter side from which a level is still halved: 64 x 32 gives 32 x 16 and 16 x 8, then
// stops.
constexpr int kMinHalvedSide = 16;  // pixels

class PngImage final : public Image {
public:
    explicit PngImage(ContentFile file) : file_(std::move(file)) {}

    /// 0 for a damaged picture, which is drawn as nothing: its decoding reports it, once.
    int Width() const override {
        // A failure is kept as 0 too, so the file is read for its width once at most.
        if (!width_) {
            try {
                width_ = WidthInHeader(file_.ReadStart(kWidthEnds));
            } catch (const std::exception&) {
                width_ = 0;
            }
        }
        return *width_;
    }

    std::vector<Bitmap> Levels() const override {
        std::unique_lock lock(aheadLock_);
        if (ahead_.valid()) {
            // Moved out under the lock but waited for outside it, so that other callers are not
            // held up. The result is handed out once: a later call decodes again. `get` rethrows
            // what the decoding threw.
            std::future<std::vector<Bitmap>> ahead = std::move(ahead_);
            lock.unlock();
            return ahead.get();
        }
        lock.unlock();
        return LevelsOf(file_);
    }

    void MakeLevelsAhead() const override {
        const std::scoped_lock lock(aheadLock_);
        if (ahead_.valid()) return;
        // The thread has its own copy of the file and touches nothing of the image.
        ahead_ = std::async(std::launch::async, [file = file_] {
            const Sdl::ThreadState atEnd;
            return LevelsOf(file);
        });
    }

private:
    static bool HalvesFurther(int width, int height, size_t levels) {
        return levels < kMaxLevels && std::min(width, height) >= kMinHalvedSide;
    }

    static std::vector<Bitmap> LevelsOf(const ContentFile& file) {
        std::vector<Bitmap> levels;
        DecodingThreads().acquire();
        // Gives the slot back on a throw as well; a slot lost here would be missing for all later
        // decodings.
        const struct GiveBackThread {
            ~GiveBackThread() { DecodingThreads().release(); }
        } atEnd;
        try {
            const std::string png = file.Read();
            if (std::optional<std::vector<Bitmap>> plain = ReadPlainPngLevels(png, HalvesFurther)) {
                levels = std::move(*plain);
            } else {
                // The general decoder gives the full size alone; the loop below makes the
                // halvings.
                levels.push_back(Bitmap::FromPng(png));
            }
        } catch (const std::exception& failure) {
            throw std::runtime_error(fmt::format("{}: {}", file.Path, failure.what()));
        }
        // Goes on from wherever the reader stopped, by the same test that the reader was given.
        while (HalvesFurther(levels.back().Width, levels.back().Height, levels.size())) {
            levels.push_back(levels.back().Halved());
        }
        return levels;
    }

    static constexpr size_t kLowBytes = 18;  // of the big-endian width; no texture needs the upper two
    static constexpr size_t kWidthEnds = kLowBytes + 2;

    static int WidthInHeader(const std::string& png) {
        // Bytes 0x07 and 0x80 make 7 * 256 + 128 = 1920. The casts keep a byte from 0x80 up from
        // turning negative, and `at` throws for a file that is too short.
        return static_cast<uint8_t>(png.at(kLowBytes)) << 8 | static_cast<uint8_t>(png.at(kLowBytes + 1));
    }

    ContentFile file_;
    mutable std::optional<int> width_;
    mutable std::mutex aheadLock_;
    mutable std::future<std::vector<Bitmap>> ahead_;  // under the lock; waited for when the image goes
};

}  // namespace

void NewImages::Add(const std::shared_ptr<const Image>& image) {
    if (size() >= pruneAt_) {
        std::erase_if(*this, [](const auto& each) { return each.expired(); });
        // If 40 of 64 pictures are still alive, the next pruning comes at 80 entries.
        pruneAt_ = std::max<size_t>(kFirstPrune, 2 * size());
    }
    if (AreMadeAhead) image->MakeLevelsAhead();
    push_back(image);
}

std::vector<std::weak_ptr<const Image>> NewImages::Take() {
    std::vector<std::weak_ptr<const Image>> taken;
    taken.swap(*this);
    pruneAt_ = kFirstPrune;
    return taken;
}

std::shared_ptr<const Sprite> AssetKind<Sprite>::Load(const AssetFile& file) {
    const SpriteInfo info = ReadSpriteInfo(file);
    const auto [left, top, right, bottom] = info.Slice;
    const auto image = std::make_shared<PngImage>(file.File());
    Service<NewImages>().Add(image);
    return std::make_shared<Sprite>(Sprite{info.Size, info.Pivot, {left, bottom}, {right, top}, image});
}

}  // namespace Engine
