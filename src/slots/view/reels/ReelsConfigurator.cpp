/*
 * Overwrites fields of a reel's components with the server's settings whenever the reel raises
 * OnReelInit. Create subscribes one configurator to all reels of the group, so it has to run
 * before their first ReInit, as it does in SlotReelGroup::Init. The handler applies the common
 * settings first and the reel's own after them, so the latter win where both name the same field.
 */
#include "slots/view/reels/ReelsConfigurator.h"

#include "engine/reflect/ClassTable.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "slots/view/reels/motion/BaseMoveController.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {
namespace {

void SetParams(const SceneObjectConfig::Component& settings, Engine::Component& component) {
    for (const auto& [field, value] : settings.Params) {
        // Caught for each field, so one value that does not fit does not keep the rest from being
        // set.
        try {
            Engine::SetField(component, field, value);
        } catch (const std::exception& error) {
            Core::AppLogger::LogError("{}: Cannot set {} value {} for {}", Engine::ClassTable::NameOf(typeid(error)),
                                      field, value.is_string() ? value.get<std::string>() : value.dump(),
                                      settings.Name);
        }
    }
}

void Apply(const SceneObjectConfig::ComponentsConfig& config, const SceneObject& reel) {
    for (const SceneObjectConfig::Component& settings : config) {
        if (const auto component = Engine::FindComponent(reel, settings.Name)) SetParams(settings, *component);
    }
}

}  // namespace

Ref<ReelsConfigurator> ReelsConfigurator::Create(const SlotReelGroup& reelGroup,
                                                 const std::optional<ReelsConfig>& reelsConfig) {
    // Settings beyond the number of reels are accepted and stay unused; too few would make the
    // lookup by ReelId throw later.
    if (!reelsConfig || reelsConfig->Reels.size() < reelGroup.Reels.size()) return nullptr;
    const auto configurator = reelGroup.Object().Add<ReelsConfigurator>(*reelsConfig);
    for (const Ref<BaseReel>& reel : reelGroup.Reels) {
        reel->OnReelInit.Add(Bind(configurator, &ReelsConfigurator::OnReelInit));
    }
    return configurator;
}

void ReelsConfigurator::OnReelInit(SceneObject& reel) {
    const int reelId = reel.Find<BaseReel>()->RotateController->ReelId;
    Apply(config_.BaseConfig, reel);
    Apply(config_.Reels.at(reelId), reel);
}

}  // namespace SlotsEngine
