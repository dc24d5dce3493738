#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/draw/DrawList.h"
#include "engine/draw/Sdl.h"

namespace Engine {

/// Puts draw lists on a window with the graphics card, and owns the textures for that.
class Painter {
public:
    /// Throws when the system has no OpenGL.
    Painter(SDL_Window& window, bool waitsForDisplay);

    glm::ivec2 PixelSize() const;

    /// Makes the textures that the images lack, decoding on all cores.
    void Prepare(std::span<const Image* const> images);

    void Present(const DrawList& list);
    Bitmap Capture(const DrawList& list, glm::ivec2 size);

private:
    struct Textures {
        std::weak_ptr<const Image> Source;
        int Revision = 0;
        std::vector<Sdl::Owned<SDL_Texture>> Levels;  ///< none if the image could not be decoded
    };

    void Paint(const DrawList& list);
    bool IsCurrent(const Image& image) const;
    Sdl::Owned<SDL_Texture> Upload(const Bitmap& bitmap);

    Sdl::Owned<SDL_Renderer> renderer_;
    std::unordered_map<const Image*, Textures> textures_;
};

}  // namespace Engine
