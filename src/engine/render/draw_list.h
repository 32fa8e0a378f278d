#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/content/sprite.h"

namespace stackwagon {

class Atlas;
struct AtlasRegion;

/// A sprite on its way to the screen.
struct SpriteDraw {
    const Sprite* sprite = nullptr;
    Affine transform;   // from the units of `box` to the world, or to the screen on a pixel-space canvas
    Bounds box;         // what the sprite is stretched over
    Color color{1.f};   // multiplies the sprite
    float flash = 0.f;  // strength of a white silhouette over it
    /// Above 0 the sprite is sliced, and this is the size of one of its border pixels in the units of `box`.
    float borderScale = 0.f;
    float fill = 1.f;  // the share that is drawn, from the left
};

enum class TextAlign { Left, Center, Right };

constexpr auto EnumNames(TextAlign) {
    return std::array{"left", "center", "right"};
}

/// Lines of text, centred vertically on `box` by their capitals, and shrunk to fit if `box` has a width.
struct TextDraw {
    std::string_view text;
    Affine transform;
    Bounds box;
    float size = 40.f;  // of the font, in the units of `box`
    TextAlign align = TextAlign::Center;
    Color color{1.f};  // of the letters; the outline shares only the alpha
    bool outlined = true;
};

struct Vertex {
    using Rgba = std::array<std::uint8_t, 4>;

    Vec2 position;  // screen pixels from the top left
    Vec2 uv;
    Rgba color;
};

/// The top left, top right, bottom right and bottom left corner of a piece of the atlas.
using Quad = std::array<Vertex, 4>;

/// What drawables draw into. It turns them into vertices over the atlas, and drops what is off the screen.
class DrawList {
public:
    explicit DrawList(Atlas& atlas) : _atlas(atlas) { SetView({}); }

    void Clear();
    /// The way from what is added next to screen points.
    void SetView(const Affine& view);

    void Add(const SpriteDraw& draw);
    void Add(const TextDraw& draw);

    /// Back to front.
    std::span<const Quad> Quads() const { return _quads; }

private:
    /// For a sprite that is sliced or not wholly filled.
    void AddPieces(const SpriteDraw& draw, const Affine& toScreen, Vec2 topLeft, Vec2 span, const AtlasRegion& region,
                   Vertex::Rgba rgba);

    Atlas& _atlas;
    Affine _view;
    std::vector<Quad> _quads;
};

}  // namespace stackwagon
