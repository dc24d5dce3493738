#include "engine/text/GlyphAtlas.h"

#include <algorithm>
#include <bit>
#include <chrono>
#include <exception>
#include <string_view>
#include <tuple>

#include "engine/base/Clock.h"
#include "engine/draw/Sdl.h"
#include "engine/text/GlyphArt.h"

namespace Engine {
namespace {

/// What a frame may spend on painting glyphs that the style has at another size, in seconds.
constexpr double kPaintingAllowance = 0.002;
/// Small enough that a page fills soon and the sheets that a run meets late cost little; huge glyphs get larger pages.
constexpr int kPageSide = 512;  // pixels
constexpr std::array kEmSteps{12, 16, 20, 26, 34, 44, 56, 72, 96, 112, 128, 144, 176};
/// The size of a glyph that is painted to stand in for a larger one when the style has the letter at no size yet. It
/// costs a tenth or less of the large one, and is blurred for the few frames until that is painted.
constexpr int kQuickStep = 44;
/// How long a glyph stays when it is not drawn, and how often the atlas looks, in frames.
constexpr uint64_t kForgetAfter = 10 * 60 * Clock::kFramesPerSecond;
constexpr uint64_t kForgettingPeriod = 10 * Clock::kFramesPerSecond;

/// A layer of a glyph, cut to its ink and an empty pixel around it, which keeps its neighbours on the page from
/// bleeding in when it is drawn between pixels.
///
/// It is kept in a byte a pixel where it can be: a backing is white, and the face of a style without a bevel has one
/// colour a row, so how much of each pixel is covered says the rest. Only a bevelled face keeps all four bytes.
struct Piece {
    GlyphLayer Layer;
    glm::ivec2 Size{0};             ///< none when the layer is empty
    glm::ivec2 Corner{0};           ///< its upper left in the whole layer, and later on its page
    std::vector<uint8_t> Coverage;  ///< row by row, for a white or a flat layer
    std::vector<Color> Rows;        ///< a flat face's colour on each row; empty when white
    std::vector<Pixel> Pixels;      ///< row by row, for a bevelled face

    /// `whole` is the layer as painted; `art` has what it was painted from.
    static Piece Cut(GlyphLayer layer, const Bitmap& whole, const GlyphArt& art) {
        glm::ivec2 min(whole.Width, whole.Height), max(-1);
        for (int y = 0; y < whole.Height; ++y) {
            for (int x = 0; x < whole.Width; ++x) {
                if (whole.At(x, y).A == 0) continue;
                min = glm::min(min, glm::ivec2(x, y));
                max = glm::max(max, glm::ivec2(x, y));
            }
        }
        if (max.x < 0) return {.Layer = layer};
        min = glm::max(min - 1, glm::ivec2(0));
        max = glm::min(max + 1, glm::ivec2(whole.Width, whole.Height) - 1);
        Piece piece{.Layer = layer, .Size = max - min + 1, .Corner = min};
        const auto area = static_cast<size_t>(piece.Size.x) * piece.Size.y;
        const auto each = [&](auto&& take) {
            for (int y = 0; y < piece.Size.y; ++y) {
                for (int x = 0; x < piece.Size.x; ++x) take(min.x + x, min.y + y);
            }
        };
        if (layer != GlyphLayer::Face) {
            piece.Coverage.reserve(area);
            each([&](int x, int y) { piece.Coverage.push_back(whole.At(x, y).A); });
        } else if (art.IsFaceFlat()) {
            piece.Coverage.reserve(area);
            each([&](int x, int y) { piece.Coverage.push_back(art.CoverageAt(x, y)); });
            for (int y = 0; y < piece.Size.y; ++y) piece.Rows.push_back(art.FillAt(min.y + y));
        } else {
            piece.Pixels.reserve(area);
            each([&](int x, int y) { piece.Pixels.push_back(whole.At(x, y)); });
        }
        return piece;
    }

