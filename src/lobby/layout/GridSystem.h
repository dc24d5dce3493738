#pragma once

#include <optional>
#include <unordered_map>
#include <vector>

#include "core/timers/PeriodicCheck.h"
#include "engine/base/Event.h"
#include "engine/objects/Component.h"
#include "util/geometry/Position32.h"

namespace View {

/// A lattice over the screen's safe area, on which the features place their lobby buttons. It follows the window's
/// size, and asks the features for their buttons after every build.
///
/// Columns count from 1 at the left and rows from 1 at the bottom; the point (0, 0, 0) means "no place".
class GridSystem final : public Engine::Component {
public:
    static constexpr float ZOrder = -10;

    /// The base of whatever stands on the grid. A subclass that overrides `OnDestroy` calls this one's too.
    class GridItem : public Engine::Component {
    public:
        Core::Position32 Point;
        Event<Core::Position32> DestroyedEvent;

    protected:
        void OnDestroy() override;

    private:
        BOOST_DESCRIBE_CLASS(GridItem, (Engine::Component), (), (), ())
    };

    /// The world position of a point; (0, 0) off the lattice. A row past the last runs on into the next column.
    Engine::Vec2 Item(int x, int y) const;
    bool HasItem(Core::Position32 point) const { return lobbyItems_.contains(point); }

    /// The item at the point, copied from `source` if the point is free. Empty when the point is off the lattice or
    /// holds something that is no `T`.
    template <std::derived_from<GridItem> T>
    Ref<T> AddItem(Core::Position32 point, const Ref<T>& source) {
        return Occupy(point, source).template As<T>();
    }
    /// Puts the item at the point's position without registering it there.
    void MoveItem(Core::Position32 point, const Ref<GridItem>& item) const;

    /// Builds the lattice anew at the end of the frame if `CellsNumber` has changed.
    void RequestRebuild();
    /// The safe area's width over the number of gaps, in whole pixels.
    int CellSize() const { return cellSize_; }

    int CellsNumber = 30;      // points along each axis
    float UpdateInterval = 1;  // seconds between two looks at the window's size
    bool ShowGizmos = false;   // marks the points; a scene always starts without
    float BasePointSize = 20;

private:
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

    void WatchResolution();
    Routine CreatePoints();
    void PlaceFeatureButtons();
    std::optional<Engine::Vec3> PlaceOf(Core::Position32 point) const;
    Ref<GridItem> Occupy(Core::Position32 point, const Ref<GridItem>& source);
    void Vacate(Core::Position32 point) { lobbyItems_.erase(point); }
    void DrawGizmos() const;

    std::unordered_map<Core::Position32, Ref<GridItem>> lobbyItems_;
    std::vector<Engine::Vec2> points_;  // column by column
    int cellsNumber_ = 0;               // as last requested; 0 when a build is due
    int cellSize_ = 0;
    float pointSize_ = 20;
    Engine::Vec2 resolution_{0};
    Core::PeriodicCheck watch_;

    BOOST_DESCRIBE_CLASS(GridSystem, (Engine::Component), (CellsNumber, UpdateInterval, ShowGizmos, BasePointSize), (),
                         ())
};

}  // namespace View
