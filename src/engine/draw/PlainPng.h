#pragma once

#include <optional>
#include <string_view>

#include "engine/draw/Image.h"

namespace Engine {

/// Reads a PNG file in the plain form that the packer gives the sprites, several times faster than a decoder for
/// every form: 8 bits a channel, RGB or RGBA, not interlaced, each row filtered by its left neighbour or not at all,
/// and no chunks but the header, the pixels, the end and, before the pixels, `kPremultipliedChunk`. The chunks' sums
/// are not checked, since the pixels' compressed stream has a sum of its own.
///
/// Empty for a file in any other form, and for a damaged one: the general decoder reads or reports those.
std::optional<Bitmap> ReadPlainPng(std::string_view png);

/// A private chunk, empty, that says that the colours of an RGBA picture are premultiplied by its alpha already, as
/// a texture needs them, by the packer's rule: each colour times the alpha over 255, rounded down.
inline constexpr std::string_view kPremultipliedChunk = "pmAL";

}  // namespace Engine
