#pragma once

#include <string>

#include "engine/objects/Component.h"
#include "lobby/widgets/ColorShiftByHSV.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine

namespace View {

/// Swaps a button's label for a darker copy while the button is held. Until `Init` has found a label, it does nothing.
class DarkenButtonTextComponent final : public Engine::Component {
public:
    /// The usual `ColorResolver.ShiftFactor`.
    static constexpr Core::HSVA kPressedShift{0, 0, -0.6f, 0};

    /// Makes the copy if there is none, and gives it the shifted colour.
    void Init();
    bool IsInited() const { return isInited_; }

    /// Of both labels.
    void SetText(const std::string& text);
    void OnDown() { ShowDark(true); }
    void OnUp() { ShowDark(false); }

    /// Darkens a price or a label while its button is held, with the usual shift: the label's object gets the
    /// component. The shop's rows and the offers' prices do this.
    static Ref<DarkenButtonTextComponent> AttachTo(const Ref<Engine::Text>& label, const Ref<Engine::Button>& button);

    /// A hidden twin of the label beside it, in one colour and without a shadow.
    static Ref<Engine::Text> CreateDarkenTextField(const Ref<Engine::Text>& source, Engine::Color fontColor);

    Ref<Engine::Text> SourceTxtField;  // that of its own object unless set
    Ref<Engine::Text> DarkenTxtField;
    bool EnableOnStart = false;  // runs `Init` by itself
    ColorShiftByHSV ColorResolver;

private:
    void OnStart() override;
    void ShowDark(bool dark);

    bool isInited_ = false;

    BOOST_DESCRIBE_CLASS(DarkenButtonTextComponent, (Engine::Component),
                         (SourceTxtField, DarkenTxtField, EnableOnStart, ColorResolver, OnDown, OnUp), (), ())
};

}  // namespace View
