/*
 * Keeps one registry of the open popups and works out which of them stands in front. Opening finds
 * or creates the popup, hides what it may displace, and then makes it current or leaves it hidden.
 * Removal forgets it and leaves the choice of a successor to `CheckPopupsOrder`, run later by the
 * timers. The registry stays in creation order, and showing or hiding can change it midway, so the
 * loops go over a copy.
 */
#include "core/popups/PopupManager.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/timers/IDelayedCallService.h"
#include "engine/content/Resources.h"
#include "engine/reflect/ClassTable.h"
#include "engine/reflect/Instantiate.h"
#include "engine/widgets/AnchoredRect.h"
#include "util/log/AppLogger.h"

namespace Core::PopupManager {
namespace {

using Popup = Ref<AbstractPopup>;

constexpr std::string_view kCanvasTemplateName = "Canvas";

struct Registry {
    std::vector<Popup> Popups;  // the oldest first
    Popup Current;
    Ref<SceneObject> CanvasHolder;  // goes with its scene
};

Registry& State() {
    return Engine::Service<Registry>();
}

/// A snapshot, since showing and hiding run hooks that may open and close popups.
std::vector<Popup> Registered() {
    std::erase_if(State().Popups, [](const Popup& popup) { return !popup; });
    return State().Popups;
}

// The class must match exactly, so a popup of a derived class with the same template name counts
// as another one.
Popup FindRegistered(const std::type_info& type, std::string_view name) {
    for (const Popup& each : Registered()) {
        const AbstractPopup& popup = *each;
        if (typeid(popup) == type && popup.Object().Name() == name) return each;
    }
    return nullptr;
}

Popup Create(const Popup& source) {
    const Popup popup = Engine::InstantiateDetached(source);
    // `FindRegistered` compares names, so the copy must carry its template's name to be found
    // again.
    popup->Object().SetName(source->Object().Name());
    popup->Object().SetParent(nullptr, Engine::Keep::Local);
    State().Popups.push_back(popup);
    return popup;
}

void Hide(const Popup& popup) {
    if (popup) popup->Object().SetActive(false);
}

void HideCanvas() {
    if (State().CanvasHolder) State().CanvasHolder->SetActive(false);
}

void PutOnCanvas(Engine::AnchoredRect& rect) {
    Ref<SceneObject>& holder = State().CanvasHolder;
    // Built at first need, and again after a scene change has taken the last one away.
    if (!holder) holder = Engine::Instantiate(Engine::Resources::FindTemplate(kCanvasTemplateName));
    holder->SetActive(true);

    rect.Object().SetParent(&holder->Child(0), Engine::Keep::Local);
    rect.Object().SetLocalScale(Engine::Vec3(1));
    rect.SizeDelta = {0, 0};
    rect.SetAnchoredPosition({0, 0});
}

void MakeCurrent(const Popup& popup) {
    // `Current` changes before any hook runs, so a hook that asks already sees the new popup.
    Hide(std::exchange(State().Current, popup));
    if (const auto rect = popup->Object().Find<Engine::AnchoredRect>()) {
        PutOnCanvas(*rect);
    } else {
        HideCanvas();
    }
    popup->Object().SetActive(true);
}

/// Hides all that a popup of `priority` may displace.
void InternalHidePopups(PopupPriority priority) {
    Popup& current = State().Current;
    // Emptied before the hiding, so hooks find no current popup. At equal priority the newcomer
    // wins: a closable current popup of 2 gives way to a 2, one of 3 does not.
    if (current && current->IsFragile() && current->Priority <= priority) Hide(std::exchange(current, nullptr));
    for (const Popup& popup : Registered()) {
        if (popup != current && popup->Priority <= priority) Hide(popup);
    }
}

}  // namespace

std::string Detail::DefaultName(const std::type_info& type) {
    return Engine::ClassTable::NameOf(type);
}

Popup Detail::FindTemplate(std::string_view name, bool (*fits)(Engine::Component&)) {
    const Popup source = Engine::Resources::FindTemplate<AbstractPopup>(name);
    if (source && fits(*source)) return source;
    AppLogger::LogErrorCh(CoreLoggerChannels::Popups, "Missing popup: {}", name);
    return nullptr;
}

Popup Detail::Open(const Popup& source) {
    if (!source) return nullptr;
    const AbstractPopup& original = *source;
    Popup popup = FindRegistered(typeid(original), original.Object().Name());
    if (popup && popup == State().Current) {
        popup->Object().SetActive(true);
        return popup;
    }

    if (!popup) popup = Create(source);
    if (!popup) return nullptr;  // it has closed itself
    InternalHidePopups(original.Priority);

    // Read afresh, since hooks may have opened another popup. What is current here otherwise
    // cannot be closed or has a higher priority, and the new popup waits behind it.
    const Popup current = State().Current;
    if (current && (!current->IsFragile() || current->Priority > popup->Priority)) {
        Hide(popup);
    } else {
        MakeCurrent(popup);
    }
    return popup;
}

bool Detail::IsRegistered(const std::type_info& type, std::string_view name) {
    return bool(FindRegistered(type, name));
}

Popup CurrentPopup() {
    return State().Current.Get();
}

bool RemovePopup(const Popup& popup) {
    if (!popup || !popup->IsFragile()) return false;
    if (State().Current == popup) State().Current = nullptr;
    if (!State().Current) HideCanvas();
    if (std::erase(State().Popups, popup) == 0) return false;

    if (GameCore::Active()) Timers().DoInMainThread(CheckPopupsOrder);
    return true;
}

void CheckPopupsOrder() {
    if (State().Current && !State().Current->IsFragile()) return;

    const std::vector<Popup> popups = Registered();
    if (popups.empty()) return HideCanvas();
    // `max_element` gives the first of equals, and the registry is oldest first: with priorities
    // 1, 3, 3 the second popup is taken.
    const Popup& highest = *std::ranges::max_element(popups, {}, [](const Popup& popup) { return popup->Priority; });
    MakeCurrent(highest);
    if (highest) highest->Resume();
}

void HideAllPopups(bool hideCurrent) {
    Popup& current = State().Current;
    // Once it is no longer current, the loop below hides it like the others. It stays registered,
    // so `CheckPopupsOrder` can bring it back.
    if (hideCurrent && current && current->IsFragile()) current = nullptr;
    for (const Popup& popup : Registered()) {
        if (popup != current) Hide(popup);
    }
}

}  // namespace Core::PopupManager
