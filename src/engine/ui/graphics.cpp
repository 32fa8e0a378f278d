/*
 * Turns images and labels into entries of the draw list. Both take their opacity from
 * `EffectiveAlpha`, which multiplies their own alpha by that of the enabled groups on and above
 * the node, and add nothing when it is not above zero. The groups are looked up once and kept, but
 * their alpha and enabled state are read at each call.
 */
#include "engine/ui/graphics.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"

namespace stackwagon {

void Graphic::Describe(Fields& fields) {
    ColoredDrawable::Describe(fields);
}

void Graphic::OnCreate() {
    WatchNode();
    // Drops a list gathered earlier, so that the next `EffectiveAlpha` walks the parents again.
    _groups.reset();
}

float Graphic::EffectiveAlpha() const {
    if (!_groups) {
        // Filled even if no group is found: an empty list means none exist, an unset one that
        // nobody has looked.
        _groups.emplace();
        for (const Node* node = &Owner(); node; node = node->Parent()) {
            // Disabled groups are kept as well, since they may be enabled later.
            if (const auto* group = node->Get<CanvasGroup>()) _groups->push_back(group);
        }
    }
    float alpha = color.a;
    for (const CanvasGroup* group : *_groups) {
        // An own alpha of 0.5 under groups of 0.5 and 0.8 gives 0.2.
        if (group->IsEnabled()) alpha *= group->alpha;
    }
    return alpha;
}

void Image::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("sprite", sprite);
    fields.Optional("fillAmount", fillAmount);
    fields.Optional("raycastTarget", raycastTarget);
}

void Image::Draw(DrawList& list) const {
    const float alpha = EffectiveAlpha();
    // Written as negated comparisons so that NaN is turned away too. The sprite check also ensures
    // that `Box` has a value below.
    if (!sprite || !(alpha > 0.f) || !(fillAmount > 0.f)) return;
    list.Add(SpriteDraw{.sprite = sprite,
                        .transform = Owner().LocalToWorld(),
                        .box = *Box(),
                        .color = Color(Vec3(color), alpha),
                        .borderScale = sprite->border != glm::vec4(0.f) ? 1.f : 0.f,
                        .fill = std::min(fillAmount, 1.f)});
}

void Image::SetNativeSize() {
    auto* rect = Owner().Get<UiRect>();
    if (rect && sprite) rect->size = sprite->box.size;
}

std::optional<Bounds> Image::Box() const {
    // The rectangle wins over the sprite, so an image without a sprite can still have a box.
    if (const auto* rect = Owner().Get<UiRect>()) return rect->Rect();
    if (sprite) return sprite->box;
    return std::nullopt;
}

void Label::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields.Optional("text", text);
    fields.Optional("size", size);
    fields.Optional("align", align);
    fields.Optional("outlined", outlined);
    fields.Check(size > 0.f, "size", "expected more than 0");
}

void Label::Draw(DrawList& list) const {
    const float alpha = EffectiveAlpha();
    if (text.empty() || !(alpha > 0.f)) return;
    const auto* rect = Owner().Get<UiRect>();
    list.Add(TextDraw{.text = text,
                      .transform = Owner().LocalToWorld(),
                      .box = rect ? rect->Rect() : Bounds{},
                      .size = size,
                      .align = align,
                      .color = Color(Vec3(color), alpha),
                      .outlined = outlined});
}

}  // namespace stackwagon
