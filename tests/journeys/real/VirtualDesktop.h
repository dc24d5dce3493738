#pragma once

#include <string>
#include <vector>

#include "engine/draw/Image.h"
#include "journeys/real/Process.h"
#include "support/engine/TempDirectory.h"

namespace Testing {

/// An X server of the test's own, with no window manager: a picture to look at and a pointer to click with.
/// Positions are pixels from the upper left.
class VirtualDesktop {
public:
    /// Throws when the server does not start.
    explicit VirtualDesktop(glm::ivec2 size);
    ~VirtualDesktop();

    /// "DISPLAY=:N", for a program's environment.
    const std::string& Variable() const { return variable_; }

    Engine::Bitmap Picture() const;
    /// Then takes the pointer to the corner, where it lights up nothing.
    void Click(glm::ivec2 position) const;
    /// Presses at one point, moves in steps to the other and lets go there; then to the corner.
    void Drag(glm::ivec2 from, glm::ivec2 to) const;

private:
    void Point(const std::vector<std::string>& commands) const;

    TempDirectory directory_;
    glm::ivec2 size_;
    Process server_;
    std::string variable_;
};

}  // namespace Testing
