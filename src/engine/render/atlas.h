#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "engine/content/sprite.h"
#include "engine/render/font.h"
#include "engine/render/rect_packer.h"

namespace stackwagon {

/// Texture coordinates.
struct AtlasRegion {
    Vec2 topLeft{0.f};
    Vec2 bottomRight{0.f};
};

/// Every sprite and glyph on one page, so that a whole frame is one draw call. It needs no display: the pixels leave
/// it as patches for whoever keeps the texture.
class Atlas {
public:
    static constexpr int GlyphCount = Font::LastCharacter - Font::FirstCharacter + 1;
    static constexpr int DefaultMaxSide = 8192;

    struct Patch {
        glm::ivec2 position{0};
        Bitmap bitmap;
    };
    struct GlyphImage {
        AtlasRegion region;
        Bounds box;  // ems from the pen, y up; of no size for a space
    };
    /// The font at one resolution, from `Font::FirstCharacter` on.
    struct GlyphSet {
        int pixelSize = 0;
        std::array<GlyphImage, GlyphCount> letters{};
        std::array<GlyphImage, GlyphCount> outlines{};
    };

    /// `scale` is real pixels per screen pixel. The art is made coarser if it would not fit `maxSide`.
    Atlas(std::span<const Sprite> sprites, float scale, int maxSide = DefaultMaxSide);

    glm::ivec2 Size() const { return _size; }
    float Scale() const { return _scale; }

    const AtlasRegion& Region(const Sprite& sprite) const { return _regions[sprite.index]; }
    /// The sprite in white, less its outlines. Few sprites ever flash, so it is made on first use; null if there is
    /// no room now.
    const AtlasRegion* Silhouette(const Sprite& sprite);
    /// Between frames: forgets the silhouettes if one found no room.
    void MakeRoom();

    /// The sharpest glyphs for a font size in screen pixels.
    const GlyphSet& Glyphs(float size) const;
    float Advance(int glyph) const { return _advances[glyph]; }  // ems
    float CapHeight() const { return _capHeight; }               // ems

    /// The pixels made since the last call.
    std::vector<Patch> TakePatches();

private:
    void MeasureFont();
    void Rasterize(std::span<const Sprite> sprites);
    bool Pack(int maxSide);
    void AssignRegions();
    glm::ivec2 PixelSize(const Sprite& sprite) const;
    AtlasRegion RegionOf(const Patch& patch) const;

    float _scale;
    glm::ivec2 _size{0};
    std::vector<Patch> _patches;  // at first: the sprites, then each glyph set's letters and outlines
    std::vector<AtlasRegion> _regions;

    std::array<GlyphSet, 3> _glyphSets;
    std::array<float, GlyphCount> _advances{};
    float _capHeight = 0.f;

    std::vector<std::optional<AtlasRegion>> _silhouettes;
    int _silhouetteTop = 0;  // they have the page from this row down
    std::optional<RectPacker> _silhouetteRoom;
    bool _outOfRoom = true;
};

}  // namespace stackwagon
