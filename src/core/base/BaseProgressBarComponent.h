#pragma once

#include "engine/objects/Component.h"

namespace Core {

/// The step bar or meter that a slot's mechanic finds by this class and drives.
class BaseProgressBarComponent : public Engine::Component {
public:
    virtual void SetProgress(int step) = 0;

private:
    BOOST_DESCRIBE_CLASS(BaseProgressBarComponent, (Engine::Component), (), (), ())
};

}  // namespace Core
