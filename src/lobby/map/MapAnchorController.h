#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "server/account/PlanetConfig.h"

namespace Engine {
class Particles;
class Renderer;
class ScrollArea;
}  // namespace Engine

namespace View {

class PathController;
class PlanetView;

/// The lobby's map. It lays out the planets, scrolls to the active one, keeps the sky behind them alive, and shows the
/// flight to a new planet. It stands somewhere below a scroll area.
///
/// The planets must come in the order of their priorities, which count from 1.
class MapAnchorController final : public Engine::Component {
public:
    /// A planet that has left the list is hidden, and kept in case it returns.
    void RenderPlanets(std::span<const Core::PlanetConfig> planets, bool scrollIntoView);
    /// In map coordinates; `shift` moves it along the map, in planets.
    static Engine::Vec3 GetPlanetPosition(int priority, float shift = 0);
    /// 0 when the player's planet is not on the map.
    int ActivePlanetPriority() const { return activePlanetPriority_; }

    Engine::ScrollArea& ScrollArea();
    /// Scrolls by the share that `scrollPixels` is of the map's length.
    void SetViewScroll(float scrollPixels);

    /// The old planet is ticked off, the ship flies on, and the new planet opens.
    void AnimatePlanet();
    /// Opens the active planet's missions.
    void ShowMissions();

    Ref<PlanetView> Template;
    Ref<SceneObject> PlanetsHolder;
    /// Of the first planet's button and panels.
    Engine::Vec3 FirstPlanetShift{230, 70, 0};
    /// Its object is active only while the ship flies.
    Ref<View::PathController> PathController;
    /// Without it, or without the back's placeholder and template or the meteor, the map does not start.
    Ref<SceneObject> MapPlaceholder;

    // The sky, all of it under `BackHolder`.
    Ref<SceneObject> BackHolder;
    /// As wide as one sheet of the background; it is destroyed once the sheets are there.
    Ref<Engine::Renderer> BackPlaceholder;
    Ref<SceneObject> BackTemplate;
    int ItemsNumber = 2;  // sheets
    float Shift = 0;      // the gap between two of them
    Ref<SceneObject> FogTemplate;
    /// These two are made anew whenever the last has ended.
    Ref<Engine::Particles> StarParticlesTemplate;
    Ref<Engine::Particles> MeteoritTemplate;

private:
    void OnStart() override;
    void OnUpdate() override;

    PlanetView& ViewOf(const Core::PlanetConfig& planet, bool isFirst);
    void ScrollToMapX(float x);

    void CreateSheets();
    void CreateFog();
    void CreateMeteor();
    void CreateStars();
    template <class T>
    Ref<T> AddToSky(const Ref<T>& source, Engine::Vec3 position);

    Routine AnimateChangeActivePlanet();
    Routine AnimatePath(Engine::Vec3 from, Engine::Vec3 to);

    std::vector<std::string> planets_;  // the ids on show, in order
    std::map<std::string, Ref<PlanetView>> planetsPool_;
    int activePlanetPriority_ = 0;
    Ref<Engine::ScrollArea> scrollArea_;
    Ref<Engine::Particles> meteorParticle_;
    Ref<Engine::Particles> starParticle_;
    bool initialized_ = false;

    BOOST_DESCRIBE_CLASS(MapAnchorController, (Engine::Component),
                         (Template, PlanetsHolder, FirstPlanetShift, PathController, MapPlaceholder, BackHolder,
                          BackPlaceholder, BackTemplate, ItemsNumber, Shift, FogTemplate, StarParticlesTemplate,
                          MeteoritTemplate, ShowMissions),
                         (), ())
};

}  // namespace View
