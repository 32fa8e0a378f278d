/*
 * Turns sprites and text into textured quads in screen pixels with y down, appended in the order
 * of the calls, so later ones cover earlier ones. Each addition is mapped through the view in
 * force at that moment, dropped if it is invisible or off the screen, and then looked up in the
 * atlas. Sprites take a single quad unless slicing or a partial fill cuts them into a grid of up
 * to nine. Text is measured in ems first, then laid out once per layer.
 */
#include "engine/render/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/render/atlas.h"

namespace stackwagon {
namespace {

constexpr Vec3 OutlineColor{0x2b / 255.f, 0x1d / 255.f, 0x3a / 255.f};
constexpr float OutlineWidth = 1.f / Font::OutlinesPerEm;  // ems
constexpr float LineHeight = 1.15f;                        // ems
// Half a step of an 8-bit channel: any alpha below it would round to 0 in `ToByte`.
constexpr float Invisible = 0.5f / 255.f;
// Screen pixels. Two strips that abut round their common edge differently, and now and then a column would fall
// between.
constexpr float SeamOverlap = 0.004f;

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(channel > 0.f ? std::min(channel, 1.f) * 255.f + 0.5f : 0.f);
}

Vertex::Rgba ToRgba(const Color& color) {
    if (color == Color(1.f)) return {255, 255, 255, 255};
    return {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
}

bool IsSliced(const SpriteDraw& draw) {
    return draw.borderScale > 0.f && draw.sprite->border != glm::vec4(0.f);
}

/// Inlined, and with copies of its inputs, it works in registers: a battle has three thousand quads a frame.
[[gnu::always_inline]] inline void SetQuad(Quad& quad, const Affine toScreen, Vec2 topLeft, Vec2 bottomRight,
                                           const AtlasRegion region, Vertex::Rgba color) {
    quad[0] = {toScreen.Point(topLeft), region.topLeft, color};
    quad[1] = {toScreen.Point({bottomRight.x, topLeft.y}), {region.bottomRight.x, region.topLeft.y}, color};
    quad[2] = {toScreen.Point(bottomRight), region.bottomRight, color};
    quad[3] = {toScreen.Point({topLeft.x, bottomRight.y}), {region.topLeft.x, region.bottomRight.y}, color};
}

/// False also for a box that is not finite.
[[gnu::always_inline]] inline bool IsOnScreen(const Affine& toScreen, const Bounds& box) {
    // Distances from the middle of the screen are doubled, so whole extents can be compared
    // without halving. Unrotated and 100 pixels wide, a box centred at x = -49 still passes, while
    // one at -50 only touches the edge and fails.
    const Vec2 center = toScreen.Point(box.center);
    const Vec2 x = toScreen.xAxis * box.size.x;
    const Vec2 y = toScreen.yAxis * box.size.y;
    return std::abs(2.f * center.x - Screen::Width) < Screen::Width + std::abs(x.x) + std::abs(y.x) &&
           std::abs(2.f * center.y - Screen::Height) < Screen::Height + std::abs(x.y) + std::abs(y.y);
}

/// Where one axis of a sliced sprite is cut, as shares of the box and of the sprite.
struct Cuts {
    std::array<float, 4> box;
    std::array<float, 4> sprite;

    /// The borders and `spriteLength` are the sprite's pixels; so is `length`, the box's.
    Cuts(float firstBorder, float lastBorder, float spriteLength, float length) {
        // A box shorter than its two borders squeezes them in proportion: borders of 10 and 10 in
        // a length of 15 give a room of 20 and cuts at 0, 0.5, 0.5, 1, so the middle vanishes. The
        // tiny minimum avoids dividing by zero.
        const float room = std::max({length, firstBorder + lastBorder, 1e-6f});
        box = {0.f, firstBorder / room, 1.f - lastBorder / room, 1.f};
        sprite = {0.f, firstBorder / spriteLength, 1.f - lastBorder / spriteLength, 1.f};
    }

    // Moves every cut beyond `share` back to it, from the end down. With box cuts 0, 0.25, 0.75, 1
    // and a share of 0.5, the last two both become 0.5, and the sprite's third cut moves halfway
    // towards its second. The image is thus cut off rather than squashed. The sprite's cut must be
    // worked out before `box[i]` is overwritten.
    void EndAt(float share) {
        for (int i = 3; i > 0; --i) {
            if (box[i] <= share) return;
            if (box[i - 1] < share) {
                sprite[i] = Lerp(sprite[i - 1], sprite[i], (share - box[i - 1]) / (box[i] - box[i - 1]));
            }
            box[i] = share;
        }
    }
};

/// Calls `visit` with the number of each character's glyph. What the atlas lacks becomes a question mark.
template <class Visitor>
void ForEachGlyph(std::string_view line, Visitor visit) {
    for (const char c : line) {
        // Only the lead byte of a multi-byte character counts, so it yields one question mark
        // rather than several.
        const bool continuesUtf8 = (c & 0xc0) == 0x80;
        if (continuesUtf8) continue;
        visit((c >= Font::FirstCharacter && c <= Font::LastCharacter ? c : '?') - Font::FirstCharacter);
    }
}

template <class Visitor>
void ForEachLine(std::string_view text, Visitor visit) {
    // With `<=`, an empty text still has one empty line, and a newline at the end opens another.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        visit(text.substr(start, end - start));
        start = end + 1;
    }
}

/// Ems.
float WidthOf(std::string_view line, const Atlas& atlas) {
    float width = 0.f;
    ForEachGlyph(line, [&](int glyph) { width += atlas.Advance(glyph); });
    return width;
}

float ShareOfWidth(TextAlign align) {
    return align == TextAlign::Left ? 0.f : align == TextAlign::Center ? 0.5f : 1.f;
}

}  // namespace

