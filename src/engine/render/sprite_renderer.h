#pragma once

#include <array>
#include <optional>

#include "engine/content/sprite.h"
#include "engine/render/drawable.h"

namespace stackwagon {

/// A record that says what a sprite's colour means. Without one it multiplies the sprite. Alpha always counts.
struct Material {
    enum class Kind {
        Flash,  // the colour's red channel is the strength of a white flash over the plain sprite
        Tint,   // the sprite takes `tint` and `glow`, whatever the colour
    };

    Kind kind = Kind::Flash;
    Color tint{1.f};
    float glow = 0.f;  // strength of a steady white flash

    void Describe(Fields& fields);
};

constexpr auto EnumNames(Material::Kind) {
    return std::array{"flash", "tint"};
}

class SpriteRenderer : public ColoredDrawable {
public:
    const Sprite* sprite = nullptr;
    const Material* material = nullptr;
    /// World units. When set the sprite is drawn sliced at this size, its pivot at the same share of it.
    std::optional<Vec2> size;

    void Describe(Fields& fields) override;
    void Draw(DrawList& list) const override;

    Bounds WorldBounds() const;

private:
    Bounds LocalBox() const;
};

}  // namespace stackwagon
