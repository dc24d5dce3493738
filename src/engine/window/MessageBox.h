#pragma once

#include <string>

namespace Engine {

/// Shows `message` in a box, and waits until it is dismissed, if the game was started from a desktop with no terminal
/// to read the log in. It needs no run and no window.
void ShowErrorWithoutTerminal(const std::string& title, const std::string& message);

}  // namespace Engine
