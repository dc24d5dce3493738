#pragma once

#include <memory>
#include <stdexcept>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

/// Ownership and error checks for SDL's objects. For the engine's source files only.
namespace Engine::Sdl {

struct Deleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
    void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
    void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
    void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
};

template <class T>
using Owned = std::unique_ptr<T, Deleter>;

[[noreturn]] inline void Fail(std::string_view action) {
    throw std::runtime_error(fmt::format("Cannot {}: {}", action, SDL_GetError()));
}

/// Throws when the call that was to do `action` returned an error code.
inline void Check(int result, std::string_view action) {
    if (result < 0) Fail(action);
}

/// Takes over what a call made, or throws when it made nothing.
template <class T>
Owned<T> Own(T* made, std::string_view action) {
    if (!made) Fail(action);
    return Owned<T>(made);
}

/// Held to the end of a thread that SDL did not start: SDL keeps the text of a failure for each thread, and gives it
/// back by itself only for its own threads.
struct ThreadState {
    ThreadState() = default;
    ThreadState(const ThreadState&) = delete;
    ThreadState& operator=(const ThreadState&) = delete;
    ~ThreadState() { SDL_TLSCleanup(); }
};

}  // namespace Engine::Sdl
