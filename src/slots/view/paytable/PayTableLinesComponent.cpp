/*
 * Fills the small payline drawings of a paytable page from the slot model's payline map when the
 * page starts. `ReplaceLines` is a separate step that swaps the placeholders under `LinesHolder`
 * for numbered copies of the template, keeping their names, positions and scales.
 */
#include "slots/view/paytable/PayTableLinesComponent.h"

#include "engine/reflect/Instantiate.h"
#include "engine/text/Text.h"
#include "slots/engine/SlotMainData.h"

namespace SlotsEngine {

void PayLineComponent::ShowLine(std::span<const int> payLine) {
    for (size_t reel = 0; reel < ReelsPosition.size(); ++reel) {
        int row = 0;
        for (const auto& icon : ReelsPosition[reel].Icons) {
            // A line of 1, 0, 1 lights the second mark on the first reel. A reel beyond the line's
            // end shows no mark.
            icon->SetActive(reel < payLine.size() && payLine[reel] == row++);
        }
    }
}

void PayTableLinesComponent::ReplaceLines() {
    int number = 0;
    for (const Ref<SceneObject>& old : LinesHolder->Children()) {
        const Ref<PayLineComponent> line = Engine::Instantiate(PayLineTemplate, LinesHolder);
        line->Object().SetName(old->Name());
        line->Object().SetLocalPosition(old->LocalPosition());
        line->Object().SetLocalScale(old->LocalScale());
        line->LineNumber->SetText(std::to_string(++number));
        old->DestroyNow();
    }
}

void PayTableLinesComponent::OnStart() {
    if (!SlotMainData::Active()) return;
    const auto& paylines = SlotMainData::Instance()->SlotModel->PaylineMap;
    const auto drawings = LinesHolder->FindAllInChildren<PayLineComponent>();
    // Pairs them by position and stops at the shorter list, so surplus drawings keep their look
    // and surplus lines are not drawn.
    for (size_t i = 0; i < std::min(drawings.size(), paylines.size()); ++i) drawings[i]->ShowLine(paylines[i]);
}

}  // namespace SlotsEngine
