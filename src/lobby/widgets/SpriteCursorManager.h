#pragma once

#include "engine/base/Ref.h"

namespace View {

/// The service that knows which cursor suits what the pointer is over.
class SpriteCursorManager : public Engine::Tracked {
public:
    enum class CursorType { Default, Pointer };

    SpriteCursorManager();

    CursorType CurrentCursor() const { return currentCursor_; }

    void OnHoverOver() { currentCursor_ = CursorType::Pointer; }
    void OnHoverOut() { currentCursor_ = CursorType::Default; }

private:
    void FollowPointer();

    CursorType currentCursor_ = CursorType::Default;
};

}  // namespace View
