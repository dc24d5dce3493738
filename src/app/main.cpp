/*
 * Runs the game from start to exit: builds the application on the user's data directory, drives
 * its runtime in the window loop, and turns a standard exception into a log entry, an error
 * message and a failing exit code.
 */
#include <cstdlib>
#include <exception>

#include "app/Application.h"
#include "engine/base/Log.h"
#include "engine/device/DataDirectory.h"
#include "engine/window/MessageBox.h"
#include "engine/window/WindowLoop.h"

int main() {
    constexpr const char* kTitle = "Orbireel";
    try {
        App::Application application({.DataDir = Engine::DataDirectory::OfUser(kTitle)});
        Engine::WindowLoop(application.Runtime(), kTitle).Run();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        Engine::Log::Error("{}", error.what());
        Engine::ShowErrorWithoutTerminal(kTitle, error.what());
        return EXIT_FAILURE;
    }
}