void DrawList::Clear() {
    // The quads hold atlas coordinates, so they go before the atlas may forget the silhouettes
    // those point at.
    _quads.clear();
    _atlas.MakeRoom();
}

void DrawList::SetView(const Affine& view) {
    // Flips y, since vertices count from the top: a point at height 0 ends up at `Screen::Height`.
    _view = Affine{{1.f, 0.f}, {0.f, -1.f}, {0.f, Screen::Height}} * view;
}

void DrawList::Add(const SpriteDraw& draw) {
    // Written as negated comparisons so that a NaN alpha or fill is rejected too.
    if (!draw.sprite || !(draw.color.a > Invisible) || !(draw.fill > 0.f)) return;
    const Affine toScreen = _view * draw.transform;
    if (!IsOnScreen(toScreen, draw.box)) return;

    Vec2 span(draw.box.size.x, -draw.box.size.y);  // from the top left to the bottom right
    // Only for sprites whose x axis stays level on the screen. Dividing by the axis length turns
    // screen pixels into box units, and centring the span below puts half of the extra on each
    // side.
    if (toScreen.xAxis.y == 0.f && toScreen.xAxis.x != 0.f) span.x += 2.f * SeamOverlap / std::abs(toScreen.xAxis.x);
    const Vec2 topLeft = draw.box.center - span * 0.5f;
    const auto addLayer = [&](const AtlasRegion& region, Vertex::Rgba rgba) {
        if (IsSliced(draw) || draw.fill < 1.f) return AddPieces(draw, toScreen, topLeft, span, region, rgba);
        SetQuad(_quads.emplace_back(), toScreen, topLeft, topLeft + span, region, rgba);
    };

    addLayer(_atlas.Region(*draw.sprite), ToRgba(draw.color));
    // Scaled by the sprite's alpha, so the flash fades along with it.
    const float flash = std::min(draw.flash, 1.f) * draw.color.a;
    if (!(flash > Invisible)) return;
    if (const AtlasRegion* silhouette = _atlas.Silhouette(*draw.sprite))
        addLayer(*silhouette, {255, 255, 255, ToByte(flash)});
}

