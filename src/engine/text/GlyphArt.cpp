#include "engine/text/GlyphArt.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float kFar = 1e6f;

/// The bevel is lit from the upper left, like all the game's art. Bitmap coordinates: y points down.
constexpr Vec2 kTowardsLight{-0.48f, -0.88f};

int MarginFor(const TextStyle& style, int emPixels) {
    float reach = 0;
    for (const TextLayer* layer : {&style.Shadow, &style.Rim, &style.Outline}) {
        reach = std::max(reach, layer->Width + layer->Depth + layer->Softness);
    }
    return static_cast<int>(std::ceil(reach * emPixels)) + 2;
}

/// Each pixel's distance to the ink, by handing the nearest inked pixel on to its neighbours in two sweeps. A partly
/// covered pixel counts as that much further away, which keeps the outlines smooth.
std::vector<float> DistancesTo(const Font::Coverage& ink) {
    struct Nearest {
        int X = 0, Y = 0;
        float Inset = kFar;
    };
    const int width = ink.Width, height = ink.Height;
    std::vector<Nearest> nearest(ink.Values.size());
    std::vector<float> distances(ink.Values.size(), kFar);
    for (int i = 0; i < width * height; ++i) {
        if (ink.Values[i] == 0) continue;
        distances[i] = 0.5f - ink.Values[i];
        nearest[i] = {i % width, i / width, distances[i]};
    }

    const auto adopt = [&](int x, int y, int fromX, int fromY) {
        if (fromX < 0 || fromX >= width || fromY < 0 || fromY >= height) return;
        const Nearest offer = nearest[fromY * width + fromX];
        const int dx = offer.X - x, dy = offer.Y - y, i = y * width + x;
        // Most offers are refused, which needs no square root: the offer is nearer only where its span is shorter than
        // what is left of the present distance after the offer's inset.
        const float room = distances[i] - offer.Inset;
        const auto span = static_cast<float>(dx * dx + dy * dy);
        if (room <= 0 || span >= room * room) return;
        distances[i] = std::sqrt(span) + offer.Inset;
        nearest[i] = offer;
    };
    for (const int step : {1, -1}) {
        for (int y = step > 0 ? 0 : height - 1; y >= 0 && y < height; y += step) {
            for (int x = 0; x < width; ++x) {
                for (int dx = -1; dx <= 1; ++dx) adopt(x, y, x + dx, y - step);
                adopt(x, y, x - 1, y);
            }
            for (int x = width - 1; x >= 0; --x) adopt(x, y, x + 1, y);
        }
    }
    return distances;
}

Color GradientAt(const std::vector<GradientStop>& stops, float at) {
    if (stops.empty()) return {};
    const auto next = std::find_if(stops.begin(), stops.end(), [at](const GradientStop& stop) { return stop.At > at; });
    if (next == stops.begin()) return next->Color;
    const auto previous = std::prev(next);
    if (next == stops.end()) return previous->Color;
    return Mix(previous->Color, next->Color, (at - previous->At) / (next->At - previous->At));
}

Color Overlay(Color base, Color top, float amount) {
    return Mix(base, top.WithAlpha(base.A), top.A * amount);
}

}  // namespace

GlyphArt::GlyphArt(const TextStyle& style, char32_t letter, int emPixels)
    : style_(style),
      em_(static_cast<float>(emPixels)),
      ink_(style.Font->Rasterize(letter, emPixels, MarginFor(style, emPixels))),
      distances_(DistancesTo(ink_)) {}

Rect GlyphArt::Box(glm::ivec2 corner, glm::ivec2 size) const {
    // Ems point up, pixels down.
    const Vec2 upperLeft(static_cast<float>(corner.x) - ink_.Pen.x, ink_.Pen.y - static_cast<float>(corner.y));
    return Rect::FromSize(Vec2(upperLeft.x, upperLeft.y - static_cast<float>(size.y)) / em_, Vec2(size) / em_);
}

