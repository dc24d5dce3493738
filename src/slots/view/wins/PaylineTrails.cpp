/*
 * Builds each payline as a band of textured quads that grows from its first point to its last.
 * Show stores the points and the start time under the line id, Draw works out from the clock how
 * much of the band to show, and Hide empties the points. TracedLinesAnimator ties this to the
 * marking of cells.
 */
#include "slots/view/wins/PaylineTrails.h"

#include <span>

#include "engine/base/Clock.h"
#include "engine/draw/Canvas.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/reels/BaseReel.h"
#include "slots/view/reels/SlotReelGroup.h"

namespace SlotsEngine {
namespace {

using Engine::Vec2;

constexpr Engine::Rect kMiddleOfSprite{{0.45f, 0}, {0.55f, 1}};

Vec2 NormalOf(Vec2 from, Vec2 to) {
    // The points must differ, as a zero vector has no direction. From (0, 0) to (10, 0) the normal
    // is (0, 1).
    const Vec2 along = glm::normalize(to - from);
    return {-along.y, along.x};
}

/// From a point of a line to the edge of a band that reaches 1 to either side: a mitre at a corner.
Vec2 EdgeAt(std::span<const Vec2> points, size_t index) {
    // At either end both indexes name the same piece, so the edge is its plain normal. There must
    // be at least two points.
    const size_t before = std::max<size_t>(index, 1) - 1;
    const size_t after = std::min(index, points.size() - 2);
    const Vec2 in = NormalOf(points[before], points[before + 1]);
    const Vec2 out = NormalOf(points[after], points[after + 1]);
    // Normals (0, 1) and (-1, 0) have a dot product of 0 and give (-1, 1), which reaches 1 along
    // each normal.
    return (in + out) / (1 + glm::dot(in, out));
}

}  // namespace

void PaylineTrails::Show(const SlotPayline& payline) {
    if (payline.LineId >= std::ssize(trails_)) trails_.resize(payline.LineId + 1);
    Trail& trail = trails_.at(payline.LineId);
    trail.ShownAt = Engine::Clock::GameTime();
    trail.Points.clear();

    const SlotReelGroup& group = *SlotMain::Instance()->ReelGroup;
    const auto add = [&](int reel, float cellsAside) {
        const Vec2 centre = Object().ToLocal(group.GetIconDefaultPosition(reel, payline.Line.at(reel)));
        const Vec2 point = centre + Vec2(cellsAside * group.Reels.at(reel)->IconWidth, 0);
        trail.Points.push_back(point);
        // The margin is twice the band's half width, which leaves room for mitres. Hide does not
        // shrink the bounds.
        bounds_ = bounds_.Union({point - Width, point + Width});
    };
    const int last = static_cast<int>(payline.Line.size()) - 1;
    // Half a cell is added at both ends, so five reels give seven points and six pieces.
    add(0, -0.5f);
    for (int reel = 0; reel <= last; ++reel) add(reel, 0);
    add(last, 0.5f);
}

void PaylineTrails::Hide(const SlotPayline& payline) {
    // SetAllLines also hides lines that were never shown, whose id may lie beyond the end.
    if (payline.LineId < std::ssize(trails_)) trails_.at(payline.LineId).Points.clear();
}

void PaylineTrails::Draw(Engine::Canvas& canvas) const {
    for (const Trail& trail : trails_) {
        if (Sprite && !trail.Points.empty()) DrawTrail(canvas, trail);
    }
}

void PaylineTrails::DrawTrail(Engine::Canvas& canvas, const Trail& trail) const {
    const std::vector<Vec2>& points = trail.Points;
    const size_t pieces = points.size() - 1;
    const float age = static_cast<float>(Engine::Clock::GameTime() - trail.ShownAt);
    // With six pieces and a RunTime of 0.3, an age of 0.125 gives 2.5: two whole pieces and half
    // of the third. A RunTime of 0 shows the whole line without dividing.
    float piecesLeft = static_cast<float>(pieces) * (age < RunTime ? age / RunTime : 1);

    for (size_t i = 0; i < pieces && piecesLeft > 0; ++i, --piecesLeft) {
        const float share = std::min(piecesLeft, 1.0f);
        const Vec2 from = points[i];
        const Vec2 to = glm::mix(from, points[i + 1], share);
        const Vec2 fromEdge = EdgeAt(points, i) * (Width / 2);
        // The edge is blended by the same share as the point, so an unfinished piece keeps within
        // the outline of the finished one.
        const Vec2 toEdge = glm::mix(fromEdge, EdgeAt(points, i + 1) * (Width / 2), share);
        canvas.DrawQuad({Sprite->Image.get()}, {from - fromEdge, to - toEdge, to + toEdge, from + fromEdge},
                        kMiddleOfSprite, Color);
    }
}

void TracedLinesAnimator::ShowLine(const SlotPayline& payline, bool animateIcon) {
    BaseLinesAnimator::ShowLine(payline, animateIcon);
    Trails->Show(payline);
}

void TracedLinesAnimator::HideLine(const SlotPayline& payline, bool animateIcon) {
    BaseLinesAnimator::HideLine(payline, animateIcon);
    Trails->Hide(payline);
}

}  // namespace SlotsEngine
