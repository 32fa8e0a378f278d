/*
 * Positions nodes against an anchor point and lines the children of a row up side by side. An
 * authored local position is taken once as an offset from the anchor; from then on the local
 * position holds anchor plus offset, and reading the offset subtracts the anchor again. Where the
 * parent has no rectangle, the frame is one of screen size centred on the origin.
 */
#include "engine/ui/ui_rect.h"

#include <utility>

#include "engine/content/fields.h"
#include "engine/core/screen.h"
#include "engine/scene/node.h"

namespace stackwagon {

void UiRect::Describe(Fields& fields) {
    fields.Optional("size", size);
    fields.Optional("anchor", anchor);
    fields.Check(size.x >= 0.f && size.y >= 0.f, "size", "expected no negative side");
}

void UiRect::Construct() {
    // Without the flag, a call before the creation step and the one in it would add the anchor
    // twice.
    if (!_anchored) SetAnchoredPosition(Owner().LocalPosition());
}

Vec2 UiRect::AnchoredPosition() const {
    return Vec2(Owner().LocalPosition()) - (_anchored ? AnchorPoint() : Vec2(0.f));
}

void UiRect::SetAnchoredPosition(Vec2 position) {
    _anchored = true;
    Owner().SetLocalPosition({AnchorPoint() + position, Owner().LocalPosition().z});
}

Vec2 UiRect::AnchorPoint() const {
    const Node* parent = Owner().Parent();
    const UiRect* parentRect = parent ? parent->Get<UiRect>() : nullptr;
    const Bounds frame = parentRect ? parentRect->Rect() : Bounds{Vec2(0.f), {Screen::Width, Screen::Height}};
    // For a parent of 200 by 100 and an anchor of (1, 0) this is (-100, -50) + (200, 0) = (100,
    // -50).
    return frame.Min() + anchor * frame.size;
}

void UiRow::Describe(Fields& fields) {
    fields.Optional("spacing", _spacing);
    fields.Optional("align", _align);
}

void UiRow::OnLateFrame() {
    std::vector<const UiRect*> items;
    // Starts one spacing short, as each item adds one: widths 100 and 50 with spacing 10 give -10
    // + 110 + 60 = 160.
    float width = -_spacing;
    for (const auto& child : Owner().Children()) {
        const UiRect* item = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr;
        if (!item) continue;
        items.push_back(item);
        width += item->size.x + _spacing;
    }

    const auto* ownRect = Owner().Get<UiRect>();
    const Bounds frame = ownRect ? ownRect->Rect() : Bounds{};
    float left = frame.center.x - width / 2;
    if (_align == TextAlign::Left) left = frame.Min().x;
    if (_align == TextAlign::Right) left = frame.Max().x - width;

    for (const UiRect* item : items) {
        Vec3 position = item->Owner().LocalPosition();
        const float x = left + item->size.x / 2;
        if (std::exchange(position.x, x) != x) item->Owner().SetLocalPosition(position);
        left += item->size.x + _spacing;
    }
}

}  // namespace stackwagon
