/*
 * Draws the engine's draw lists through an SDL renderer and keeps a texture for each level of each
 * image they use. `Present` and `Capture` both go through `Paint`, which first has `Prepare` bring
 * the textures up to date and then submits the batches in order. `Prepare` decodes on other
 * threads but uploads on the calling one, which has to be the renderer's. An entry in `textures_`
 * is keyed by the image's address and holds good while the image lives and its revision stays the
 * same.
 */
#include "engine/window/Painter.h"

#include <future>
#include <thread>

#include <dlfcn.h>
#include <link.h>

#include "engine/base/Log.h"

namespace Engine {
namespace {

// The source is added as it is, over what its alpha leaves of the target: half-transparent white,
// stored as 0.5 in every channel, over black gives 0.5. Colours that are not premultiplied would
// come out too bright.
SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                      SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// The graphics driver keeps memory in its globals, which is lost, and reported as leaked, when SDL unloads it. So
/// whatever is loaded now stays for the life of the process.
void KeepDriverLoaded() {
    std::vector<std::string> libraries;
    // The names are copied out first, so that nothing is opened while the loader's list is still
    // being walked.
    dl_iterate_phdr(
        [](dl_phdr_info* library, size_t, void* names) {
            static_cast<std::vector<std::string>*>(names)->emplace_back(library->dlpi_name);
            return 0;
        },
        &libraries);
    // `RTLD_NOLOAD` loads nothing new; it only lets `RTLD_NODELETE` be set on a library that is
    // already in.
    for (const std::string& library : libraries) dlopen(library.c_str(), RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
}

/// On a thread of its own.
std::vector<Bitmap> Decode(const Image* image) {
    const Sdl::ThreadState atEnd;
    return image->Levels();
}

}  // namespace

Painter::Painter(SDL_Window& window, bool waitsForDisplay)
    : renderer_(Sdl::Own(
          SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | (waitsForDisplay ? SDL_RENDERER_PRESENTVSYNC : 0)),
          "start OpenGL")) {
    // Only after the renderer is made, since that is what brings the driver in.
    KeepDriverLoaded();
    Sdl::Check(SDL_SetRenderDrawBlendMode(renderer_.get(), PremultipliedBlend()), "blend premultiplied colours");
}

glm::ivec2 Painter::PixelSize() const {
    glm::ivec2 size{0};
    SDL_GetRendererOutputSize(renderer_.get(), &size.x, &size.y);
    return size;
}

void Painter::Prepare(std::span<const Image* const> images) {
    // First, since a new image may have the address of one that has gone.
    std::erase_if(textures_, [](const auto& entry) { return entry.second.Source.expired(); });

    // The pointers into `textures_` stay good while entries are added, because an `unordered_map`
    // does not move its elements when it grows.
    std::deque<std::pair<Textures*, std::future<std::vector<Bitmap>>>> decoding;
    const auto finishOldest = [&] {
        auto& [textures, levels] = decoding.front();
        Guarded("Preparing a picture", [&, target = textures, future = &levels] {
            // `get` rethrows what the decoding threw. The entry then stays without levels, so the
            // image is not tried again until its revision changes, and `Paint` leaves out its
            // batches.
            for (const Bitmap& level : future->get()) target->Levels.push_back(Upload(level));
        });
        decoding.pop_front();
    };

    for (const Image* const image : images) {
        if (!image || IsCurrent(*image)) continue;
        // Entered before it is decoded, so that an image listed twice is found current the second
        // time and decoded once. Assigning also drops the textures of an older revision.
        Textures& textures = textures_[image] = {image->weak_from_this(), image->Revision()};
        decoding.emplace_back(&textures, std::async(std::launch::async, &Decode, image));
        // This bounds the threads and the decoded pixels waiting in memory: with 8 cores, starting
        // a ninth image waits for the oldest. If the number of cores is unknown it is 0, and
        // images are decoded one by one.
        if (decoding.size() > std::thread::hardware_concurrency()) finishOldest();
    }
    while (!decoding.empty()) finishOldest();
}

void Painter::Present(const DrawList& list) {
    Paint(list);
    SDL_RenderPresent(renderer_.get());
}

Bitmap Painter::Capture(const DrawList& list, glm::ivec2 size) {
    const auto target =
        Sdl::Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
                 "make room for a screenshot");
    // Destroying the target makes the window the target again.
    Sdl::Check(SDL_SetRenderTarget(renderer_.get(), target.get()), "draw a screenshot");
    Paint(list);

    Bitmap bitmap(size.x, size.y);
    Sdl::Check(SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.Pixels.data(), size.x * 4),
               "read a screenshot");
    return bitmap;
}

void Painter::Paint(const DrawList& list) {
    std::vector<const Image*> images;
    for (const DrawList::Batch& batch : list.Batches()) images.push_back(batch.Texture.Source);
    Prepare(images);

    const Pixel background = Pixel::Premultiplied(list.Background());
    SDL_SetRenderDrawColor(renderer_.get(), background.R, background.G, background.B, SDL_ALPHA_OPAQUE);
    SDL_RenderClear(renderer_.get());

    for (const DrawList::Batch& batch : list.Batches()) {
        SDL_Texture* texture = nullptr;
        if (batch.Texture.Source) {
            const auto& levels = textures_.at(batch.Texture.Source).Levels;
            // Without a texture SDL would fill the triangles with their plain vertex colours,
            // which is meant only for batches that have no source.
            if (levels.empty()) continue;
            // A level beyond the last uses the last: level 3 of an image with two levels takes
            // index 1.
            texture = levels[std::min<size_t>(batch.Texture.Level, levels.size() - 1)].get();
        }
        // SDL reads positions, colours and coordinates from the same interleaved vertices,
        // starting at the first one's fields and stepping by a whole `Vertex`. With no indices,
        // every three vertices make a triangle. The batch must not be empty.
        const Vertex& first = list.Vertices(batch).front();
        constexpr int kStride = sizeof(Vertex);
        SDL_RenderGeometryRaw(renderer_.get(), texture, &first.Position.x, kStride,
                              reinterpret_cast<const SDL_Color*>(&first.Color), kStride, &first.Uv.x, kStride,
                              static_cast<int>(batch.Count), nullptr, 0, 0);
    }
}

bool Painter::IsCurrent(const Image& image) const {
    const auto found = textures_.find(&image);
    return found != textures_.end() && found->second.Revision == image.Revision();
}

Sdl::Owned<SDL_Texture> Painter::Upload(const Bitmap& bitmap) {
    auto texture = Sdl::Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                              bitmap.Width, bitmap.Height),
                            "make a texture");
    Sdl::Check(SDL_UpdateTexture(texture.get(), nullptr, bitmap.Pixels.data(), bitmap.Width * 4), "fill a texture");
    // A texture carries its own blend mode; the one set on the renderer covers only batches
    // without a texture.
    SDL_SetTextureBlendMode(texture.get(), PremultipliedBlend());
    SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    return texture;
}

}  // namespace Engine