void DrawList::AddPieces(const SpriteDraw& draw, const Affine& toScreen, Vec2 topLeft, Vec2 span,
                         const AtlasRegion& region, Vertex::Rgba rgba) {
    const bool sliced = IsSliced(draw);
    const glm::vec4 border = sliced ? draw.sprite->border : glm::vec4(0.f);
    // The box measured in border pixels: 200 units at a `borderScale` of 2 are 100. Unsliced, the
    // borders are zero and the cuts become 0, 0, 1, 1, which leaves one piece per axis.
    const Vec2 length = sliced ? draw.box.size / draw.borderScale : draw.sprite->box.size;
    Cuts columns(border[0], border[2], draw.sprite->box.size.x, length.x);
    const Cuts rows(border[1], border[3], draw.sprite->box.size.y, length.y);
    columns.EndAt(draw.fill);

    const auto corner = [&](int x, int y) { return topLeft + span * Vec2(columns.box[x], rows.box[y]); };
    const auto uv = [&](int x, int y) {
        return region.topLeft + (region.bottomRight - region.topLeft) * Vec2(columns.sprite[x], rows.sprite[y]);
    };
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Skips strips emptied by a missing border, a squeezed middle or the fill.
            if (columns.box[x + 1] <= columns.box[x] || rows.box[y + 1] <= rows.box[y]) continue;
            SetQuad(_quads.emplace_back(), toScreen, corner(x, y), corner(x + 1, y + 1), {uv(x, y), uv(x + 1, y + 1)},
                    rgba);
        }
    }
}

void DrawList::Add(const TextDraw& draw) {
    if (draw.text.empty() || !(draw.color.a > Invisible)) return;

    const float rim = draw.outlined ? OutlineWidth : 0.f;
    Vec2 block(0.f, _atlas.CapHeight() - LineHeight);  // ems, from the first line's capitals to the last baseline
    ForEachLine(draw.text, [&](std::string_view line) {
        block.x = std::max(block.x, WidthOf(line, _atlas) + 2.f * rim);
        block.y += LineHeight;
    });
    // Text is only ever shrunk, never enlarged to fill the box.
    const float size = draw.box.size.x > 0.f ? std::min(draw.size, draw.box.size.x / block.x) : draw.size;
    const float align = ShareOfWidth(draw.align);
    const Vec2 anchor(draw.box.Min().x + draw.box.size.x * align, draw.box.center.y);
    const Affine toScreen = _view * draw.transform * Affine{{size, 0.f}, {0.f, size}, anchor};
    // The anchor is at the aligned edge, so the block's centre lies off it unless the text is
    // centred. The extra em leaves half of one on each side for ink outside the block, such as
    // descenders.
    if (!IsOnScreen(toScreen, {{(0.5f - align) * block.x, 0.f}, block + 1.f})) return;

    const auto addGlyphs = [&](std::span<const Atlas::GlyphImage> images, Color color) {
        const Vertex::Rgba rgba = ToRgba(color);
        Vec2 pen(0.f, block.y * 0.5f - _atlas.CapHeight());
        ForEachLine(draw.text, [&](std::string_view line) {
            pen.x = rim - (WidthOf(line, _atlas) + 2.f * rim) * align;
            ForEachGlyph(line, [&](int glyph) {
                const auto& [region, box] = images[glyph];
                // The negative y makes `center - half` the top left corner while y still points
                // up.
                const Vec2 half(box.size.x * 0.5f, box.size.y * -0.5f);
                if (half.x > 0.f)
                    SetQuad(_quads.emplace_back(), toScreen, pen + box.center - half, pen + box.center + half, region,
                            rgba);
                pen.x += _atlas.Advance(glyph);
            });
            pen.y -= LineHeight;
        });
    };
    // The y axis already includes the font size and the view, so its length is the size of an em
    // on the screen.
    const Atlas::GlyphSet& glyphs = _atlas.Glyphs(glm::length(toScreen.yAxis));
    // All outlines go below all letters, or a glyph's outline would cover the letter before it.
    if (draw.outlined) addGlyphs(glyphs.outlines, {OutlineColor, draw.color.a});
    addGlyphs(glyphs.letters, draw.color);
}

}  // namespace stackwagon
