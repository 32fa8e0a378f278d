#pragma once

#include <string>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace stackwagon {

/// Something drawn on a canvas, within its node's `UiRect` and faded by the canvas groups above it.
class Graphic : public ColoredDrawable {
public:
    void Describe(Fields& fields) override;

    /// The colour's alpha times that of every group above.
    float EffectiveAlpha() const;
};

/// A sprite that fills the rectangle, sliced if it has a border; without a rectangle it has its own size and pivot.
/// Without a sprite it draws nothing, but can still catch the pointer.
class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    float fillAmount = 1.f;
    bool raycastTarget = false;  // catches the pointer, whatever its alpha

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    /// Gives the rectangle the sprite's size.
    void SetNativeSize();
};

class Label : public Graphic {
public:
    std::string text;
    float size = 40.f;  // pixels
    TextAlign align = TextAlign::Center;
    bool outlined = true;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;
};

}  // namespace stackwagon
