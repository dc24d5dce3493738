#pragma once

#include <vector>

#include "engine/draw/DrawList.h"

namespace Engine {

/// Decides which built frames are painted and shown. A picture that the display shows already is not painted again,
/// and once the player has left the game alone for a while a moving one is painted every other update. A game at rest
/// so leaves the processor, and a laptop's battery, alone; a touch brings back every frame at once.
class PresentGate {
public:
    static constexpr double kRestAfter = 5;            ///< seconds without input
    static constexpr double kRestPeriod = 1.0 / 30;    ///< seconds between pictures at rest
    static constexpr double kUpdatePeriod = 1.0 / 60;  ///< seconds between updates

    /// Whether to show `frame`, built at `now` (seconds on any steady clock). A frame that is let through is taken
    /// to be on the display from then on.
    bool Admit(const DrawList& frame, double now, double secondsSinceInput);

    /// The next frame is shown whatever it holds, as after the window was uncovered or took another size.
    void Forget() { hasShown_ = false; }

private:
    struct ShownBatch {
        DrawList::Batch Batch;
        int Revision = 0;
    };

    bool IsShown(const DrawList& frame) const;
    void Remember(const DrawList& frame, double now);

    bool hasShown_ = false;
    double shownAt_ = 0;
    Color background_;
    std::vector<ShownBatch> batches_;
    std::vector<Vertex> vertices_;
};

}  // namespace Engine