    /// The pixel as it was painted.
    Pixel At(int x, int y) const {
        const size_t i = static_cast<size_t>(y) * Size.x + x;
        if (!Pixels.empty()) return Pixels[i];
        const uint8_t coverage = Coverage[i];
        if (Rows.empty()) return {coverage, coverage, coverage, coverage};
        return coverage == 0 ? Pixel{} : GlyphArt::FlatPixel(Rows[y], coverage);
    }
};
}  // namespace

/// Filled from the bottom of its skyline up: each picture goes where its top will be lowest, so pictures of many sizes
/// leave few gaps. It keeps only its pieces, and makes the picture of the whole page when a texture is made of it.
class GlyphAtlas::Page final : public Image {
public:
    explicit Page(int side) : side_(side), skyline_{{.Left = 0, .Top = 0, .Width = side}} {}

    int Width() const override { return side_; }
    std::vector<Bitmap> Levels() const override {
        Bitmap page(side_, side_);
        for (const Piece& piece : pieces_) {
            for (int y = 0; y < piece.Size.y; ++y) {
                Pixel* const row = &page.At(piece.Corner.x, piece.Corner.y + y);
                for (int x = 0; x < piece.Size.x; ++x) row[x] = piece.At(x, y);
            }
        }
        return {std::move(page)};
    }
    int Revision() const override { return revision_; }

    size_t KeptBytes() const {
        size_t bytes = 0;
        for (const Piece& piece : pieces_) {
            bytes += piece.Coverage.capacity() + piece.Rows.capacity() * sizeof(Color) +
                     piece.Pixels.capacity() * sizeof(Pixel);
        }
        return bytes;
    }

    /// Finds room for all the pictures of the sizes, and gives their upper left corners; or takes none.
    std::optional<std::vector<glm::ivec2>> Reserve(const std::vector<glm::ivec2>& sizes) {
        const std::vector<Segment> before = skyline_;
        std::vector<glm::ivec2> corners;
        for (const glm::ivec2 size : sizes) {
            const std::optional<glm::ivec2> corner = Reserve(size.x, size.y);
            if (!corner) {
                skyline_ = before;
                return std::nullopt;
            }
            corners.push_back(*corner);
        }
        return corners;
    }

    /// Takes the piece in at `corner`, and gives its texture coordinates.
    Rect Put(Piece piece, glm::ivec2 corner) {
        piece.Corner = corner;
        const Vec2 side(static_cast<float>(side_));
        const Rect uvs = Rect::FromSize(Vec2(corner) / side, Vec2(piece.Size) / side);
        pieces_.push_back(std::move(piece));
        ++revision_;
        return uvs;
    }

    /// Lets go of the piece whose texture coordinates begin at `uvs`. Its room on the page is not filled again.
    void Drop(Vec2 uvs) {
        const glm::ivec2 corner(glm::round(uvs * static_cast<float>(side_)));
        std::erase_if(pieces_, [corner](const Piece& piece) { return piece.Corner == corner; });
    }

private:
    /// A stretch of the top edge of what is filled, left to right; together they span the page.
    struct Segment {
        int Left = 0;
        int Top = 0;
        int Width = 0;
    };

    /// Finds room for a picture of the size, and gives its upper left corner.
    std::optional<glm::ivec2> Reserve(int width, int height) {
        std::optional<glm::ivec2> best;
        for (size_t first = 0; first < skyline_.size(); ++first) {
            const int left = skyline_[first].Left;
            if (left + width > Width()) break;
            int top = 0;
            for (size_t under = first; under < skyline_.size() && skyline_[under].Left < left + width; ++under) {
                top = std::max(top, skyline_[under].Top);
            }
            if (top + height <= Width() && (!best || top < best->y)) best = glm::ivec2(left, top);
        }
        if (best) Raise(best->x, width, best->y + height);
        return best;
    }

    /// Lifts the skyline over `[left, left + width)` to `top`.
    void Raise(int left, int width, int top) {
        const int right = left + width;
        std::vector<Segment> raised;
        for (const Segment& segment : skyline_) {
            const int end = segment.Left + segment.Width;
            if (end <= left || segment.Left >= right) {
                raised.push_back(segment);
                continue;
            }
            if (segment.Left < left) raised.push_back({segment.Left, segment.Top, left - segment.Left});
            if (raised.empty() || raised.back().Left + raised.back().Width <= left)
                raised.push_back({left, top, width});
            if (end > right) raised.push_back({right, segment.Top, end - right});
        }
        skyline_.clear();
        for (const Segment& segment : raised) {
            if (!skyline_.empty() && skyline_.back().Top == segment.Top) {
                skyline_.back().Width += segment.Width;
            } else {
                skyline_.push_back(segment);
            }
        }
    }

