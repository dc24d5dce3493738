#pragma once

#include "slots/view/reels/motion/BaseMoveController.h"

namespace SlotsEngine {

/// A reel whose passing icons are those of its strip, which runs upwards on the screen.
class RealReelsMoveController : public BaseMoveController {
public:
    Ref<IReelIcon> GetNextRandomIcon() override;

    /// How many equal icons lead the moving column; 0 unless there are at least two.
    int GetComboLenth() const;

protected:
    /// The strip's next entry, or filler when there is no strip.
    virtual int GetNextRandomIconId();
    /// Filler, whatever the strip says.
    virtual int GetNotRealIconId();
    Ref<IReelIcon> GetNotRealIcon() { return CreateIcon(GetNotRealIconId()); }
    /// Lets a subclass show a passing icon as another.
    virtual int PostProcessIconId(int iconId) { return iconId; }

    /// Where the strip is read next. At 0 or less a random place is chosen.
    void SetReelMapPos(int position) { reelMapPos_ = position; }

private:
    int reelMapPos_ = -1;

    BOOST_DESCRIBE_CLASS(RealReelsMoveController, (BaseMoveController), (), (), ())
};

}  // namespace SlotsEngine
