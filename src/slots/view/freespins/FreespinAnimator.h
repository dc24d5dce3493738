#pragma once

#include "core/animation/AbstractGameAnimator.h"

namespace SlotsEngine {

BOOST_DEFINE_ENUM_CLASS(FSAnimationTypes, FS_Start, FS_End)

using FSAnimationItem = Core::BaseGameAnimationItem<FSAnimationTypes>;

/// Plays the overlays that open and close a free-spin series.
class FreespinAnimator final : public Core::AbstractGameAnimator<FSAnimationItem, FSAnimationTypes> {
    BOOST_DESCRIBE_CLASS(FreespinAnimator, (AbstractGameAnimator), (), (), ())
};

}  // namespace SlotsEngine
