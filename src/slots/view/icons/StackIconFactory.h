#pragma once

#include "slots/view/icons/IconFactory.h"

namespace SlotsEngine {

/// One size of a stacked icon.
struct StackIconAnimationInfo {
    Ref<SceneObject> Icon;
    Engine::Vec2 Size{0};  // cells

    BOOST_DESCRIBE_CLASS(StackIconAnimationInfo, (), (Icon, Size), (), ())
};

struct StackReelIconInfo : ReelIconInfo {
    std::vector<StackIconAnimationInfo> IconAnimationInfo;

    BOOST_DESCRIBE_CLASS(StackReelIconInfo, (ReelIconInfo), (IconAnimationInfo), (), ())
};

/// Also hands out pictures that cover several cells, by their size.
class StackIconFactory final : public IconFactory {
public:
    void InitIcons() override;
    void PrewarmIcons() override;

    bool IsStackIcon(int iconId) const { return stacksIcons_.count(iconId) > 0; }
    bool IsStackIcon(int iconId, Engine::Vec2 size) const { return FindSize(iconId, size) != nullptr; }
    /// A pooled copy. An unknown id gives none and an unknown size an empty object; both are logged.
    Ref<SceneObject> GetStackIcon(int iconId, Engine::Vec2 size) const;

    /// An id that has a plain template keeps it.
    std::vector<StackReelIconInfo> InitialStackedIcons;

private:
    const StackIconAnimationInfo* FindSize(int iconId, Engine::Vec2 size) const;

    Engine::OrderedMap<int, std::vector<StackIconAnimationInfo>> stacksIcons_;

    BOOST_DESCRIBE_CLASS(StackIconFactory, (IconFactory), (InitialStackedIcons), (), ())
};

}  // namespace SlotsEngine
