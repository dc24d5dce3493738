/*
 * Keeps one template for each icon id and hands out pooled copies. `InitIcons` fills the template
 * table and the list of filler ids together, `PrewarmIcons` then reads that table to fill the
 * pool, and `GetIcon` copies a template and gives the copy its id.
 */
#include "slots/view/icons/IconFactory.h"

#include "core/GameCore.h"
#include "core/pool/LocalObjectPool.h"
#include "core/scenes/SceneController.h"
#include "engine/base/Random.h"
#include "slots/engine/SlotConstants.h"
#include "slots/engine/SlotMainData.h"
#include "slots/engine/control/SlotMain.h"
#include "slots/view/reels/SlotReelGroup.h"
#include "util/collections/Contains.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {
namespace {

using Core::LocalObjectPool;
using Core::AppLogger::LogErrorCh;
using SlotsLoggerChannels::SlotsGlobal;

/// The pool starts with one copy of each template for so many cells.
constexpr int kCellsPerPooledCopy = 3;

bool IsSlotOpen() {
    return Core::GameCore::Active() && Core::SceneController::IsOnSlotScene();
}

}  // namespace

void IconFactory::InitIcons() {
    ClearTemplates();
    for (const ReelIconInfo& info : InitialIcons) AddTemplate(info.IconId, info.Icon);
}

void IconFactory::PrewarmIcons() {
    const Ref<SlotReelGroup> group = SlotMain::Instance()->ReelGroup;
    if (!group) return;
    for (const auto& [id, icon] : Icons) {
        // With 15 cells, each template gets 15 / 3 = 5 copies in advance.
        LocalObjectPool::PrewarmPool(Ref(&icon->Object()), group->GetIconsCount() / kCellsPerPooledCopy);
    }
}

Ref<IReelIcon> IconFactory::GetIcon(int iconId) {
    const Ref<IReelIcon> icon = LocalObjectPool::Instantiate(GetIconTemplate(iconId));
    // Set even when the first template stood in for an unknown id, so the copy still carries the
    // id that was asked for.
    icon->SetIconId(iconId);
    return icon;
}

Ref<IReelIcon> IconFactory::GetIconTemplate(int iconId) {
    if (const auto found = Icons.find(iconId); found != Icons.end()) return found->second;
    LogErrorCh(SlotsGlobal, "No icon with id: {}", iconId);
    return Icons.empty() ? nullptr : Icons.front().second;
}

int IconFactory::GetRandomIconId() {
    const bool isFreespins = SlotMainData::Instance()->FreespinModel().IsFreespins;
    const std::vector<int>& excluded = isFreespins ? FSNotRandomIds : NotRandomIds;
    // Works on a copy, because erasing from `availableIds_` itself would lose the ids for good.
    // With 1, 2 and 3 available and 2 excluded, the draw is between 1 and 3; with all three
    // excluded, it is among all three again.
    std::vector<int> ids = availableIds_;
    std::erase_if(ids, [&](int id) { return Core::Contains(excluded, id); });
    if (ids.empty()) ids = availableIds_;
    return ids.at(Engine::Random::Range(0, static_cast<int>(ids.size())));
}

void IconFactory::OnCreate() {
    if (IsSlotOpen()) InitIcons();
}

void IconFactory::OnStart() {
    if (IsSlotOpen()) PrewarmIcons();
}

void IconFactory::ClearTemplates() {
    Icons.clear();
    availableIds_.clear();
}

void IconFactory::AddTemplate(int iconId, const Ref<IReelIcon>& icon) {
    // A refused id returns before the push, so each id is listed once and has the same weight in
    // the draw.
    if (!Icons.emplace(iconId, Ref(icon)).second) return LogErrorCh(SlotsGlobal, "Two icons with id: {}", iconId);
    availableIds_.push_back(iconId);
}

}  // namespace SlotsEngine
