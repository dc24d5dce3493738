/*
 * Builds a lattice with equally many points along both axes of the safe area, and keeps a registry
 * of the items standing on it. OnStart and WatchResolution zero cellsNumber_ to force a build
 * through RequestRebuild; CreatePoints then refills the points, moves the registered items and
 * calls on the features and bonus items. An item leaves the registry through its DestroyedEvent,
 * which Vacate answers.
 */
#include "lobby/layout/GridSystem.h"

#include <utility>

#include "core/GameCore.h"
#include "engine/draw/Screen.h"
#include "engine/reflect/Instantiate.h"
#include "features/framework/FeaturesCollection.h"
#include "lobby/layout/ViewSize.h"
#include "lobby/tools/Gizmos.h"
#include "util/geometry/CameraExtentions.h"

namespace View {

using namespace Engine;
using Core::Position32;

void GridSystem::GridItem::OnDestroy() {
    std::exchange(DestroyedEvent, {}).Raise(Point);
}

Vec2 GridSystem::Item(int x, int y) const {
    // With 30 cells, (2, 3) is index 32, and (1, 31) is index 30, the same as (2, 1). The 64-bit
    // product keeps extreme coordinates from overflowing before the range check.
    const int64_t index = (int64_t{x} - 1) * CellsNumber + y - 1;
    return index >= 0 && index < std::ssize(points_) ? points_[index] : Vec2(0);
}

void GridSystem::MoveItem(Position32 point, const Ref<GridItem>& item) const {
    if (const auto place = PlaceOf(point)) item->Object().SetPosition(*place);
}

void GridSystem::RequestRebuild() {
    // The new number is stored at once, so repeated calls in a frame start one build.
    if (std::exchange(cellsNumber_, CellsNumber) != CellsNumber) StartRoutine(CreatePoints());
}

void GridSystem::OnStart() {
    ShowGizmos = false;
    cellsNumber_ = 0;
    RequestRebuild();
}

void GridSystem::OnUpdate() {
    if (watch_.IsDue(UpdateInterval)) WatchResolution();
    if (ShowGizmos) DrawGizmos();
}

void GridSystem::OnDestroy() {
    // The map is emptied first: destroying an item raises the event that makes Vacate erase from
    // lobbyItems_, which would otherwise upset this loop.
    for (const auto& [point, item] : std::exchange(lobbyItems_, {})) {
        if (item) item->Object().DestroyNow();
    }
}

void GridSystem::WatchResolution() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Having no points also counts as due, so a build that found no camera is tried again at a
    // later check.
    if (!points_.empty() && !HasResized(*camera, resolution_)) return;
    cellsNumber_ = 0;
    RequestRebuild();
}

Routine GridSystem::CreatePoints() {
    co_await EndOfFrame();
    const Ref<Camera> camera = Camera::Main();
    if (!camera) co_return;

    const Rect safeBounds = Core::CameraExtentions::safeArea(*camera);
    const auto gaps = static_cast<float>(CellsNumber + 1);
    resolution_ = camera->PixelSize();
    cellSize_ = static_cast<int>(Screen::SafeArea().Size().x / gaps);
    pointSize_ = camera->OrthographicSize() / safeBounds.Size().x * BasePointSize;

    // One gap more than there are points keeps the outer ones a full step inside the edges: a
    // width of 31 with 30 cells puts columns at 1 to 30.
    const Vec2 step = safeBounds.Size() / gaps;
    points_.clear();
    for (int x = 1; x <= CellsNumber; ++x) {
        for (int y = 1; y <= CellsNumber; ++y) points_.push_back(safeBounds.Min + Vec2(x, y) * step);
    }

    // Has to follow the refill of points_, from which MoveItem takes the new positions.
    for (const auto& [point, item] : lobbyItems_) {
        if (item) MoveItem(point, item);
    }
    PlaceFeatureButtons();
}

void GridSystem::PlaceFeatureButtons() {
    if (!Core::GameCore::Active()) return;
    Core::Game().Features->InLobbyActions(*this);
    Core::Game().BonusItems->InLobbyActions(*this);
}

std::optional<Vec3> GridSystem::PlaceOf(Position32 point) const {
    const Vec2 position = Item(point.x, point.y);
    if (point == Position32::zero || position == Vec2(0)) return std::nullopt;
    return Vec3(position, ZOrder);
}

Ref<GridSystem::GridItem> GridSystem::Occupy(Position32 point, const Ref<GridItem>& source) {
    const auto place = PlaceOf(point);
    if (!place) return nullptr;
    // An occupied point gives back its present item and leaves the source unused, so features can
    // ask again after every build without piling up copies.
    if (HasItem(point)) return lobbyItems_.at(point);

    const Ref<GridItem> item = Instantiate(source);
    item->Object().SetPosition(*place);
    item->Point = point;
    item->DestroyedEvent.Add(Bind(this, &GridSystem::Vacate));
    lobbyItems_[point] = item;
    return item;
}

void GridSystem::DrawGizmos() const {
    constexpr size_t kMostMarkers = 10'000;
    for (size_t i = 0; i < std::min(points_.size(), kMostMarkers); ++i) Gizmos::WireCircle(points_[i], pointSize_);
}

}  // namespace View
