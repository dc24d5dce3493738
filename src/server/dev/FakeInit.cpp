/*
 * Lets a scene run by itself: OnCreate makes the game core if none is active, so that OnStart has
 * one whose preload actions it can process.
 */
#include "server/dev/FakeInit.h"

#include "core/GameCore.h"
#include "core/actions/CoreActions.h"
#include "core/scenes/SceneController.h"

namespace Core {
namespace {

constexpr std::string_view kSlotPrefix = "Slot_";

}  // namespace

FakeInit::FakeInitSceneModel FakeInit::GetSceneModel() {
    const std::string& name = SceneController::CurrentSceneName();
    if (name.find(kSlotPrefix) == name.npos) return {.Name = name};
    // "Slot_3_Moon" gives the promo id "3_Moon".
    return {.IsSlot = true, .Name = name, .PromoId = name.substr(kSlotPrefix.size())};
}

void FakeInit::OnCreate() {
    if (!GameCore::Active()) GameCore::CreateSingleton();
}

void FakeInit::OnStart() {
    Game().CoreActions->ProcessPreloadActions();
}

}  // namespace Core
