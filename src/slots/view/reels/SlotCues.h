#pragma once

#include <cstdint>

#include "engine/objects/Component.h"
#include "engine/reflect/CallList.h"

namespace SlotsEngine {

/// Lets a machine's scenery, such as its lights and banners, follow the spin. Outside a slot it does nothing.
class SlotCues final : public Engine::Component {
public:
    /// The reels start, also for a respin.
    Engine::CallList Spin;
    Engine::CallList Respin;
    /// A window stands, after a landing or a cascade.
    Engine::CallList Landed;
    /// The shown win has grown.
    Engine::CallList Won;

private:
    void OnStart() override;
    void OnUpdate() override;

    void FollowSlot();
    void OnWinChanged(int64_t win);

    bool followsSlot_ = false;

    BOOST_DESCRIBE_CLASS(SlotCues, (Engine::Component), (Spin, Respin, Landed, Won), (), ())
};

}  // namespace SlotsEngine
