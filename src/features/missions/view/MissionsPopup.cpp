/*
 * Reveals a planet and then lays its missions out as a scrolling row joined by trails. A coroutine
 * plays the reveal and ends in UpdateElements, which rebuilds the row from MissionsManager's list
 * and scrolls to the current mission. The same rebuild runs when the manager reports loaded
 * missions and when the viewport's width changes. laidOutWidth_ holds the width of the last
 * layout, and 0 means that there is none.
 */
#include "features/missions/view/MissionsPopup.h"

#include <algorithm>
#include <random>

#include "core/GameCore.h"
#include "core/events/GameEvents.h"
#include "engine/content/Resources.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/motion/Sequence.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/RowLayout.h"
#include "engine/widgets/ScrollArea.h"
#include "features/missions/MissionsManager.h"
#include "server/account/UserController.h"
#include "util/geometry/EngineExtensions.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine::Missions {
namespace {

using Core::Game;
using Engine::Tween;

constexpr float kShadowFadeSeconds = 0.4f;
constexpr float kPlanetDelaySeconds = 0.2f;
constexpr float kPlanetGrowSeconds = 0.7f;
constexpr float kPlanetScale = 2;
constexpr float kWidthTolerance = 0.5f;  // design pixels
constexpr unsigned kDropRange = 620;     // design pixels by which an entry may hang below the row
constexpr float kLeastEntryWidth = 360;  // design pixels: a medal's ribbon takes 320

}  // namespace

void MissionsPopup::OnCreate() {
    AbstractPopup::OnCreate();
    missionViews_ = Core::ReusableList(MissionTemplate, SceneObject::Create("missionsCache", &Object()));
    trailView_ = Core::ReusableList(TrailTemplate, SceneObject::Create("trailsCache", &Object()));
    missionsLoaded_ = Core::GameEvents::AddListener(*Game().MissionsManager, MissionsManager::kMissionsLoaded,
                                                    Bind(this, &MissionsPopup::UpdateElements));
}

void MissionsPopup::OnDestroy() {
    // The listener is bound to this popup, so it is removed before the base class tears the popup
    // down.
    missionsLoaded_->Dispose();
    AbstractPopup::OnDestroy();
}

void MissionsPopup::Show(std::string_view planetName, bool fastShow) {
    // Stored because each Resume plays the reveal again and reads it there.
    isFastShow_ = fastShow;
    if (!Game().MissionsManager->Missions()) {
        Core::AppLogger::LogError("Cant open MissionsPopup, missions are null!");
        return ClosePopup(true);
    }
    Planet->SetSprite(Engine::Resources::Find<Engine::Sprite>(fmt::format("Planets/{}", planetName)));
    if (Object().IsActiveInScene()) Resume();
}

// Restarts the reveal from its beginning. The previous routine and tween are stopped first, or
// they would go on changing the planet's scale alongside the new ones.
void MissionsPopup::Resume() {
    StopAllRoutines();
    planetTween_.Kill();
    StartRoutine(ShowPlanet());
}

void MissionsPopup::SetClosable(bool closable) {
    SetIsFragile(closable);
    CloseButton->Object().SetActive(closable);
    CloseButton->SetEnabled(closable);  // which Escape goes by
}

// Closing is blocked until the reveal is over. The fast way puts the planet at full scale and
// waits for no tween. Otherwise the shadow fades in from 0 to 0.4 seconds and the planet grows
// from 0.2 to 0.9, so the entries appear after 0.9 seconds.
Routine MissionsPopup::ShowPlanet() {
    SetClosable(false);
    Planet->Object().SetLocalScale(Engine::Vec3(isFastShow_ ? kPlanetScale : 0));
    if (!isFastShow_) {
        Shadow->Color = {1, 1, 1, 0};
        planetTween_ =
            Engine::Sequence(this)
                .Append(Tween::Fade(Shadow, 1, kShadowFadeSeconds))
                .Insert(kPlanetDelaySeconds, Tween::Scale(&Planet->Object(), kPlanetScale, kPlanetGrowSeconds));
        co_await planetTween_;
    }
    SetClosable(true);
    UpdateElements();
}