    int side_;
    std::vector<Piece> pieces_;
    std::vector<Segment> skyline_;
    int revision_ = 0;
};

/// A glyph's layers, cut, with their boxes in ems from the pen, before they lie on a page.
struct GlyphAtlas::Painting {
    std::vector<Piece> Pieces;
    std::vector<Rect> Boxes;
    double Seconds = 0;  ///< what painting took
    std::exception_ptr Failure;
};

GlyphAtlas::Sheet::Sheet(GlyphAtlas& atlas, Asset<TextStyle> style, int emPixels)
    : atlas_(atlas), style_(std::move(style)), emPixels_(emPixels) {}

const Glyph& GlyphAtlas::Sheet::operator[](char32_t letter) {
    atlas_.ForgetUnused();
    atlas_.TakePainted();
    if (const Glyph* const painted = Find(letter)) {
        painted->LastDrawn = Clock::Frame();
        return *painted;
    }
    atlas_.neededFrame_ = Clock::Frame();
    if (!hasShownADigit_ && letter >= U'0' && letter <= U'9') {
        hasShownADigit_ = true;
        std::u32string others(kNumerals);
        std::erase(others, letter);
        atlas_.PaintAhead(*this, others);
    }
    if (!atlas_.MayPaint(emPixels_)) {
        const Glyph* const standIn = atlas_.StandIn(*style_, letter, emPixels_);
        // Its own is painted off this thread meanwhile.
        if (standIn || emPixels_ > kQuickStep) atlas_.PaintAhead(*this, std::u32string_view(&letter, 1));
        if (standIn) {
            standIn->LastDrawn = Clock::Frame();
            return *standIn;
        }
        if (emPixels_ > kQuickStep) {
            Sheet& quick = atlas_.SheetAt(style_, kQuickStep);
            return quick.glyphs_.emplace(letter, atlas_.Paint(quick, letter)).first->second;
        }
    }
    Glyph& glyph = glyphs_.emplace(letter, atlas_.Paint(*this, letter)).first->second;
    atlas_.hasPaintedALack_ = true;
    return glyph;
}

const Glyph* GlyphAtlas::Sheet::Find(char32_t letter) const {
    const auto entry = glyphs_.find(letter);
    return entry == glyphs_.end() ? nullptr : &entry->second;
}

GlyphAtlas::GlyphAtlas() : worker_([this] { Work(); }) {}

GlyphAtlas::~GlyphAtlas() {
    {
        const std::scoped_lock lock(jobsLock_);
        isGoing_ = true;
    }
    jobsChanged_.notify_all();
    worker_.join();
}

void GlyphAtlas::PaintAhead(Sheet& sheet, std::u32string_view letters) {
    const std::scoped_lock lock(jobsLock_);
    for (const char32_t letter : letters) {
        if (letter <= U' ' || sheet.Find(letter)) continue;
        if (std::ranges::any_of(jobs_, [&](const Job& job) { return job.Of == &sheet && job.Letter == letter; }))
            continue;
        jobs_.push_back({.Of = &sheet, .Letter = letter});
    }
    jobsChanged_.notify_all();
}

void GlyphAtlas::AwaitPainting() {
    std::unique_lock lock(jobsLock_);
    jobsChanged_.wait(lock,
                      [&] { return std::ranges::all_of(jobs_, [](const Job& job) { return job.Done != nullptr; }); });
}

void GlyphAtlas::Work() {
    const Sdl::ThreadState atEnd;
    std::unique_lock lock(jobsLock_);
    while (true) {
        const auto next = [&] { return std::ranges::find_if(jobs_, [](const Job& job) { return !job.IsBegun; }); };
        jobsChanged_.wait(lock, [&] { return isGoing_ || next() != jobs_.end(); });
        if (isGoing_) return;
        Job& job = *next();
        job.IsBegun = true;
        const Sheet& sheet = *job.Of;
        const char32_t letter = job.Letter;
        lock.unlock();
        auto painting = std::make_unique<Painting>();
        try {
            *painting = PaintLayers(*sheet.style_, letter, sheet.emPixels_);
        } catch (...) {
            painting->Failure = std::current_exception();
        }
        lock.lock();
        job.Done = std::move(painting);
        jobsChanged_.notify_all();
    }
}

void GlyphAtlas::TakePainted() {
    if (std::exchange(takenFrame_, Clock::Frame()) == Clock::Frame()) return;
    std::vector<Job> done;
    {
        const std::scoped_lock lock(jobsLock_);
        for (auto job = jobs_.begin(); job != jobs_.end();) {
            if (!job->Done) {
                ++job;
                continue;
            }
            done.push_back(std::move(*job));
            job = jobs_.erase(job);
        }
    }
    for (Job& job : done) {
        // A label that shows a letter that failed paints it here, and fails as it would have.
        if (job.Done->Failure) continue;
        if (job.Of->Find(job.Letter)) continue;  // painted here meanwhile
        double& longest = longestPaint_[job.Of->emPixels_];
        longest = std::max(job.Done->Seconds, 0.9 * longest);
        job.Of->glyphs_.emplace(job.Letter, Place(std::move(*job.Done)));
    }
}

bool GlyphAtlas::MayPaint(int emPixels) {
    if (std::exchange(paintingFrame_, Clock::Frame()) != paintingFrame_) {
        paintedSeconds_ = 0;
        hasPaintedALack_ = false;
    }
    // A glyph painted ahead does not hold up the first that the frame lacks.
    if (!hasPaintedALack_) return paintedSeconds_ < kPaintingAllowance;
    return paintedSeconds_ + ExpectedSeconds(emPixels) <= kPaintingAllowance;
}

double GlyphAtlas::ExpectedSeconds(int emPixels) const {
    if (longestPaint_.empty()) return 0;
    auto nearest = longestPaint_.lower_bound(emPixels);
    if (nearest == longestPaint_.end() || (nearest->first != emPixels && nearest != longestPaint_.begin() &&
                                           emPixels - std::prev(nearest)->first < nearest->first - emPixels)) {
        --nearest;
    }
    // The work grows with the glyph's area.
    const double scale = static_cast<double>(emPixels) / nearest->first;
    return nearest->second * scale * scale;
}

bool GlyphAtlas::IsAtRest() const {
    const std::scoped_lock lock(jobsLock_);
    return jobs_.empty() && Clock::Frame() > neededFrame_ + 1;
}

void GlyphAtlas::ForgetUnused() {
    const uint64_t now = Clock::Frame();
    if (now < forgottenFrame_ + kForgettingPeriod) return;
    forgottenFrame_ = now;
    for (auto& [key, sheet] : sheets_) {
        std::erase_if(sheet.glyphs_, [&](const auto& entry) {
            const Glyph& glyph = entry.second;
            if (glyph.LastDrawn + kForgetAfter > now) return false;
            const auto page = std::ranges::find_if(pages_, [&](const auto& kept) { return kept.get() == glyph.Page; });
            for (const Rect& uvs : glyph.Uvs) {
                if (page != pages_.end() && uvs.Size().x > 0) (*page)->Drop(uvs.Min);
            }
            // A digit that is shown again paints the others ahead again.
            if (entry.first >= U'0' && entry.first <= U'9') sheet.hasShownADigit_ = false;
            return true;
        });
    }
}

const Glyph* GlyphAtlas::StandIn(const TextStyle& style, char32_t letter, int emPixels) const {
    const Glyph* nearest = nullptr;
    int nearestGap = 0;
    for (auto sheet = sheets_.lower_bound({&style, 0}); sheet != sheets_.end() && sheet->first.first == &style;
         ++sheet) {
        const int gap = std::abs(sheet->first.second - emPixels);
        const Glyph* const glyph = sheet->second.Find(letter);
        if (glyph && (!nearest || gap < nearestGap)) std::tie(nearest, nearestGap) = std::pair(glyph, gap);
    }
    return nearest;
}

size_t GlyphAtlas::KeptBytes() const {
    size_t bytes = 0;
    for (const auto& page : pages_) bytes += page->KeptBytes();
    return bytes;
}

int GlyphAtlas::StepFor(float emPixels) {
    return *std::lower_bound(kEmSteps.begin(), kEmSteps.end() - 1, emPixels);
}

GlyphAtlas::Sheet& GlyphAtlas::SheetAt(const Asset<TextStyle>& style, int step) {
    return sheets_.try_emplace({style.Get(), step}, *this, style, step).first->second;
}

Glyph GlyphAtlas::Paint(Sheet& sheet, char32_t letter) {
    MayPaint(sheet.emPixels_);  // starts the frame's count
    // By the clock of the machine, not of the game: what is shared out is the frame's real time.
    const auto begin = std::chrono::steady_clock::now();
    std::unique_ptr<Painting> painted;
    double tookThere = 0;
    {
        std::unique_lock lock(jobsLock_);
        const auto job =
            std::ranges::find_if(jobs_, [&](const Job& each) { return each.Of == &sheet && each.Letter == letter; });
        if (job != jobs_.end()) {
            if (job->IsBegun) {
                jobsChanged_.wait(lock, [&] { return job->Done != nullptr; });
                painted = std::move(job->Done);
                tookThere = painted->Seconds;
            }
            jobs_.erase(job);
        }
    }
    if (painted && painted->Failure) std::rethrow_exception(painted->Failure);
    Glyph glyph = Place(painted ? std::move(*painted) : PaintLayers(*sheet.style_, letter, sheet.emPixels_));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    paintedSeconds_ += seconds;
    double& longest = longestPaint_[sheet.emPixels_];
    // A glyph waited for took at most what it would have taken here, and perhaps much less.
    longest = std::max(painted ? tookThere : seconds, 0.9 * longest);  // a held-up paint is forgotten in time
    return glyph;
}

GlyphAtlas::Painting GlyphAtlas::PaintLayers(const TextStyle& style, char32_t letter, int emPixels) {
    const auto begin = std::chrono::steady_clock::now();
    const GlyphArt art(style, letter, emPixels);
    Painting painting;
    if (!art.IsBlank()) {
        const auto add = [&](GlyphLayer layer, const Bitmap& picture) {
            if (Piece piece = Piece::Cut(layer, picture, art); piece.Size.x > 0) {
                painting.Boxes.push_back(art.Box(piece.Corner, piece.Size));
                painting.Pieces.push_back(std::move(piece));
            }
        };
        if (style.Shadow.IsUsed()) add(GlyphLayer::Shadow, art.Backing(style.Shadow));
        if (style.Rim.IsUsed()) add(GlyphLayer::Rim, art.Backing(style.Rim));
        if (style.Outline.IsUsed()) add(GlyphLayer::Outline, art.Backing(style.Outline));
        add(GlyphLayer::Face, art.Face());
    }
    painting.Seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    return painting;
}

Glyph GlyphAtlas::Place(Painting painting) {
    std::vector<Piece>& pieces = painting.Pieces;
    if (pieces.empty()) return {};

    // The layers lie on one page, so that a label stays in one batch.
    std::vector<glm::ivec2> sizes;
    for (const Piece& piece : pieces) sizes.push_back(piece.Size);
    Page* page = nullptr;
    std::optional<std::vector<glm::ivec2>> corners;
    for (auto candidate = pages_.rbegin(); candidate != pages_.rend() && !corners; ++candidate) {
        page = candidate->get();
        corners = page->Reserve(sizes);
    }
    if (!corners) {
        // A page at least twice the largest layer, so that the layers beside it do not leave most of a row empty.
        int largest = 0;
        for (const glm::ivec2 size : sizes) largest = std::max({largest, size.x, size.y});
        const auto side = static_cast<int>(std::bit_ceil(2 * static_cast<unsigned>(largest)));
        page = pages_.emplace_back(std::make_shared<Page>(std::max(kPageSide, side))).get();
        corners = page->Reserve(sizes);
    }

    Glyph glyph{.Page = page, .LastDrawn = Clock::Frame()};
    for (size_t i = 0; i < pieces.size(); ++i) {
        const auto layer = static_cast<size_t>(pieces[i].Layer);
        glyph.Boxes[layer] = painting.Boxes[i];
        glyph.Uvs[layer] = page->Put(std::move(pieces[i]), (*corners)[i]);
    }
    return glyph;
}

}  // namespace Engine
