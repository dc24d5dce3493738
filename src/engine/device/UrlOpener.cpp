/*
 * Lets a link through only if it begins with one of three schemes and holds no control character,
 * then records it or hands it to SDL. The check comes before the mode is looked at, so a recorded
 * link has passed the same test as a launched one.
 */
#include "engine/device/UrlOpener.h"

#include <algorithm>
#include <array>
#include <cctype>

#include <SDL.h>

#include "engine/base/Log.h"

namespace Engine {

namespace {

constexpr std::array<std::string_view, 3> kSchemes{"http://", "https://", "mailto:"};

bool IsSafe(const std::string& url) {
    const auto hasScheme = [&](std::string_view scheme) {
        return SDL_strncasecmp(url.c_str(), scheme.data(), scheme.size()) == 0;
    };
    return std::ranges::any_of(kSchemes, hasScheme) &&
           std::ranges::none_of(url, [](unsigned char c) { return std::iscntrl(c); });
}

}  // namespace

bool UrlOpener::Open(std::string_view url) {
    const std::string link(url);
    if (!IsSafe(link)) {
        Log::Warning("Refused to open {:?}: not a web or mail link", link);
        return false;
    }
    if (HasNoOpener) {
        Log::Warning("Cannot open {}: there is nothing to open it with", link);
        return false;
    }
    if (mode_ == Mode::Record) {
        recorded_.push_back(link);
        return true;
    }
    // The link goes to the desktop's opener as one argument; no shell sees it.
    if (SDL_OpenURL(link.c_str()) == 0) return true;
    Log::Warning("Cannot open {}: {}", link, SDL_GetError());
    return false;
}

}  // namespace Engine
