/*
 * Packs sprites and glyphs into one texture layout, with a band at the bottom for white
 * silhouettes made on demand. The constructor rasterizes everything at the given scale and packs
 * it, shrinking the scale until it fits, and then turns pixel positions into texture regions. The
 * bitmaps wait in _patches until TakePatches hands them over, and Silhouette later adds more. When
 * the band is full, Silhouette returns null until MakeRoom empties it.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <glm/common.hpp>
#include <thread>
#include <utility>

namespace stackwagon {
namespace {

// Screen pixels. Each is twice the last, because filtering shrinks by up to a half without shimmer.
constexpr std::array FontSizes{36.f, 72.f, 144.f};
constexpr float MaxGlyphStretch = 1.1f;
constexpr int MeasuringFontSize = 1000;
// A scale of 1 becomes 0.85, then 0.7225, and so on.
constexpr float CoarserStep = 0.85f;
constexpr unsigned MaxThreads = 8;

// Each worker draws the next index from a shared counter, so every job is run by one thread only.
// Jobs run in no fixed order and must not write to the same data.
void RunInParallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t job = next++; job < jobs.size(); job = next++) jobs[job]();
    };
    // hardware_concurrency may return 0, which the clamp turns into one worker.
    std::vector<std::future<void>> workers(std::clamp(std::thread::hardware_concurrency(), 1u, MaxThreads));
    for (auto& worker : workers) worker = std::async(std::launch::async, work);
    // Waits for the worker, and rethrows here what a job threw there.
    for (auto& worker : workers) worker.get();
}

char CharacterOf(int glyph) {
    return static_cast<char>(Font::FirstCharacter + glyph);
}

}  // namespace

Atlas::Atlas(std::span<const Sprite> sprites, float scale, int maxSide)
    : _scale(scale), _regions(sprites.size()), _silhouettes(sprites.size()) {
    MeasureFont();
    Rasterize(sprites);
    while (!Pack(maxSide)) {
        _scale *= CoarserStep;
        // Ends the shrinking once the whole screen would be less than a pixel wide.
        if (_scale * Screen::Width < 1.f) throw std::runtime_error("The art does not fit this display's textures");
        Rasterize(sprites);
    }
    // Regions are fractions of the final size, so they have to wait until packing has succeeded.
    AssignRegions();
    MakeRoom();
}

void Atlas::MeasureFont() {
    const Font font(MeasuringFontSize, false);
    for (int glyph = 0; glyph < GlyphCount; ++glyph) _advances[glyph] = font.Measure(CharacterOf(glyph)).advance;
    _capHeight = font.Measure('H').inkTop;
}

void Atlas::Rasterize(std::span<const Sprite> sprites) {
    // The order is fixed: the sprites by index, then for each set its letters and its outlines.
    // AssignRegions walks the patches in this order. The full size is set up front, so the jobs
    // can write to their own elements without moving the others.
    _patches.assign(sprites.size() + _glyphSets.size() * 2 * GlyphCount, {});
    std::vector<std::function<void()>> jobs;
    std::vector<Font> fonts;
    // The jobs hold references to the fonts, which a reallocation would leave dangling.
    fonts.reserve(_glyphSets.size() * 2);

    for (std::size_t i = 0; i < _glyphSets.size(); ++i) {
        GlyphSet& set = _glyphSets[i];
        // Outlines are whole pixels thick, and have to look the same in every set.
        set.pixelSize = ToInt(std::ceil(FontSizes[i] * _scale / Font::OutlinesPerEm)) * Font::OutlinesPerEm;
        for (const bool outline : {false, true}) {
            // The number of fonts so far is the number of glyph blocks before this one, so this
            // has to precede emplace_back. For the outlines of the second set it is 3.
            Patch* patches = &_patches[sprites.size() + fonts.size() * GlyphCount];
            const Font& font = fonts.emplace_back(set.pixelSize, outline);
            jobs.push_back([&set, &font, patches, outline] {
                for (int glyph = 0; glyph < GlyphCount; ++glyph) {
                    const Bitmap bitmap = font.Render(CharacterOf(glyph));
                    Bounds& box = (outline ? set.outlines : set.letters)[glyph].box;
                    // Measured in ems and before extrusion, so the added border does not enlarge
                    // the glyph.
                    box.size = Vec2(bitmap.size) / static_cast<float>(set.pixelSize);
                    // An outline takes its center from its letter in AssignRegions, because the
                    // letter's job may not have run yet.
                    if (!outline) box.center = font.Measure(CharacterOf(glyph)).inkCenter;
                    patches[glyph].bitmap = bitmap.Extruded();
                }
            });
        }
    }
    for (const Sprite& sprite : sprites) {
        jobs.push_back([this, &sprite] {
            Bitmap bitmap = Bitmap::FromSprite(sprite, PixelSize(sprite));
            bitmap.BleedColors();
            // Each sprite needs an index of its own within the span, or two jobs would write to
            // one patch.
            _patches[sprite.index].bitmap = bitmap.Extruded();
        });
    }
    RunInParallel(jobs);
}

// Places the tallest patches first, which wastes less space. On failure some positions are already
// set, but the constructor then rasterizes again and replaces all patches.
bool Atlas::Pack(int maxSide) {
    std::vector<Patch*> tallestFirst;
    glm::ivec2 largest(0);
    float area = 0.f;
    for (Patch& patch : _patches) {
        tallestFirst.push_back(&patch);
        largest = glm::max(largest, patch.bitmap.size);
        area += static_cast<float>(patch.bitmap.pixels.size());
    }
    std::ranges::stable_sort(tallestFirst, std::greater(), [](const Patch* patch) { return patch->bitmap.size.y; });

    // A little wider than a square, which leaves a band for the silhouettes that any one sprite fits in.
    _size.x = std::min(std::max(ToInt(std::sqrt(area) * 1.15f), largest.x), maxSide);
    // The height of the tallest patch is held back for the band. If the art ends at 900 and the
    // tallest patch is 200, the texture is 1100 high, still within maxSide.
    RectPacker packer({_size.x, maxSide - largest.y});
    _silhouetteTop = 0;
    for (Patch* patch : tallestFirst) {
        const auto position = packer.Place(patch->bitmap.size);
        if (!position) return false;
        patch->position = *position;
        _silhouetteTop = std::max(_silhouetteTop, position->y + patch->bitmap.size.y);
    }
    _size.y = _silhouetteTop + largest.y;
    return true;
}

void Atlas::AssignRegions() {
    auto patch = _patches.begin();
    for (AtlasRegion& region : _regions) region = RegionOf(*patch++);
    for (GlyphSet& set : _glyphSets) {
        for (GlyphImage& letter : set.letters) letter.region = RegionOf(*patch++);
        for (int glyph = 0; glyph < GlyphCount; ++glyph) {
            set.outlines[glyph].region = RegionOf(*patch++);
            set.outlines[glyph].box.center = set.letters[glyph].box.center;
        }
    }
    // Empty patches have nothing to draw but had to keep their places until the walk was over.
    // From here on an index no longer leads to a sprite's patch.
    std::erase_if(_patches, [](const Patch& space) { return space.bitmap.pixels.empty(); });
}

// Made at the first request and remembered. The pointer leads into _silhouettes, so it is good
// only until MakeRoom next clears them.
const AtlasRegion* Atlas::Silhouette(const Sprite& sprite) {
    std::optional<AtlasRegion>& region = _silhouettes[sprite.index];
    if (region) return &*region;

    // The 2 allows for the border of one pixel on each side that extrusion adds.
    const auto position = _silhouetteRoom->Place(PixelSize(sprite) + 2);
    if (!position) {
        _outOfRoom = true;
        return nullptr;
    }
    // The band's packer counts from its own top, so the position is moved down into the texture.
    Patch patch{*position + glm::ivec2(0, _silhouetteTop), Bitmap::FromSprite(sprite, PixelSize(sprite)).Extruded()};
    patch.bitmap.EraseInk();  // a figure whose outline pales looks see-through, not hit
    patch.bitmap.Whiten();
    region = RegionOf(patch);
    _patches.push_back(std::move(patch));
    return &*region;
}

// Forgets every silhouette at once and starts the band afresh. New ones may then land on the old
// ones' pixels, so no region handed out before may still be in use.
void Atlas::MakeRoom() {
    if (!std::exchange(_outOfRoom, false)) return;
    std::ranges::fill(_silhouettes, std::nullopt);
    _silhouetteRoom.emplace(glm::ivec2(_size.x, _size.y - _silhouetteTop));
}

// Picks the first set that need not be enlarged by more than a tenth: one of 40 pixels serves up
// to 44. Beyond the last set's reach, that set is stretched further.
const Atlas::GlyphSet& Atlas::Glyphs(float size) const {
    for (const GlyphSet& set : _glyphSets) {
        if (size * _scale <= static_cast<float>(set.pixelSize) * MaxGlyphStretch) return set;
    }
    return _glyphSets.back();
}

// Leaves the list empty, so a later call returns only the silhouettes made since.
std::vector<Atlas::Patch> Atlas::TakePatches() {
    return std::exchange(_patches, {});
}

glm::ivec2 Atlas::PixelSize(const Sprite& sprite) const {
    // Rounds up, so 10.5 pixels become 11, and even an empty sprite gets one pixel.
    const Vec2 size = glm::ceil(sprite.box.size * _scale);
    return {std::max(ToInt(size.x), 1), std::max(ToInt(size.y), 1)};
}

AtlasRegion Atlas::RegionOf(const Patch& patch) const {
    // Leaves out the border. A patch at 10 that is 34 wide spans 11 to 43, which are the 32 pixels
    // of the picture itself.
    return {Vec2(patch.position + 1) / Vec2(_size), Vec2(patch.position + patch.bitmap.size - 1) / Vec2(_size)};
}

}  // namespace stackwagon
