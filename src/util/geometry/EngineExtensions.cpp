#include "util/geometry/EngineExtensions.h"

#include "engine/widgets/RowLayout.h"

namespace Core::EngineExtensions {

void ScrollTo(const SceneObject& scroll, const Engine::AnchoredRect& viewport, Engine::AnchoredRect& contentPane,
              const SceneObject& target) {
    // Rows arrange themselves only just before drawing, and the target may be new.
    for (const auto& row : scroll.FindAllInChildren<Engine::RowLayout>()) row->Arrange();

    const Engine::Vec2 toContent = scroll.ToLocal(contentPane.Object().Position()) - scroll.ToLocal(target.Position());
    contentPane.SetAnchoredPosition(toContent + viewport.Size() / 2.0f);
}

}  // namespace Core::EngineExtensions
