#pragma once

#include <memory>
#include <string>

#include "core/timers/PeriodicCheck.h"
#include "engine/objects/Component.h"

namespace Features {

class FeaturesCollection;

/// Drives one collection from the game core's holder: it wakes the timed features every second, passes mission changes
/// on, and ends the features with the login.
class FeaturesJar final : public Engine::Component {
public:
    static constexpr double CheckInterval = 1;  // seconds of game time

    explicit FeaturesJar(std::string holds);

    std::string Holds;  ///< A label.
    std::shared_ptr<Features::FeaturesCollection> FeaturesCollection;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    Core::PeriodicCheck check_;
};

}  // namespace Features
