#pragma once

#include <map>

#include "core/events/AppEvents.h"
#include "engine/text/Text.h"
#include "support/SlotFixture.h"

namespace Testing {

/// Plays the machine of the template Fixture/Machine: three lines, at 1,000 coins each unless the bet is changed.
class FixtureMachine : public SlotFixture {
protected:
    static constexpr int64_t kBet = 3000;
    static constexpr int64_t kLineWin = 3000;  // of `kLine`

    const ReelMatrix kLoss = LosingWindow();
    const ReelMatrix kLine = Rows({{1, 1, 1, 5, 3}, {2, 5, 3, 6, 1}, {3, 6, 2, 4, 2}});
    // Each of these has that line too.
    const ReelMatrix kFreespins = Rows({{1, 1, 1, 5, 110}, {2, 5, 3, 6, 110}, {3, 6, 2, 4, 110}});
    const ReelMatrix kBonus = Rows({{1, 1, 1, 101, 3}, {2, 5, 3, 101, 1}, {3, 6, 2, 101, 2}});
    const ReelMatrix kBonusAndFreespins = Rows({{1, 1, 1, 101, 110}, {2, 5, 3, 101, 110}, {3, 6, 2, 101, 110}});

    void Open(const char* patch = "{}", const std::string& slotId = "Fixture") {
        AddFixtureMachine(Json::parse(patch), slotId);
        OpenSlot(slotId);
    }

    void StartSpin(const Windows& windows) {
        ForceReels(windows);
        TapSpin();
    }

    /// Counts an event without an argument, for the rest of this login.
    const int& Count(Core::AppEvents event) {
        Core::Events().AddListener(event, Unowned([this, event] { ++counts_[event]; }));
        return counts_[event];
    }

    static std::string TextOf(std::string_view name) {
        return Engine::FindObject(name)->Find<Engine::Text>()->Content();
    }

private:
    std::map<Core::AppEvents, int> counts_;
};

}  // namespace Testing
