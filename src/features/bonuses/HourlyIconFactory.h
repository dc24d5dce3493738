#pragma once

#include "slots/view/icons/IconFactory.h"

namespace Features {

/// Makes an icon for every prize of the machine's configuration, each a copy of a labelled template with its own text.
/// Which template an id copies goes by the first digits of the id.
class HourlyIconFactory final : public SlotsEngine::IconFactory {
public:
    void InitIcons() override;

    /// The holder of the labelled copies, inactive.
    Ref<SceneObject> TextIconsPool;

private:
    BOOST_DESCRIBE_CLASS(HourlyIconFactory, (SlotsEngine::IconFactory), (), (), ())
};

}  // namespace Features
