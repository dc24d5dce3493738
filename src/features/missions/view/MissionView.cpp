/*
 * Shows the running mission's description, picture, time and progress. Init sets what stays fixed
 * for the mission, while OnUpdate polls the model for the rest. The percentage text takes the
 * model's value at once, and the bar and its pointer catch up gradually.
 */
#include "features/missions/view/MissionView.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/draw/SpriteRenderer.h"
#include "engine/text/Text.h"
#include "engine/widgets/ProgressBar.h"
#include "features/missions/types/CollectMissions.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/icons/IconFactory.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "util/text/StringUtils.h"

namespace SlotsEngine::Missions {
namespace {

constexpr float kTimeToFull = 3;  // seconds

// Types that contain one of these words share a picture; any other type gets the suffix, so
// "WinNCoins" becomes "WinNCoins_Small".
std::string PictureOf(std::string_view type) {
    const auto has = [&](std::string_view word) { return type.find(word) != std::string_view::npos; };
    if (has("FreeMaxBet")) return "FreeMaxBet_Small";
    if (has("Respin")) return "DonNSpins_Small";  // spelt so in the console's pictures; DoNSpins_Small is another
    if (has("FiveInARow")) return "FiveInARow_Small";
    return fmt::format("{}_Small", type);
}

}  // namespace

void MissionView::OnCreate() {
    // Init may already have supplied a model by now, and then the view must stay visible.
    if (!model_) Object().SetActive(false);
}

void MissionView::Init(const Ref<MissionModel>& model) {
    model_ = model;
    Object().SetActive(true);
    Description->SetText(model->GetDescription());
    Time->Object().SetActive(model->HasTimer());

    if (const auto collect = model.As<CollectMission>()) {
        ShowIcon(collect->IconId());
    } else {
        MissionTypeSprite->SetSprite(Pictures.at(PictureOf(model->Config().Type)));
    }
    // Starts the bar at the mission's real progress, so that one resumed halfway does not climb
    // from wherever the bar stood.
    SetProgress(true);
}

void MissionView::ShowIcon(int iconId) const {
    // The icon comes from the running slot's own factory, so the slot and its reel group must
    // exist before Init is called for a collecting mission.
    SceneObject& icon = SlotMain::Instance()->ReelGroup->IconFactory()->GetIcon(iconId)->Object();
    icon.SetParent(IconParent, Engine::Keep::Local);
    icon.SetLocalScale({0.5f, 0.5f, 0});
    icon.SetLocalPosition(Engine::Vec3(0));
    MissionTypeSprite->Object().SetActive(false);
}

void MissionView::OnUpdate() {
    if (model_) SetProgress(false);
}

void MissionView::SetProgress(bool instantSet) {
    const auto progress = static_cast<float>(model_->Progress());
    PointerText->SetText(fmt::format("{:.1f}%", progress * 100));
    if (model_->HasTimer()) {
        // Time that is up ends the mission only with the next spin; until then the clock stands at zero.
        const std::chrono::duration<double> left(std::max<double>(model_->GetTimeLeft(), 0));
        Time->SetText(Core::StringUtils::ToHMS(left));
    }

    // The bar gains a full length in kTimeToFull seconds, so going from 0.2 to 0.5 takes 0.9
    // seconds. Taking the smaller value below stops it at the target.
    const float climbed = ProgressBar->Value() + Engine::Clock::DeltaTime() / kTimeToFull;
    const float shown = instantSet ? progress : std::min(progress, climbed);
    ProgressBar->SetValue(shown);
    // The pointer moves along x only: at 0.25 on a bar drawn 400 wide it stands at 100.
    Pointer->SetLocalPosition(Engine::Vec2(shown * ProgressBar->Bar->DrawnSize().x, Pointer->LocalPosition().y));
}

}  // namespace SlotsEngine::Missions
