#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/drawable.h"

namespace stackwagon {

class CanvasGroup;

/// Something drawn on a canvas, within its node's `UiRect` and faded by the canvas groups above it.
class Graphic : public ColoredDrawable {
public:
    void Describe(Fields& fields) override;

    /// The colour's alpha times that of every group above.
    float EffectiveAlpha() const;

private:
    void OnCreate() override;
    void OnNodeRelinked() override { _groups.reset(); }

    mutable std::optional<std::vector<const CanvasGroup*>> _groups;  // looked up once: every draw asks for them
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
    /// What it covers, in its node's own space. Nothing if it has neither rectangle nor sprite.
    std::optional<Bounds> Box() const;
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
