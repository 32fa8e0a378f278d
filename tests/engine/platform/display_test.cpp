/*
 * Renders a small scene into a bitmap and checks blocks of pixels for gaps, tinted edges and wrong
 * colours. The screen of 1080 by 1920 is fitted into a window of 400 by 480 as a picture of 270 by
 * 480, a quarter of the full scale. A world unit is therefore 24 picture pixels, counted from
 * (135, 240), and world heights grow upwards while rows count downwards.
 */
#include "engine/platform/display.h"

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "support/engine_rig.h"
#include "support/test_art.h"

namespace stackwagon {
namespace {

TEST(Display, DrawsWithoutSeamsOrFringesAndLetterboxes) {
    EngineRig rig({{"art/strip.svg", SolidSvg(97, 51, "#ff0000")},
                   {"art/ink.svg", SolidSvg(97, 51, "#2b1d3a")},
                   {"art/speck.svg", SolidSvg(3, 3, "#0000ff")},
                   {"art/disc.svg", R"(<svg width="40" height="40" viewBox="-20 -20 40 40">)"
                                    R"(<circle r="15" fill="#00ff00"/></svg>)"}});
    const auto add = [&rig](const char* path, Vec2 position) -> SpriteRenderer& {
        Node& node = rig.scene.CreateNode("Sprite");
        node.SetPosition({position, 0.f});
        return node.Add<SpriteRenderer>([&](SpriteRenderer& added) { added.sprite = rig.content.FindSprite(path); });
    };
    rig.scene.CreateNode("Camera").Add<Camera>().background = {0.f, 1.f, 0.f, 1.f};
    // Strips 97 pixels wide follow each other at exactly 97/96 units, so they abut without
    // overlap. The shift of 0.013 keeps their joints off whole pixels, where a seam would be most
    // likely to stay hidden.
    for (int i = -7; i <= 7; ++i) add("art/strip.svg", {0.013f + static_cast<float>(i) * 97.f / 96.f, 8.f});
    add("art/speck.svg", {0.f, 4.f}).size = {10.f, 2.f};
    // The disc has the background's green, so a darkened or blended rim is the one thing that
    // could make it visible.
    add("art/disc.svg", {0.f, 0.f}).Owner().SetLocalScale(Vec2(8.f));
    const Material flash;
    for (SpriteRenderer* flashing : {&add("art/strip.svg", {0.f, -8.f}), &add("art/ink.svg", {2.f, -8.f})}) {
        flashing->material = &flash;
        // With this material, red holds the strength of the flash: 0.4 lifts the strip's empty
        // green and blue to 0.4 * 255 = 102 but leaves the dark ink as it is.
        flashing->color.r = 0.4f;
    }

    Display display(rig.content, glm::ivec2(400, 480));
    const Bitmap picture = display.Capture(rig.scene);
    ASSERT_EQ(picture.size, glm::ivec2(270, 480));
    // Allows a summed difference of 4 over the three channels and reports the first pixel beyond
    // it, both corners included.
    const auto allAre = [&picture](glm::ivec2 first, glm::ivec2 last, Pixel color) {
        for (int y = first.y; y <= last.y; ++y) {
            for (int x = first.x; x <= last.x; ++x) {
                const Pixel found = picture.At(x, y);
                if (std::abs(found.r - color.r) + std::abs(found.g - color.g) + std::abs(found.b - color.b) <= 4)
                    continue;
                return testing::AssertionFailure()
                       << fmt::format("{} {} {} at {}, {}", found.r, found.g, found.b, x, y);
            }
        }
        return testing::AssertionSuccess();
    };
    EXPECT_TRUE(allAre({0, 43}, {269, 52}, {.r = 255})) << "abutting strips";
    // Ten by two units are 240 by 48 pixels around (135, 144), so the block runs right up to the
    // sprite's edges and would show them fading.
    EXPECT_TRUE(allAre({15, 120}, {254, 167}, {.b = 255})) << "a stretched speck";
    EXPECT_TRUE(allAre({0, 168}, {269, 400}, {.g = 255})) << "a disc of the background's colour";
    EXPECT_TRUE(allAre({125, 428}, {145, 436}, {.b = 102, .g = 102, .r = 255})) << "a flash";
    EXPECT_TRUE(allAre({173, 428}, {193, 436}, {.b = 0x3a, .g = 0x1d, .r = 0x2b})) << "an outline in a flash";

    // The bars are (400 - 270) / 2 = 65 wide. Screen coordinates start at the bottom left, so
    // window row 120 is 360 pixels up, or 1440 at full scale.
    EXPECT_LT(glm::distance(display.WindowToScreen({65.f, 480.f}), {0.f, 0.f}), 0.01f);
    EXPECT_LT(glm::distance(display.WindowToScreen({335.f, 120.f}), {1080.f, 1440.f}), 0.01f);
    EXPECT_THROW(display.SavePng(rig.scene, "/no/such/folder/picture.png"), DisplayError);
}

}  // namespace
}  // namespace stackwagon
