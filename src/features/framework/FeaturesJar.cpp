/*
 * Creates the collection in its constructor and feeds it from the component's life cycle: OnStart
 * subscribes to mission changes, OnUpdate passes the clock on whenever the check is due, and
 * OnDestroy disposes the features.
 */
#include "features/framework/FeaturesJar.h"

#include "core/events/AppEvents.h"
#include "features/framework/FeaturesCollection.h"

namespace Features {

FeaturesJar::FeaturesJar(std::string holds)
    : Holds(std::move(holds)), FeaturesCollection(std::make_shared<Features::FeaturesCollection>()) {}

void FeaturesJar::OnStart() {
    Core::Events().AddListener(Core::AppEvents::MissionChanged,
                               Bind(this, [this](int mission) { FeaturesCollection->OnMissionChange(mission); }));
}

void FeaturesJar::OnUpdate() {
    if (check_.IsDue(CheckInterval)) FeaturesCollection->Update();
}

void FeaturesJar::OnDestroy() {
    FeaturesCollection->OnDestroy();
}

}  // namespace Features
