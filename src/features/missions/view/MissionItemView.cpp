/*
 * Draws one mission of the trail by comparing its number with the user's current mission. Show
 * makes that comparison once and sets the frame, marks and button from it, so an entry does not
 * follow later progress until Show runs again. A click hands the stored number to MissionsManager.
 */
#include "features/missions/view/MissionItemView.h"

#include <fmt/format.h>

#include "core/GameCore.h"
#include "engine/content/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/widgets/AnchoredRect.h"
#include "engine/widgets/Button.h"
#include "features/missions/MissionsManager.h"
#include "lobby/ClickSound.h"
#include "server/account/UserController.h"

namespace SlotsEngine::Missions {
namespace {

constexpr float kLockedAlpha = 0.75f;

/// Types whose names contain the first text share the picture that the second names.
constexpr std::pair<std::string_view, std::string_view> kSharedPictures[] = {
    {"FreeMaxBet", "FreeMaxBet"},
    {"Respin", "DoNSpins"},
    {"CollectNSymbols", "CollectNSymbols"},
    {"FiveInARow", "FiveInARow"},
};

// The first row whose word occurs anywhere in the type wins, and a type that matches no row serves
// as its own picture name. The result may point into the argument, so it must not outlive that
// text.
std::string_view PictureOf(std::string_view type) {
    for (const auto& [word, picture] : kSharedPictures) {
        if (type.find(word) != std::string_view::npos) return picture;
    }
    return type;
}

}  // namespace

void MissionItemView::OnCreate() {
    Button->OnDown.Add(&View::PlayClickSound);
    Button->OnClick.Add(Bind(this, &MissionItemView::StartMission));
}

void MissionItemView::Show(const Core::MissionConfig& config, Engine::Vec2 offset) {
    id_ = config.Number;
    MissionName->SetText(fmt::format("Mission {}", id_));
    Object().SetLocalScale(Engine::Vec3(1));
    MovableContent->SetAnchoredPosition(offset);

    const int current = Core::Game().User->CurrentMission();
    const bool isDone = id_ < current;
    const bool isLocked = id_ > current;
    // Each switch here is set for both outcomes, so nothing carries over from a mission shown
    // before. With mission 5 current, 4 is done, 5 has the button and 6 is locked.
    Button->Object().SetActive(id_ == current);
    Holder->SetSprite(isLocked ? LockedHolder : NormalHolder);
    Holder->Color.A = isLocked ? kLockedAlpha : 1;
    Shadow->SetEnabled(isDone);
    DoneCheck->SetActive(isDone);
    Ribbon->SetActive(isDone);
    IconsContainer->SetActive(!isLocked);
    if (isLocked) return;
    IconImage->SetSprite(
        Engine::Resources::Find<Engine::Sprite>(fmt::format("MissionIcons/{}", PictureOf(config.Type))));
}

void MissionItemView::StartMission() {
    Core::Game().MissionsManager->StartMission(id_);
}

const Engine::AnchoredRect& MissionItemView::GetHolder() const {
    // The frame's object must carry an AnchoredRect, because the result of the lookup is
    // dereferenced as it is.
    return *Holder->Object().Find<Engine::AnchoredRect>();
}

}  // namespace SlotsEngine::Missions
