#pragma once

#include "engine/text/Text.h"
#include "slots/view/icons/BaseReelIcon.h"

namespace SlotsEngine {

/// An icon with a label, such as a prize.
class IconWithText final : public BaseReelIcon {
public:
    void SetText(std::string text) { IconText->SetText(std::move(text)); }

    Ref<Engine::Text> IconText;

private:
    BOOST_DESCRIBE_CLASS(IconWithText, (BaseReelIcon), (IconText), (), ())
};

}  // namespace SlotsEngine