Bitmap GlyphArt::Face() const {
    const Vec2 bevel = kTowardsLight * (style_.Bevel * em_);

    Bitmap face(ink_.Width, ink_.Height);
    for (int y = 0; y < ink_.Height; ++y) {
        const Color fill = FillAt(y);
        for (int x = 0; x < ink_.Width; ++x) {
            const float coverage = ink_.Values[y * ink_.Width + x];
            if (coverage == 0) continue;
            if (IsFaceFlat()) {
                face.At(x, y) = FlatPixel(fill, CoverageAt(x, y));
                continue;
            }
            Color color = fill;
            color = Overlay(color, style_.BevelShade, 1 - InkAt(Vec2(x, y) - bevel));
            color = Overlay(color, style_.BevelLight, 1 - InkAt(Vec2(x, y) + bevel));
            face.At(x, y) = Pixel::Premultiplied(color.WithAlpha(color.A * coverage));
        }
    }
    return face;
}

Color GlyphArt::FillAt(int y) const {
    const float capHeight = style_.Font->CapHeight() * em_;
    return GradientAt(style_.Gradient, 1 - (ink_.Pen.y - static_cast<float>(y) - 0.5f) / capHeight);
}

uint8_t GlyphArt::CoverageAt(int x, int y) const {
    // The font gives whole steps of 1/255, so this is exact.
    return static_cast<uint8_t>(ink_.Values[static_cast<size_t>(y) * ink_.Width + x] * 255 + 0.5f);
}

Bitmap GlyphArt::Backing(const TextLayer& layer) const {
    const float width = layer.Width * em_;
    const float depth = layer.Depth * em_;
    const float edge = 1 + 2 * layer.Softness * em_;

    const std::vector<float> dragged = DistancesWhenDragged(depth);
    Bitmap backing(ink_.Width, ink_.Height);
    for (int y = 0; y < ink_.Height; ++y) {
        for (int x = 0; x < ink_.Width; ++x) {
            // Left empty under the letter, or it would show through a label that is fading.
            if (IsDeepInside(x, y)) continue;
            const float distance = dragged[static_cast<size_t>(y) * ink_.Width + x];
            const float alpha = std::clamp(0.5f + (width - distance) / edge, 0.f, 1.f);
            const auto value = static_cast<uint8_t>(alpha * 255 + 0.5f);
            backing.At(x, y) = {value, value, value, value};
        }
    }
    return backing;
}

float GlyphArt::InkAt(Vec2 point) const {
    const auto at = [this](int x, int y) {
        return x >= 0 && x < ink_.Width && y >= 0 && y < ink_.Height ? ink_.Values[y * ink_.Width + x] : 0.f;
    };
    const glm::ivec2 cell(glm::floor(point));
    const Vec2 part = point - Vec2(cell);
    return std::lerp(std::lerp(at(cell.x, cell.y), at(cell.x + 1, cell.y), part.x),
                     std::lerp(at(cell.x, cell.y + 1), at(cell.x + 1, cell.y + 1), part.x), part.y);
}

bool GlyphArt::IsDeepInside(int x, int y) const {
    // The margin is empty, so a covered pixel has all four neighbours.
    const float* const at = &ink_.Values[y * ink_.Width + x];
    return at[0] == 1 && at[-1] == 1 && at[1] == 1 && at[-ink_.Width] == 1 && at[ink_.Width] == 1;
}

std::vector<float> GlyphArt::DistancesWhenDragged(float depth) const {
    // The nearest of the rows from `depth` above down to the pixel's own is kept in a window that slides down each
    // column: its rows, top to bottom, of ever greater distance.
    const int width = ink_.Width, height = ink_.Height;
    const auto wholeRows = static_cast<int>(depth);
    const float part = depth - static_cast<float>(wholeRows);
    const auto at = [&](int x, int y) { return distances_[static_cast<size_t>(std::max(y, 0)) * width + x]; };

    std::vector<float> dragged(distances_.size());
    std::vector<int> window(static_cast<size_t>(height));
    for (int x = 0; x < width; ++x) {
        size_t first = 0, end = 0;
        for (int y = 0; y < height; ++y) {
            while (end > first && at(x, window[end - 1]) >= at(x, y)) --end;
            window[end++] = y;
            if (window[first] < y - wholeRows) ++first;
            const float between = std::lerp(at(x, y - wholeRows), at(x, y - wholeRows - 1), part);
            dragged[static_cast<size_t>(y) * width + x] = std::min(between, at(x, window[first]));
        }
    }
    return dragged;
}

}  // namespace Engine
