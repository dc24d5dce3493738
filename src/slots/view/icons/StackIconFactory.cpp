/*
 * Adds a second table to the plain icons, from an icon id to its pictures by size. `InitIcons`
 * builds the plain table first, so a stacked entry supplies a template only where the id has none.
 * Prewarming and `GetStackIcon` then read the second table.
 */
#include "slots/view/icons/StackIconFactory.h"

#include <algorithm>

#include "core/pool/LocalObjectPool.h"
#include "slots/engine/SlotConstants.h"
#include "util/log/AppLogger.h"

namespace SlotsEngine {

using Core::LocalObjectPool;
using Core::AppLogger::LogErrorCh;
using SlotsLoggerChannels::SlotsGlobal;

void StackIconFactory::InitIcons() {
    IconFactory::InitIcons();
    stacksIcons_.clear();
    for (const StackReelIconInfo& info : InitialStackedIcons) {
        if (Icons.count(info.IconId) == 0) AddTemplate(info.IconId, info.Icon);
        // An entry without sizes can still supply a plain template, but `IsStackIcon` stays false
        // for its id.
        if (info.IconAnimationInfo.empty()) continue;
        if (IsStackIcon(info.IconId)) {
            LogErrorCh(SlotsGlobal, "Two stackIcons with id: {}", info.IconId);
        } else {
            stacksIcons_[info.IconId] = info.IconAnimationInfo;
        }
    }
}

void StackIconFactory::PrewarmIcons() {
    IconFactory::PrewarmIcons();
    for (const auto& [id, sizes] : stacksIcons_) {
        for (const StackIconAnimationInfo& size : sizes) {
            if (size.Icon) LocalObjectPool::PrewarmPool(size.Icon, 1);
        }
    }
}

Ref<SceneObject> StackIconFactory::GetStackIcon(int iconId, Engine::Vec2 size) const {
    if (!IsStackIcon(iconId)) {
        LogErrorCh(SlotsGlobal, "No stackIcon with id: {}", iconId);
        return nullptr;
    }
    const StackIconAnimationInfo* const found = FindSize(iconId, size);
    if (found && found->Icon) return LocalObjectPool::Instantiate(found->Icon);

    // Reached when the size is not listed, or is listed without a picture; only the first case
    // logs the size. Either way the caller gets a new empty object, which does not come from the
    // pool.
    if (!found) LogErrorCh(SlotsGlobal, "No stackIcon with SIZE: ({}, {})", size.x, size.y);
    Core::AppLogger::LogError("Missing stacked icon");
    return SceneObject::Create("MissingStackIcon");
}

const StackIconAnimationInfo* StackIconFactory::FindSize(int iconId, Engine::Vec2 size) const {
    const auto sizes = stacksIcons_.find(iconId);
    if (sizes == stacksIcons_.end()) return nullptr;
    // Sizes must match exactly: with (1, 2) and (1, 3) listed, (1, 4) finds nothing. If a size is
    // listed twice, the first entry counts.
    const auto found = std::ranges::find(sizes->second, size, &StackIconAnimationInfo::Size);
    return found == sizes->second.end() ? nullptr : &*found;
}

}  // namespace SlotsEngine
