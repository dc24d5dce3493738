/*
 * Lays out the planets of the lobby map and the sky behind them. RenderPlanets places pooled views
 * by priority and gives them their states; the PlanetChanged event starts a routine that flies the
 * path's target from the previous planet to the active one, using the priority, ids and views that
 * RenderPlanets last left. OnStart builds the sheets and the fog once, while OnUpdate replaces
 * meteors and stars as they end.
 */
#include "lobby/map/MapAnchorController.h"

#include <algorithm>

#include "core/GameCore.h"
#include "core/events/AppEvents.h"
#include "core/events/EventManager.h"
#include "engine/base/Random.h"
#include "engine/draw/Screen.h"
#include "engine/motion/Particles.h"
#include "engine/reflect/Instantiate.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollArea.h"
#include "features/missions/MissionsManager.h"
#include "lobby/ClickSound.h"
#include "lobby/map/PathController.h"
#include "lobby/map/PlanetView.h"
#include "server/account/UserController.h"

namespace View {

using namespace Engine;
using Core::Game;
using Core::PlanetConfig;

namespace {

// Map coordinates, in design pixels.
constexpr float kContentLength = 3500;
constexpr float kFirstPlanetX = 200;
constexpr float kPlanetSpacing = 1000;
constexpr float kLowRowY = 520;
constexpr float kHighRowY = 900;

// Where the sky's effects expect `BackHolder`, in the world, before any scrolling.
constexpr Vec2 kBackOrigin{1500, 600};
constexpr float kMeteorsPadding = 100;

// Even priorities stand high and odd ones low, so neighbours alternate and the route zigzags.
bool IsInHighRow(int priority) {
    return priority % 2 == 0;
}

PlanetView::State StateOf(int priority, int activePriority) {
    using enum PlanetView::State;
    // With planet 3 active, 1 and 2 are complete and 4 is locked.
    if (priority == activePriority) return Active;
    return priority < activePriority ? Complete : Locked;
}

/// Degrees. It heads into the screen from near an edge, and never falls straight down.
int MeteorAngle(float x, float screenWidth) {
    if (x < 200) return Random::Range(-60, -35);
    if (x > screenWidth - 300) return Random::Range(-120, -145);
    const int angle = Random::Range(-45, -135);
    // An angle within 9 degrees of straight down is drawn again from a slanted range, so -90 is
    // never returned.
    return angle >= -99 && angle <= -81 ? Random::Range(-100, -135) : angle;
}

/// Whether a new effect is due: there is none, or it has ended, and then it is destroyed.
bool IsOver(const Ref<Particles>& effect) {
    // The caller must store a new effect at once when this returns true, or the destroyed one
    // would be asked again.
    if (effect && !effect->HasEnded()) return false;
    if (effect) effect->Object().Destroy();
    return true;
}

}  // namespace

void MapAnchorController::RenderPlanets(std::span<const PlanetConfig> planets, bool scrollIntoView) {
    const auto active = std::ranges::find(planets, Game().User->CurrentPlanet(), &PlanetConfig::Id);
    // 0 when the player's planet is not in the list: planets numbered from 1 are then all locked,
    // and there is no flight to animate.
    activePlanetPriority_ = active != planets.end() ? active->Priority : 0;
    if (scrollIntoView) ScrollToMapX(GetPlanetPosition(activePlanetPriority_, 0.5f).x);

    // Planets that have left the list are hidden but stay in the pool under their ids. The
    // exchange also empties planets_, which the loop below fills again in the list's order.
    for (const std::string& id : std::exchange(planets_, {})) {
        if (std::ranges::count(planets, id, &PlanetConfig::Id) == 0) planetsPool_.at(id)->Object().SetActive(false);
    }
    for (const PlanetConfig& planet : planets) {
        // The list of ids is empty just for the first planet, as each pass adds one.
        PlanetView& view = ViewOf(planet, planets_.empty());
        const Vec3 position = GetPlanetPosition(planet.Priority);
        view.SetPosition(position.x, position.y, position.z);
        view.SetRouteRising(IsInHighRow(planet.Priority));
        view.Init(planet.Icon, StateOf(planet.Priority, activePlanetPriority_), planet.Height, planet.Width);
        planets_.push_back(planet.Id);
    }
}

Vec3 MapAnchorController::GetPlanetPosition(int priority, float shift) {
    // Priority 1 stands at x 200 in the low row and priority 2 at 1200 in the high one; a shift of
    // 0.5 adds 500, halfway to the next planet.
    return {(static_cast<float>(priority - 1) + shift) * kPlanetSpacing + kFirstPlanetX,
            IsInHighRow(priority) ? kHighRowY : kLowRowY, 0};
}

ScrollArea& MapAnchorController::ScrollArea() {
    // Looked up on first use, so RenderPlanets does not depend on OnStart having run. It needs a
    // ScrollArea among the parents.
    if (!scrollArea_) {
        scrollArea_ = Object().FindInParents<Engine::ScrollArea>();
        scrollArea_->ContentLength = kContentLength;
    }
    return *scrollArea_;
}

void MapAnchorController::SetViewScroll(float scrollPixels) {
    Engine::ScrollArea& area = ScrollArea();
    // The area takes a share of its content's length: 700 pixels of 3500 are 0.2.
    area.SetValue(scrollPixels / area.ContentLength);
}

void MapAnchorController::AnimatePlanet() {
    StartRoutine(AnimateChangeActivePlanet());
}

void MapAnchorController::ShowMissions() {
    SlotsEngine::Missions::MissionsManager::ShowMissionsPopup(false);
}

void MapAnchorController::OnStart() {
    // Without these four there is no map at all: initialized_ stays unset, which also keeps
    // OnUpdate from making effects.
    if (!BackPlaceholder || !BackTemplate || !MapPlaceholder || !MeteoritTemplate) return;
    initialized_ = true;
    CreateSheets();
    CreateFog();

    // Without a game or a user the sky is still drawn, but no planets.
    if (!Core::GameCore::Active() || !Game().User) return;
    Core::Events().AddListener(Core::AppEvents::PlanetChanged, Bind(this, &MapAnchorController::AnimatePlanet));
    RenderPlanets(Game().MissionsManager->Planets, true);
}

void MapAnchorController::OnUpdate() {
    if (!initialized_) return;
    if (IsOver(meteorParticle_)) CreateMeteor();
    if (StarParticlesTemplate && IsOver(starParticle_)) CreateStars();
}

PlanetView& MapAnchorController::ViewOf(const PlanetConfig& planet, bool isFirst) {
    Ref<PlanetView>& view = planetsPool_[planet.Id];
    if (view) return *view;

    // Names and handlers are set once, on creation; doing it for a pooled view would add the
    // handlers again at every render.
    view = Instantiate(Template, PlanetsHolder);
    view->Object().SetName(planet.Name);
    view->ParentPosition = ScrollArea().Object().Position();
    view->Button->OnDown.Add(&PlayClickSound);
    view->OnClick().Add(Bind(this, &MapAnchorController::ShowMissions));
    // Added to the present position, and so applied on creation only, or the buttons would drift
    // further with each render.
    if (isFirst) view->ButtonsParent->SetLocalPosition(view->ButtonsParent->LocalPosition() + FirstPlanetShift);
    return *view;
}

void MapAnchorController::ScrollToMapX(float x) {
    // Map positions are relative to the scroll area: x 1200 with the area at 500 scrolls by 700
    // pixels.
    SetViewScroll(x - ScrollArea().Object().Position().x);
}

void MapAnchorController::CreateSheets() {
    // Measured before the placeholder is destroyed below, since its width sets the distance
    // between the sheets.
    const float spacing = BackPlaceholder->WorldBounds().Size().x + Shift;
    for (int i = 0; i < ItemsNumber; ++i) AddToSky(BackTemplate, Vec3(spacing * static_cast<float>(i), 0, i));
    BackPlaceholder->Object().Destroy();
}

void MapAnchorController::CreateFog() {
    if (!FogTemplate) return;
    constexpr float kDrop = 620;
    const Vec2 middle = Screen::Size() / 2.f;
    for (const float offset : {-2000.f, 5500.f}) {
        AddToSky(FogTemplate, {middle.x - Object().LocalPosition().x + offset, middle.y - kDrop, 0});
    }
}

// Meteors and stars take the map's own movement off their place, and so appear in view wherever it has scrolled.
void MapAnchorController::CreateMeteor() {
    const Vec2 screen = Screen::Size();
    const float x = Random::Range(kMeteorsPadding, screen.x - kMeteorsPadding);
    const int angle = MeteorAngle(x, screen.x);
    const float y = Random::Range(screen.y / 2, screen.y - kMeteorsPadding);
    // With the map moved to -800, a meteor meant for screen x 600 gets 600 + 800 - 1500 = -100
    // inside BackHolder.
    meteorParticle_ = AddToSky(MeteoritTemplate, {x - Object().LocalPosition().x - kBackOrigin.x, y, 0});
    meteorParticle_->Object().SetLocalAngle(static_cast<float>(angle));
}

void MapAnchorController::CreateStars() {
    const Vec2 middle = Screen::Size() / 2.f - kBackOrigin;
    starParticle_ = AddToSky(StarParticlesTemplate, {middle.x - Object().LocalPosition().x, middle.y, 0});
}

template <class T>
Ref<T> MapAnchorController::AddToSky(const Ref<T>& source, Vec3 position) {
    // The copy is positioned as the holder's last child, so nothing else may be added to
    // BackHolder between these two lines.
    const Ref<T> copy = Instantiate(source, BackHolder);
    BackHolder->Child(BackHolder->ChildCount() - 1).SetLocalPosition(position);
    return copy;
}

Routine MapAnchorController::AnimateChangeActivePlanet() {
    // Cleared even when nothing is animated, as for the first planet, which has no predecessor to
    // leave.
    Game().MissionsManager->PlanetChanged = false;
    if (activePlanetPriority_ < 2) co_return;

    ScrollToMapX(GetPlanetPosition(activePlanetPriority_).x);
    // Priority 3 takes the entries 1 and 2, so the planets must be listed by priority, from 1 and
    // without gaps.
    const Ref<PlanetView> planetToHide = planetsPool_.at(planets_.at(activePlanetPriority_ - 2));
    const Ref<PlanetView> planetToShow = planetsPool_.at(planets_.at(activePlanetPriority_ - 1));

    // Comes before the first wait, so that the new planet is already prepared while the old one
    // finishes.
    planetToShow->AwaitShip();
    co_await planetToHide->AnimateDone();
    co_await EndOfFrame();
    ScrollArea().SetValue(ScrollArea().Value());  // stops a fling: the ship's way is fixed in the world
    // The positions are read only now, because scrolling during the waits above moves the planets
    // in the world.
    co_await AnimatePath(planetToHide->Object().Position(), planetToShow->Object().Position());
    co_await planetToShow->AnimateEnable();
}

// A loop: out past the new planet, back, and round again towards its row.
Routine MapAnchorController::AnimatePath(Vec3 from, Vec3 to) {
    // The first turn leans away from the new row. From (200, 520) to (1200, 900) up is -1, and the
    // points between are (1200, 420), (1200, 720), (400, 620) and (500, 1020).
    const float up = IsInHighRow(activePlanetPriority_) ? -1 : 1;
    PathController->PathPoints = {
        from,
        {to.x, from.y + 100 * up, from.z},
        {to.x, from.y - 200 * up, from.z},
        from + Vec3(200, -100 * up, 0),
        from + Vec3(300, -500 * up, 0),
        to,
    };
    // Put back to the start before the path is shown, or the target would appear where the
    // previous flight left it.
    PathController->Target->SetPosition(from);
    PathController->Target->SetLocalRotation(Vec3(0));

    PathController->Object().SetActive(true);
    co_await PathController->Fly();
    PathController->Object().SetActive(false);
}

}  // namespace View
