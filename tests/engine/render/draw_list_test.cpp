/*
 * Checks the quads that a draw list makes from sprites and text, and how an atlas copes with too
 * much art. The fixture packs one sliced sprite into a coarse atlas on which the list is built, so
 * the three members must stay in that order. The slicing test turns texture coordinates back into
 * sprite pixels, which makes its numbers independent of the packing.
 */
#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include "engine/render/atlas.h"
#include "support/test_art.h"

namespace stackwagon {
namespace {

class Drawing : public testing::Test {
protected:
    std::vector<Sprite> sprites{Sprite::Parse("bar.svg", SolidSvg(100, 20, "#fff", R"(data-slice="10 0 30 0")"))};
    Atlas atlas{sprites, 0.25f};
    DrawList list{atlas};
};

TEST_F(Drawing, SlicesKeepTheirBordersUntilTheBoxIsTooSmallAndFillCutsThem) {
    // The borders are 10 pixels at the left and 30 at the right. At width 20 they shrink together
    // to 5 and 15, which leaves no middle. A fill of 0.475 cuts at 190 of 400, halfway through the
    // middle part (10 to 370), hence pixel 40, halfway from 10 to 70.
    const struct {
        float width, borderScale, fill;
        std::vector<Vec2> rightEdges;  // of each quad: on the screen, and in the sprite's pixels
    } cases[] = {
        {400, 1, 1, {{10, 10}, {370, 70}, {400, 100}}},
        {400, 2, 1, {{20, 10}, {340, 70}, {400, 100}}},
        {20, 1, 1, {{5, 10}, {20, 100}}},
        {400, 1, 0.475f, {{10, 10}, {190, 40}}},
        {400, 0, 0.25f, {{100, 25}}},
        {400, 1, 0, {}},
    };
    const AtlasRegion& region = atlas.Region(sprites[0]);
    for (const auto& [width, borderScale, fill, rightEdges] : cases) {
        SCOPED_TRACE(fmt::format("width {}, border scale {}, fill {}", width, borderScale, fill));
        list.Clear();
        list.Add(SpriteDraw{.sprite = &sprites[0],
                            .box = {{width / 2, 100.f}, {width, 50.f}},
                            .borderScale = borderScale,
                            .fill = fill});
        ASSERT_EQ(list.Quads().size(), rightEdges.size());
        for (std::size_t i = 0; i < rightEdges.size(); ++i) {
            const Vertex& corner = list.Quads()[i][1];
            const float share = (corner.uv.x - region.topLeft.x) / (region.bottomRight.x - region.topLeft.x);
            EXPECT_NEAR(corner.position.x, rightEdges[i].x, 0.02f);
            EXPECT_NEAR(share * 100.f, rightEdges[i].y, 0.02f);
        }
    }
}

TEST_F(Drawing, TextBreaksLinesShrinksToFitAndHasAllOutlinesBeneathAllLetters) {
    const Bounds box{{500.f, 500.f}, {120.f, 0.f}};
    list.Add(TextDraw{.text = "WW W\nI", .box = box, .size = 100.f, .color = {1.f, 0.f, 0.f, 0.2f}});

    const auto quads = list.Quads();
    // Four visible glyphs, as the space and the line break give no quad, times two for outline and
    // letter. Alpha 0.2 becomes 51 of 255 in both.
    ASSERT_EQ(quads.size(), 8u);
    for (std::size_t i = 0; i < quads.size(); ++i) {
        EXPECT_EQ(quads[i][0].color, (i < 4 ? Vertex::Rgba{0x2b, 0x1d, 0x3a, 51} : Vertex::Rgba{255, 0, 0, 51}));
    }
    const float glyphMargin = 8.f;
    EXPECT_NEAR(quads[0][0].position.x, box.Min().x, glyphMargin);
    EXPECT_NEAR(quads[2][1].position.x, box.Max().x, glyphMargin);
    const Vec2 secondLine = (quads[7][0].position + quads[7][2].position) * 0.5f;
    EXPECT_NEAR(secondLine.x, 500.f, 4.f);  // a pixel of this coarse atlas
    EXPECT_GT(secondLine.y, quads[4][2].position.y);
}

TEST(Atlas, TooMuchArtGetsCoarserAndSilhouettesTakeTurnsWhenTheirRoomRunsOut) {
    std::vector<Sprite> sprites(12, Sprite::Parse("big.svg", SolidSvg(300, 300, "#123")));
    for (int i = 0; i < std::ssize(sprites); ++i) sprites[i].index = i;
    // Twelve sprites of 150 by 150 pixels would need 270000 pixels, more than the 262144 of a 512
    // square, so the scale has to drop.
    Atlas atlas(sprites, 0.5f, 512);
    EXPECT_LT(atlas.Scale(), 0.5f);
    EXPECT_LE(std::max(atlas.Size().x, atlas.Size().y), 512);

    for (const Sprite& sprite : sprites) atlas.Silhouette(sprite);
    ASSERT_EQ(atlas.Silhouette(sprites.back()), nullptr);
    atlas.MakeRoom();
    EXPECT_NE(atlas.Silhouette(sprites.back()), nullptr);
}

}  // namespace
}  // namespace stackwagon
