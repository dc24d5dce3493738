#pragma once

#include <vector>

#include "engine/base/OrderedMap.h"
#include "slots/view/icons/BaseReelIcon.h"

namespace SlotsEngine {

struct ReelIconInfo {
    int IconId = 0;
    /// A template.
    Ref<BaseReelIcon> Icon;

    BOOST_DESCRIBE_CLASS(ReelIconInfo, (), (IconId, Icon), (), ())
};

/// Hands out a machine's icons as pooled copies of its templates. On a slot scene it sets itself up when it is created
/// and fills the pool when it starts.
class IconFactory : public Engine::Component {
public:
    virtual void InitIcons();
    virtual void PrewarmIcons();

    /// An active icon without a parent.
    virtual Ref<IReelIcon> GetIcon(int iconId);
    /// An unknown id is logged and gets the first template.
    virtual Ref<IReelIcon> GetIconTemplate(int iconId);

    /// Filler for a turning reel, which has no bearing on any result. If every id is excluded, any of them.
    virtual int GetRandomIconId();
    Ref<IReelIcon> GetRandomIcon() { return GetIcon(GetRandomIconId()); }
    /// What filler is drawn from, in the order of the templates.
    const std::vector<int>& AvaibleIds() const { return availableIds_; }

    std::vector<ReelIconInfo> InitialIcons;
    /// Never drawn as filler: in the base game, and in free spins.
    std::vector<int> NotRandomIds;
    std::vector<int> FSNotRandomIds;

protected:
    void OnCreate() override;
    void OnStart() override;

    /// Also makes the id available as filler. A second template for an id is logged and refused.
    void AddTemplate(int iconId, const Ref<IReelIcon>& icon);
    /// No templates, and so no filler.
    void ClearTemplates();

    /// The templates.
    Engine::OrderedMap<int, Ref<IReelIcon>> Icons;

private:
    std::vector<int> availableIds_;

    BOOST_DESCRIBE_CLASS(IconFactory, (Engine::Component), (InitialIcons, NotRandomIds, FSNotRandomIds), (), ())
};

}  // namespace SlotsEngine
