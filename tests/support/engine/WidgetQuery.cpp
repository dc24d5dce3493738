/*
 * Turns a test's name or handle for a widget into a screen point where a press reaches it. `Aim`
 * walks all widgets of the scene, tries `AimAt` on those that match and demands that exactly one
 * succeeds. `AimAt` probes a grid of points and asks the engine's own pointer lookup which widget
 * is on top at each.
 */
#include "support/engine/WidgetQuery.h"

#include "engine/draw/Camera.h"
#include "engine/draw/Renderer.h"
#include "engine/draw/Screen.h"
#include "engine/objects/World.h"
#include "engine/widgets/Pointer.h"
#include "engine/widgets/Widget.h"

namespace Testing {

using namespace Engine;

namespace {

constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};  // fractions of the widget's visible area

}  // namespace

testing::AssertionResult AimAt(const Widget& widget, Vec2& screenPoint) {
    if (!widget.IsRunning()) return testing::AssertionFailure() << "is hidden or disabled";

    const Rect view = Camera::VisibleWorld();
    // Clipped to the view first, so that the probes spread over the part that can be seen.
    const Rect area = WorldBoundsOf(widget.Object(), widget.Area()).Intersection(view);
    if (area.IsEmpty()) return testing::AssertionFailure() << "has no area on screen";

    Ref<Widget> cover;
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            // For an area at (100, 200) of size (200, 100), the probe x = 0.3, y = 0.5 gives (160,
            // 250).
            const Vec2 point = area.Min + area.Size() * Vec2(x, y);
            if (!widget.Covers(point)) continue;
            cover = Service<Pointer>().WidgetAt(point);
            if (cover != &widget) continue;
            // From world to screen: in a view 1920 wide on a screen 960 wide, a point 480 from the
            // view's left edge lands at 240.
            screenPoint = (point - view.Min) * (Screen::Size() / view.Size());
            return testing::AssertionSuccess();
        }
    }
    if (!cover) return testing::AssertionFailure() << "is masked";
    return testing::AssertionFailure() << "is covered by " << cover->Object().Path();
}

testing::AssertionResult WidgetQuery::Aim(Vec2& screenPoint) const {
    Ref<Widget> reached;
    std::string obstacles;
    // Inactive widgets are included so that a match can be reported as hidden instead of missing.
    for (const Ref<Widget>& widget : FindAllInScene<Widget>(Search::IncludeInactive)) {
        const SceneObject& object = widget->Object();
        if (!Matches(object)) continue;
        if (const auto aim = AimAt(*widget, screenPoint); !aim) {
            obstacles += object.Path() + " " + aim.message() + "\n";
        } else if (const Ref<Widget> other = std::exchange(reached, widget)) {
            // `AimAt` writes the point only on success, so with a single reachable match the point
            // is that widget's, whatever failed around it.
            return testing::AssertionFailure()
                   << "'" << path_ << "' is both " << other->Object().Path() << " and " << object.Path();
        }
    }
    if (reached) return testing::AssertionSuccess() << reached->Object().Path() << " is within reach";
    return testing::AssertionFailure() << (obstacles.empty() ? "there is no widget '" + path_ + "'" : obstacles);
}

bool WidgetQuery::Matches(const SceneObject& object) const {
    // The added slashes make only whole names match: "Close" finds "Shop/Close" but not
    // "Shop/AutoClose". An empty path means that the query was made from a handle.
    return path_.empty() ? object_ == &object : ("/" + object.Path()).ends_with("/" + path_);
}

}  // namespace Testing
