/*
 * Runs a tween over `currentWin_` and rewrites the label at each update.
 */
#include "lobby/effects/CounterTextComponent.h"

#include "engine/text/Text.h"
#include "util/text/StringUtils.h"

namespace View {

void CounterTextComponent::SetText(int64_t amount, bool reset) {
    if (!textField_) return;
    // The old tween drives the same value, so it has to stop first. A count stopped at 40 and sent
    // to 100 goes on from 40.
    winFieldAnimation_.Kill();
    if (reset) currentWin_ = 0;
    winFieldAnimation_ =
        Engine::Tween::Value(this, currentWin_, amount, TimeToCount)
            .OnUpdate(Bind(this, [this] { textField_->SetText(Core::StringUtils::NumberOrBlank(currentWin_)); }))
            .OnComplete(Bind(this, [this] { OnComplete.Raise(); }));
}

void CounterTextComponent::OnCreate() {
    textField_ = Object().Find<Engine::Text>();
}

}  // namespace View
