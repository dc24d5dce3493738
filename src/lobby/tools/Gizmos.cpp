/*
 * Queues outlines given in world coordinates and draws them with ImGui when the developer GUI
 * raises `OnGui`. The free functions only add to the queue of the `Sketch` service, which does the
 * drawing.
 */
#include "lobby/tools/Gizmos.h"

#include <utility>
#include <vector>

#include <imgui.h>

#include "engine/base/Service.h"
#include "engine/draw/Camera.h"
#include "engine/window/DeveloperGui.h"

namespace View::Gizmos {
namespace {

using namespace Engine;

struct Outline {
    Rect Box;
    bool IsRound = false;
    Engine::Color Color = kCyan;
};

// ImGui counts y downwards from the top, the world upwards, so y is measured from the view's upper
// edge. With a view from (-100, -50) to (100, 50), the world point (0, 20) becomes (100, 30).
ImVec2 OnScreen(Vec2 world) {
    const Rect view = Camera::VisibleWorld();
    return {world.x - view.Min.x, view.Max.y - world.y};
}

/// The service that keeps this frame's outlines until they can be drawn.
class Sketch : public Tracked {
public:
    Sketch() { Service<DeveloperGui>().OnGui.Add(Bind(this, &Sketch::Draw)); }

    void Add(const Outline& outline) { outlines_.push_back(outline); }

private:
    void Draw() {
        ImDrawList& pen = *ImGui::GetBackgroundDrawList();
        // Taking the list empties it, so an outline that should stay visible has to be added again
        // every frame.
        for (const auto& [box, isRound, color] : std::exchange(outlines_, {})) {
            const ImColor ink(color.R, color.G, color.B, color.A);
            if (isRound) {
                pen.AddCircle(OnScreen(box.Center()), box.Size().x / 2, ink);
            } else {
                pen.AddRect(OnScreen(box.Min), OnScreen(box.Max), ink);
            }
        }
    }

    std::vector<Outline> outlines_;
};

}  // namespace

void WireCircle(Vec2 center, float radius, Color color) {
    Service<Sketch>().Add({.Box = {center - radius, center + radius}, .IsRound = true, .Color = color});
}

void DoubleWireBox(const Rect& box, Vec2 extraSize) {
    Service<Sketch>().Add({.Box = box});
    // Half goes to each side: an extra size of 2 puts the outer box 1 unit outside the inner one.
    Service<Sketch>().Add({.Box = {box.Min - extraSize / 2.f, box.Max + extraSize / 2.f}});
}

}  // namespace View::Gizmos
