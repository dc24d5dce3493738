#pragma once

#include "engine/objects/Component.h"

namespace View {

/// An effect that can be replayed by name, for trying it out.
class BaseEffects : public Engine::Component {
public:
    virtual void PlayInEditor() {}
    void ContextMenu_Play() { PlayInEditor(); }

private:
    BOOST_DESCRIBE_CLASS(BaseEffects, (Engine::Component), (ContextMenu_Play), (), ())
};

}  // namespace View