void MissionsPopup::UpdateElements() {
    missionViews_.Trim(0);
    trailView_.Trim(0);
    const auto& missions = Game().MissionsManager->Missions();
    // Cleared before the early return, so that OnUpdate does not rebuild an empty trail on each
    // frame.
    laidOutWidth_ = 0;
    if (!MissionTemplate || !missions || missions->empty()) return;

    const Ref<SceneObject> content = &ContentParent->Object();
    // A user who is past this planet stays focused on its last mission: with missions 11 to 20 and
    // 21 current, this gives 20. The list must be in ascending order for that. If no entry has the
    // number, nothing is scrolled.
    const int focusNumber = std::min(Game().User->CurrentMission(), missions->back().Number);
    Ref<MissionItemView> focus;
    // A planet's trail always winds the same way.
    std::mt19937 random(missions->front().Number);
    for (const Core::MissionConfig& mission : *missions) {
        const Ref<MissionItemView> entry = missionViews_.Add(content);
        // The drop is 0 to 619 pixels. A plain remainder of the generator's output, unlike the
        // standard distributions, gives the same row with any standard library.
        entry->Show(mission, {0, -static_cast<float>(random() % kDropRange)});
        if (mission.Number == focusNumber) focus = entry;
        // Trails fill the gaps between entries, so the last entry adds none and ten entries get
        // nine trails.
        if (&mission != &missions->back()) trailView_.Add(content);
    }

    const auto& entries = missionViews_.List();
    laidOutWidth_ = Viewport->Size().x;
    // A width of 1000 has room for two entries of at least 360, which then take 500 each. A
    // narrower view still shows one, and a list too short for the view is stretched across it. The
    // upper bound is at least 1 because an empty list has returned above.
    entriesInView_ =
        std::clamp(static_cast<int>(laidOutWidth_ / kLeastEntryWidth), 1, static_cast<int>(entries.size()));
    for (const Ref<MissionItemView>& entry : entries) {
        entry->Object().Find<Engine::AnchoredRect>()->SizeDelta.x = laidOutWidth_ / static_cast<float>(entriesInView_);
    }
    // The row must be arranged before the trails are joined, since Join measures where the frames
    // stand.
    content->Find<Engine::RowLayout>()->Arrange();
    for (size_t i = 0; const Ref<MissionTrail>& trail : trailView_.List()) {
        // Trail i leads to entry i + 1 and is lit once that mission is reached: with 13 in focus,
        // the way from 12 to 13 is lit and the way from 13 to 14 is dim.
        trail->Join(entries[i]->GetHolder(), entries[i + 1]->GetHolder(), missions->at(i + 1).Number <= focusNumber);
        ++i;
    }
    if (focus) ScrollTo(static_cast<int>(std::ranges::find(entries, focus) - entries.begin()));
}

void MissionsPopup::OnUpdate() {
    AbstractPopup::OnUpdate();
    if (laidOutWidth_ > 0 && std::abs(Viewport->Size().x - laidOutWidth_) > kWidthTolerance) UpdateElements();
}

// The view's edges fall between entries, so that no medal is cut, and the entry is as near the middle as the ends
// allow.
void MissionsPopup::ScrollTo(int index) {
    const auto& entries = missionViews_.List();
    const int count = static_cast<int>(entries.size());
    // Picks the leftmost entry in view. With ten entries and three in view, index 5 gives 4, index
    // 0 stays at 0 and index 9 is held at 7, so the view stays filled.
    const int first = std::clamp(index - (entriesInView_ - 1) / 2, 0, std::max(0, count - entriesInView_));
    Core::EngineExtensions::ScrollTo(Scroll->Object(), *Viewport, *ContentParent, entries[first]->Object());
    // The distance between an entry in the middle of the view and one at its left edge: a view of
    // 900 with three entries gives (900 - 300) / 2 = 300.
    const float fromMiddle = (laidOutWidth_ - laidOutWidth_ / static_cast<float>(entriesInView_)) / 2;
    ContentParent->SetAnchoredPosition({ContentParent->AnchoredPosition().x - fromMiddle, 0});
    Scroll->SetValue(Scroll->Value());  // within the ends
}

}  // namespace SlotsEngine::Missions
