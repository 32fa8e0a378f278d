/*
 * Turns a sprite with its colour, material and size into one SpriteDraw, placed by the node's
 * world transform.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/content/fields.h"
#include "engine/render/draw_list.h"

namespace stackwagon {

void Material::Describe(Fields& fields) {
    fields.Required("kind", kind);
    fields.Optional("tint", tint);
    fields.Optional("glow", glow);
}

void SpriteRenderer::Describe(Fields& fields) {
    ColoredDrawable::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("material", material);
    fields.Optional("size", size);
}

void SpriteRenderer::Draw(DrawList& list) const {
    if (!sprite) return;
    SpriteDraw draw{sprite, Owner().LocalToWorld(), LocalBox(), color};
    if (size) draw.borderScale = 1.f / Screen::PixelsPerUnit;
    if (material) {
        // With colour (0.5, 0, 0, 0.8) a Flash material draws the plain sprite at alpha 0.8 and
        // flash 0.5. A Tint material whose own alpha is 0.5 gives alpha 0.4.
        const bool flashes = material->kind == Material::Kind::Flash;
        draw.color = flashes ? Color(1.f) : material->tint;
        draw.color.a *= color.a;
        draw.flash = flashes ? color.r : material->glow;
    }
    list.Add(draw);
}

Bounds SpriteRenderer::WorldBounds() const {
    return Owner().LocalToWorld().Enclose(sprite ? LocalBox() : Bounds{});
}

// Needs a sprite, so callers check first. A box centred at 1 and 4 wide, drawn 8 wide, has its
// centre at 2.
Bounds SpriteRenderer::LocalBox() const {
    if (!size) return sprite->WorldBox();
    return {sprite->box.center / sprite->box.size * *size, *size};
}

}  // namespace stackwagon
