#include "engine/render/bitmap.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include <algorithm>
#include <glm/common.hpp>

#include "engine/content/content.h"

namespace stackwagon {

Bitmap Bitmap::FromSprite(const Sprite& sprite, glm::ivec2 size) {
    // The loader's own sizing keeps the proportions, which leaves the last row or column half covered: a hairline
    // between strips. It does stretch a view box over the root element's size, and the last size given there wins.
    std::string svg = sprite.svg;
    const std::size_t rootEnd = svg.find('>', svg.find("<svg"));
    if (rootEnd != std::string::npos) {
        svg.insert(rootEnd - (svg[rootEnd - 1] == '/'), fmt::format(R"( width="{}" height="{}")", size.x, size.y));
    }
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    Bitmap bitmap = Adopt(IMG_LoadSVG_RW(stream));
    SDL_RWclose(stream);
    if (bitmap.size != size) throw ContentError(fmt::format("{}: expected an SVG that can be drawn", sprite.path));

    // Rounding leaves a shape that ends exactly at the side a hair short of solid.
    constexpr int NearlySolid = 250;
    for (int y = 0; y < size.y; ++y) {
        for (const int x : {0, size.x - 1}) {
            if (bitmap.At(x, y).a >= NearlySolid) bitmap.At(x, y).a = 255;
        }
    }
    return bitmap;
}

Bitmap Bitmap::Adopt(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap({surface->w, surface->h});
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_BGRA32, bitmap.pixels.data(), bitmap.Pitch());
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap Bitmap::Trimmed() const {
    glm::ivec2 first = size;
    glm::ivec2 last(-1);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            if (At(x, y).a == 0) continue;
            first = glm::min(first, {x, y});
            last = glm::max(last, {x, y});
        }
    }
    if (last.x < 0) return {};

    const glm::ivec2 ink = last - first + 1;
    Bitmap trimmed(ink + 2);
    for (int y = 0; y < ink.y; ++y) std::copy_n(&At(first.x, first.y + y), ink.x, &trimmed.At(1, y + 1));
    return trimmed;
}

Bitmap Bitmap::Extruded() const {
    if (pixels.empty()) return {};
    Bitmap extruded(size + 2);
    for (int y = 0; y < extruded.size.y; ++y) {
        const Pixel* row = &At(0, std::clamp(y - 1, 0, size.y - 1));
        extruded.At(0, y) = row[0];
        std::copy_n(row, size.x, &extruded.At(1, y));
        extruded.At(size.x + 1, y) = row[size.x - 1];
    }
    return extruded;
}

void Bitmap::BleedColors() {
    for (int y = 0; y < size.y; ++y) {
        const Pixel* rows[] = {&At(0, std::max(y - 1, 0)), &At(0, y), &At(0, std::min(y + 1, size.y - 1))};
        for (int x = 0; x < size.x; ++x) {
            if (rows[1][x].a > 0) continue;
            Pixel strongest;
            for (const Pixel* row : rows) {
                for (const int column : {std::max(x - 1, 0), x, std::min(x + 1, size.x - 1)}) {
                    if (row[column].a > strongest.a) strongest = row[column];
                }
            }
            At(x, y) = {strongest.b, strongest.g, strongest.r, 0};
        }
    }
}

void Bitmap::EraseInk() {
    constexpr int Ink = 64;   // of the brightest channel
    constexpr int Ramp = 48;  // above it, which keeps the edges smooth
    for (Pixel& pixel : pixels) {
        const int paint = std::clamp(std::max({pixel.r, pixel.g, pixel.b}) - Ink, 0, Ramp);
        pixel.a = static_cast<std::uint8_t>(pixel.a * paint / Ramp);
    }
}

void Bitmap::Whiten() {
    for (Pixel& pixel : pixels) pixel = {255, 255, 255, pixel.a};
}

}  // namespace stackwagon
