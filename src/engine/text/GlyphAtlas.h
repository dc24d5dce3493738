#pragma once

#include <array>
#include <condition_variable>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>
#include <thread>
#include <unordered_map>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/text/TextStyle.h"

namespace Engine {

/// A style's layers, back to front.
enum class GlyphLayer { Shadow, Rim, Outline, Face };

/// A glyph as it lies in the atlas.
/// Each layer is cut to its own ink, so the face, which is smaller than the layers behind it, takes less of the page.
struct Glyph {
    const Image* Page = nullptr;     ///< none for a blank
    std::array<Rect, 4> Boxes;       ///< ems from the pen, by `GlyphLayer`; empty for a layer that the style has not
    std::array<Rect, 4> Uvs;         ///< by `GlyphLayer`
    mutable uint64_t LastDrawn = 0;  ///< the frame, or when it was painted
};

/// The run's painted glyphs, on a few shared pages. Each is painted once for a style and size, so a label whose text
/// changes every frame makes no textures.
///
/// A large glyph takes a millisecond or more to paint. Once a frame has spent its allowance on painting, a glyph that
/// the style has at another size is drawn from there, or else from a small one painted at once, and is painted on a
/// thread of the atlas's own, to be drawn from its own sheet in a later frame.
///
/// Glyphs painted on that thread are laid on their pages at the start of a frame, never during one: all that a frame
/// draws of a letter comes from one glyph. A label that lacks a glyph which the thread has begun waits for it, as it
/// would for its painting; one that the thread has not begun is painted at once, by the same allowance as any other.
///
/// A sheet that shows a digit has the other digits painted ahead on that thread, since a number that counts will show
/// them all; and a label that is not shown yet can have its letters painted ahead (`Text::PaintAhead`).
///
/// A glyph that has not been drawn for ten minutes is let go of, and painted again if it is needed again: the large
/// letters of a moment that comes once, such as a first gift, do not stay for the rest of the run.
class GlyphAtlas {
public:
    /// What a number is written with.
    static constexpr std::u32string_view kNumerals = U"0123456789,.";

    /// The glyphs of one style at one size.
    class Sheet {
    public:
        Sheet(GlyphAtlas& atlas, Asset<TextStyle> style, int emPixels);

        const Glyph& operator[](char32_t letter);
        /// The glyph if it has been painted.
        const Glyph* Find(char32_t letter) const;

    private:
        friend GlyphAtlas;

        GlyphAtlas& atlas_;
        Asset<TextStyle> style_;
        int emPixels_;
        std::unordered_map<char32_t, Glyph> glyphs_;
        bool hasShownADigit_ = false;
    };

    GlyphAtlas();
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The sheet that is sharpest for text of `emPixels` on screen. Sizes come in steps, to keep the sheets few.
    Sheet& SheetFor(const Asset<TextStyle>& style, float emPixels) { return SheetAt(style, StepFor(emPixels)); }
    /// The step of the sheet that is sharpest for text of `emPixels` on screen.
    static int StepFor(float emPixels);
    /// The frame before drew every glyph from its own sheet, and none waits to be painted ahead.
    bool IsAtRest() const;
    Sheet& SheetAt(const Asset<TextStyle>& style, int step);

    /// Has the sheet's letters that it lacks painted off this thread. They are drawn from it in the first frame that
    /// begins after they are done.
    void PaintAhead(Sheet& sheet, std::u32string_view letters);
    /// Waits until the glyphs that wait to be painted ahead are done; the next frame draws from them.
    void AwaitPainting();

    /// What the pages keep of their glyphs, in bytes.
    size_t KeptBytes() const;

private:
    class Page;
    struct Painting;
    /// A glyph to be painted on the atlas's thread.
    struct Job {
        Sheet* Of = nullptr;
        char32_t Letter = 0;
        bool IsBegun = false;
        std::unique_ptr<Painting> Done;
    };

    /// Paints a glyph on this thread, or takes or waits for the atlas's own thread's painting of it, and counts what it
    /// took against the frame's allowance.
    Glyph Paint(Sheet& sheet, char32_t letter);
    /// The glyph's layers, painted and cut: work on the style and its font alone, which any thread may do.
    static Painting PaintLayers(const TextStyle& style, char32_t letter, int emPixels);
    /// Lays the layers on a page.
    Glyph Place(Painting painting);
    /// Whether this frame may still paint a glyph of `emPixels`: the first that a label lacks while the allowance
    /// lasts, and after it one that the allowance has room for by what glyphs of that size have taken lately.
    bool MayPaint(int emPixels);
    /// What painting a glyph of `emPixels` may take, by the longest that one of that size or the nearest took lately.
    double ExpectedSeconds(int emPixels) const;
    /// The glyph at the size nearest `emPixels` that is painted already.
    const Glyph* StandIn(const TextStyle& style, char32_t letter, int emPixels) const;
    /// Takes in what the thread has painted, in a frame's first call.
    void TakePainted();
    /// The thread's work: the jobs in turn, until the atlas goes.
    void Work();
    /// Lets go of the glyphs that have not been drawn for long, now and then, before a frame draws any.
    void ForgetUnused();

    std::map<std::pair<const TextStyle*, int>, Sheet> sheets_;
    std::vector<std::shared_ptr<Page>> pages_;
    uint64_t paintingFrame_ = 0;
    double paintedSeconds_ = 0;           // in that frame
    bool hasPaintedALack_ = false;        // in that frame: a glyph that a label lacked, not one painted ahead
    std::map<int, double> longestPaint_;  // seconds, by size
    uint64_t takenFrame_ = 0;             // when it last took in what the thread had painted
    uint64_t neededFrame_ = 0;            // when a sheet last lacked a glyph
    uint64_t forgottenFrame_ = 0;         // when it last looked for glyphs to let go of

    mutable std::mutex jobsLock_;
    std::condition_variable jobsChanged_;
    std::list<Job> jobs_;   // under the lock; one that is begun and not done is the thread's alone
    bool isGoing_ = false;  // under the lock
    std::thread worker_;
};

}  // namespace Engine
