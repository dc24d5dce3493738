/*
 * Makes a named sheet from its template and tells its owner how it was closed. Both buttons and
 * Escape end in Close, which hides and destroys the object before it calls OnClosed. SetText finds
 * its target by object name through Part, so an unknown label throws.
 */
#include "platform/desktop/Sheet.h"

#include "engine/base/Service.h"
#include "engine/content/Resources.h"
#include "engine/reflect/Instantiate.h"
#include "engine/text/Text.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Input.h"

namespace Platform {

Ref<Sheet> Sheet::Open(std::string_view name) {
    const auto source = Engine::Resources::FindTemplate<Sheet>("Platform/" + std::string(name));
    if (!source) throw std::runtime_error("there is no sheet " + std::string(name));
    const Ref<Sheet> sheet = Engine::Instantiate(source);
    sheet->Object().SetName(std::string(name));
    sheet->Object().KeepAcrossScenes();
    return sheet;
}

void Sheet::SetText(std::string_view label, std::string text) {
    Part<Engine::Text>(label)->SetText(std::move(text));
}

void Sheet::OnCreate() {
    if (AcceptButton) AcceptButton->OnClick.Add(Bind(this, &Sheet::Accept));
    if (DeclineButton) DeclineButton->OnClick.Add(Bind(this, &Sheet::Decline));
}

void Sheet::OnUpdate() {
    auto& input = Engine::Service<Engine::Input>();
    // Without a decline button, Escape does not close the sheet.
    if (!DeclineButton || !input.KeyWentDown(Engine::Key::Escape)) return;
    input.TakeTyping();
    Decline();
}

void Sheet::Close(bool accepted) {
    Object().SetActive(false);
    Object().Destroy();
    // The member is emptied before the call, so the handler may replace OnClosed without
    // destroying itself while it runs.
    std::exchange(OnClosed, {})(accepted);
}

}  // namespace Platform
