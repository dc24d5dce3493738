/*
 * Keeps a label and its darker twin, and shows one of them at a time as the button is pressed and
 * released. `Init` finds or makes the pair and sets `isInited_`, which `SetText` and `ShowDark`
 * check before they touch either label. It is run by `AttachTo`, or by `OnStart` when
 * `EnableOnStart` is set.
 */
#include "lobby/widgets/DarkenButtonTextComponent.h"

#include "engine/reflect/Instantiate.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"

namespace View {

using namespace Engine;

void DarkenButtonTextComponent::Init() {
    if (!SourceTxtField) SourceTxtField = Object().Find<Text>();
    if (!SourceTxtField) return;
    isInited_ = true;
    ColorResolver.SourceColor = SourceTxtField->Color;

    if (DarkenTxtField) {
        DarkenTxtField->SetText(SourceTxtField->Content());
        DarkenTxtField->Color = ColorResolver.ResultColor();
        return;
    }
    DarkenTxtField = CreateDarkenTextField(SourceTxtField, ColorResolver.ResultColor());
    // The copied object can carry this component as well, and the twin needs no twin of its own.
    if (const auto twin = DarkenTxtField->Object().Find<DarkenButtonTextComponent>()) twin->DestroyNow();
}

void DarkenButtonTextComponent::SetText(const std::string& text) {
    if (!isInited_) return;
    SourceTxtField->SetText(text);
    DarkenTxtField->SetText(text);
}

Ref<DarkenButtonTextComponent> DarkenButtonTextComponent::AttachTo(const Ref<Text>& label, const Ref<Button>& button) {
    const auto darken = label->Object().Add<DarkenButtonTextComponent>();
    // Has to be set before `Init`, which works out the dark colour from it.
    darken->ColorResolver.ShiftFactor = kPressedShift;
    darken->Init();
    button->OnDown.Add(Bind(darken, &DarkenButtonTextComponent::OnDown));
    button->OnRelease.Add(Bind(darken, &DarkenButtonTextComponent::OnUp));
    return darken;
}

Ref<Text> DarkenButtonTextComponent::CreateDarkenTextField(const Ref<Text>& source, Color fontColor) {
    const Ref<Text> copy = InstantiateDetached(source);
    copy->HasShadow = false;
    // Colour tags in the text would otherwise keep their own colours and stay bright in the dark
    // copy.
    copy->IgnoresColorTags = true;
    copy->Color = fontColor;
    // Hidden before it joins the parent, so that it does not show on top of the source.
    copy->Object().SetActive(false);
    copy->Object().SetParent(source->Object().Parent(), Keep::Local);
    return copy;
}

void DarkenButtonTextComponent::OnStart() {
    if (EnableOnStart) Init();
}

void DarkenButtonTextComponent::ShowDark(bool dark) {
    if (!isInited_) return;
    SourceTxtField->Object().SetActive(!dark);
    DarkenTxtField->Object().SetActive(dark);
}

}  // namespace View
