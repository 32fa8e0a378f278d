#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/content/sprite.h"

namespace stackwagon {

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

/// What drawables draw into. It turns them into vertices over the atlas.
class DrawList {
public:
    void Add(const SpriteDraw& draw);
    void Add(const TextDraw& draw);
};

}  // namespace stackwagon
