#include "engine/window/MessageBox.h"

#include <cstdlib>

#include <SDL.h>
#include <unistd.h>

namespace Engine {

void ShowErrorWithoutTerminal(const std::string& title, const std::string& message) {
    // A script on a bare display has no terminal either, but nobody would dismiss the box.
    if (::isatty(STDERR_FILENO) || !std::getenv("XDG_CURRENT_DESKTOP")) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

}  // namespace Engine
