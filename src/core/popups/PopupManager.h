#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <typeinfo>

#include "core/popups/AbstractPopup.h"
#include "engine/objects/World.h"

/// Opens popups from their templates and shows one at a time; the others wait, hidden, in the order of their priority.
/// A popup is known by its template's name and its class, and exists once.
///
/// One whose top object has an `AnchoredRect` goes onto a canvas that they share; the others stand in the scene.
namespace Core::PopupManager {

namespace Detail {

std::string DefaultName(const std::type_info& type);
/// Empty, with an error line, when there is no such template or `fits` refuses its popup.
Ref<AbstractPopup> FindTemplate(std::string_view name, bool (*fits)(Engine::Component&));
Ref<AbstractPopup> Open(const Ref<AbstractPopup>& source);
bool IsRegistered(const std::type_info& type, std::string_view name);

}  // namespace Detail

/// Opens the popup of a template, or brings up the one that is open already. It displaces a closable popup of the same
/// or a lower priority; otherwise it is given back hidden, and waits.
template <std::derived_from<AbstractPopup> T>
Ref<T> AddPopup(const Ref<T>& source) {
    return Detail::Open(source).template As<T>();
}

/// The same for the template of that name. Empty, with an error line, when it is missing.
template <std::derived_from<AbstractPopup> T>
Ref<T> AddPopup(std::string_view name = Detail::DefaultName(typeid(T))) {
    return Detail::Open(Detail::FindTemplate(name, Engine::Detail::Is<T, Engine::Component>)).template As<T>();
}

/// Whether it is open, shown or waiting.
template <std::derived_from<AbstractPopup> T>
bool HasPopup(std::string_view name = Detail::DefaultName(typeid(T))) {
    if (Detail::IsRegistered(typeid(T), name)) return true;
    const Ref<T> shown = Engine::FindInScene<T>();
    return shown && shown->Object().Name() == name;
}

/// Asks by the name of the template's class, not by the template's own name.
template <std::derived_from<AbstractPopup> T>
bool HasPopup(const Ref<T>& source) {
    const T& popup = *source;
    return HasPopup<T>(Detail::DefaultName(typeid(popup)));
}

/// Empty when none is shown.
Ref<AbstractPopup> CurrentPopup();

/// Forgets a closable popup without destroying it; the next one shows at the timers' next pass.
bool RemovePopup(const Ref<AbstractPopup>& popup);

/// Shows and resumes the popup of the highest priority, the oldest among equals, unless the current one is not
/// closable.
void CheckPopupsOrder();

/// Hides the waiting popups, and the current one if asked and closable. They stay open.
void HideAllPopups(bool hideCurrent = true);

}  // namespace Core::PopupManager
