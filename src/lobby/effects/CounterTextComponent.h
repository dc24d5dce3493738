#pragma once

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/motion/Tween.h"
#include "engine/objects/Component.h"

namespace Engine {
class Text;
}

namespace View {

/// Counts the label of its object up to an amount. 0 shows as nothing.
class CounterTextComponent final : public Engine::Component {
public:
    /// From the value shown, or from 0 with `reset`. A count that is under way ends without `OnComplete`.
    void SetText(int64_t amount, bool reset);
    int64_t CurrentWin() const { return currentWin_; }

    Event<> OnComplete;
    float TimeToCount = 5;  // seconds

private:
    void OnCreate() override;

    Ref<Engine::Text> textField_;
    Engine::Tween winFieldAnimation_;
    int64_t currentWin_ = 0;

    BOOST_DESCRIBE_CLASS(CounterTextComponent, (Engine::Component), (TimeToCount), (), ())
};

}  // namespace View
