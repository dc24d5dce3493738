#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/draw/Image.h"

namespace Engine {

/// Reads a PNG file in the plain form that the packer gives the sprites, several times faster than a decoder for
/// every form: 8 bits a channel, RGB or RGBA, not interlaced, each row filtered by its left neighbour or not at all,
/// and no chunks but the header, the pixels, the end and, before the pixels, `kPremultipliedChunk` and `kBandsChunk`.
/// The chunks' sums are not checked, since the pixels' compressed stream has a sum of its own.
///
/// Empty for a file in any other form, and for a damaged one: the general decoder reads or reports those.
std::optional<Bitmap> ReadPlainPng(std::string_view png);

/// Whether a picture of this size, with `levels` levels so far, is to be halved once more.
using HalvesFurther = std::function<bool(int width, int height, size_t levels)>;

/// The same picture and, for a file in bands (`kBandsChunk`), as many of its halvings as `halvesFurther` asks for and
/// its bands allow: the bands are inflated, unfiltered and halved apart, on this thread and on as many others as
/// `DecodingThreads` has free, and the levels come out as `Bitmap::Halved` would make them. The caller makes any
/// further halvings. Empty as `ReadPlainPng` is.
std::optional<std::vector<Bitmap>> ReadPlainPngLevels(std::string_view png, const HalvesFurther& halvesFurther);

/// A private chunk before the pixels, of four bytes: the rows of each band, big-endian, all but the last band alike.
/// Each band's rows are compressed in a pixel chunk of its own, and each band but the last ends in a full flush, so
/// that its stream needs nothing of those before it: the pixels are still one stream, which any decoder reads.
inline constexpr std::string_view kBandsChunk = "bnDS";

/// A private chunk, empty, that says that the colours of an RGBA picture are premultiplied by its alpha already, as
/// a texture needs them, by the packer's rule: each colour times the alpha over 255, rounded down.
inline constexpr std::string_view kPremultipliedChunk = "pmAL";

}  // namespace Engine
