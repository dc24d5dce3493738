#pragma once

#include <memory>

#include "engine/base/Event.h"

struct ImGuiContext;

namespace Engine {

class DrawList;
class Image;

/// The service behind the developer panels: Dear ImGui over the finished picture. Its coordinates are design pixels
/// from the view's upper left. It runs in headless runs too, and follows `Input`, so a test can press its buttons.
class DeveloperGui {
public:
    DeveloperGui();
    ~DeveloperGui();

    /// Raised once a frame, after the late updates. The only place for ImGui calls.
    Event<> OnGui;

    /// The pointer is on a panel, so the widgets beneath should leave it alone.
    bool HasPointer() const;

    void Update();
    void AddTo(DrawList& list) const;

private:
    void TakeInput();

    ImGuiContext* context_;
    std::shared_ptr<const Image> fontImage_;
    bool isShowing_ = false;
};

}  // namespace Engine
