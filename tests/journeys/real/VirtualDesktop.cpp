/*
 * Runs Xvfb for a test, so that the test can look at its screen and work its pointer. The
 * constructor starts the server, then waits until the log names the display, which Variable()
 * hands to other programs. Pictures come from the framebuffer file in the temporary directory, and
 * clicks and drags go through Point() to xdotool.
 */
#include "journeys/real/VirtualDesktop.h"

#include <csignal>
#include <regex>
#include <thread>

#include <fmt/format.h>

#include "engine/device/Files.h"

namespace Testing {

// Without -noreset the server would refuse connections for a moment each time that the game has gone.
VirtualDesktop::VirtualDesktop(glm::ivec2 size)
    : size_(size),
      server_({"Xvfb", "-displayfd", "1", "-noreset", "-nocursor", "-screen", "0",
               fmt::format("{}x{}x24", size.x, size.y), "-fbdir", directory_.Path()},
              directory_.Path() / "server.log") {
    // The newline after the digits has to be there, or a number still being written could be cut
    // short: a log of "1" does not match yet, while "12" and a newline give DISPLAY=:12.
    const std::regex displayNumber("(?:^|\n)([0-9]+)\n");
    while (variable_.empty()) {
        const std::string log = Engine::ReadFile(directory_.Path() / "server.log");
        if (server_.HasEnded()) throw std::runtime_error("Xvfb did not start: " + log);
        if (std::smatch found; std::regex_search(log, found, displayNumber)) variable_ = "DISPLAY=:" + found.str(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

VirtualDesktop::~VirtualDesktop() {
    server_.Signal(SIGTERM);  // so that it removes its socket
    server_.Wait();
}

Engine::Bitmap VirtualDesktop::Picture() const {
    // The file ends with the pixels, four bytes each, blue first.
    const std::string file = Engine::ReadFile(directory_.Path() / "Xvfb_screen0");
    Engine::Bitmap picture(size_.x, size_.y);
    // Counting back from the end skips the header unread: at 640x480 the pixels are the last
    // 1,228,800 bytes.
    const char* bytes = file.data() + file.size() - 4 * picture.Pixels.size();
    for (Engine::Pixel& pixel : picture.Pixels) {
        pixel = {uint8_t(bytes[2]), uint8_t(bytes[1]), uint8_t(bytes[0]), 255};
        bytes += 4;
    }
    return picture;
}

void VirtualDesktop::Click(glm::ivec2 position) const {
    Point({"mousemove", std::to_string(position.x), std::to_string(position.y), "mousedown", "1", "mouseup", "1",
           "mousemove", "0", "0"});
}

void VirtualDesktop::Drag(glm::ivec2 from, glm::ivec2 to) const {
    constexpr int kSteps = 10;  // a frame or more apart, as a hand moves
    std::vector<std::string> moves = {"mousemove", std::to_string(from.x), std::to_string(from.y), "mousedown", "1"};
    for (int step = 1; step <= kSteps; ++step) {
        // Multiplying before dividing makes the last step land exactly: over 25 pixels step 1 adds
        // 2 and step 10 adds 25, where 25 / 10 * 10 would stop at 20.
        const glm::ivec2 at = from + (to - from) * step / kSteps;
        moves.insert(moves.end(), {"sleep", "0.03", "mousemove", std::to_string(at.x), std::to_string(at.y)});
    }
    moves.insert(moves.end(), {"sleep", "0.1", "mouseup", "1", "mousemove", "0", "0"});
    Point(moves);
}

void VirtualDesktop::Point(const std::vector<std::string>& commands) const {
    const std::filesystem::path log = directory_.Path() / "pointer.log";
    std::vector<std::string> arguments = {variable_, "xdotool"};
    arguments.insert(arguments.end(), commands.begin(), commands.end());
    Process pointer(arguments, log);
    // Waiting here means that the pointer has done its work by the time Click() or Drag() returns.
    if (pointer.Wait() != 0) throw std::runtime_error("xdotool failed: " + Engine::ReadFile(log));
}

}  // namespace Testing
