#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <vector>

struct SDL_Surface;

namespace stackwagon {

struct Sprite;

/// Not premultiplied. The order is the one that textures and software OpenGL are fastest with.
struct Pixel {
    std::uint8_t b = 0, g = 0, r = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top.
struct Bitmap {
    glm::ivec2 size{0};
    std::vector<Pixel> pixels;

    Bitmap() = default;
    explicit Bitmap(glm::ivec2 extent) : size(extent), pixels(static_cast<std::size_t>(extent.x) * extent.y) {}

    /// The sprite's view box, stretched over exactly that many pixels. Throws `ContentError`.
    static Bitmap FromSprite(const Sprite& sprite, glm::ivec2 size);
    /// Copies and frees the surface. Null gives an empty bitmap.
    static Bitmap Adopt(SDL_Surface* surface);

    Pixel& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * size.x + x]; }
    int Pitch() const { return size.x * static_cast<int>(sizeof(Pixel)); }

    /// What is not transparent, with one transparent pixel around it; empty if there is nothing.
    Bitmap Trimmed() const;
    /// With its outermost pixels repeated once all round, so that filtering never reaches a neighbour in the atlas.
    Bitmap Extruded() const;
    /// Gives transparent pixels the colour of the visible ones beside them, so that filtering makes no dark fringe.
    void BleedColors();
    /// Clears what is as dark as the art's outlines.
    void EraseInk();
    /// Keeps only the shape.
    void Whiten();
};

}  // namespace stackwagon
