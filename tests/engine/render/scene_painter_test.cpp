/*
 * Paints small scenes and compares the order in which sprites come out. Drawn() paints the scene
 * and reads the sprites' numbers back from the vertex colours, so a test can state an order as a
 * list, in which later numbers lie on top. Tests change the scene between calls on the same
 * painter, so nothing kept from an earlier paint may go stale.
 */
#include "engine/render/scene_painter.h"

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "support/engine_rig.h"
#include "support/test_art.h"

namespace stackwagon {
namespace {

/// Sprites carry a number in their red channel, by which the vertices tell who was drawn when.
class Painting : public testing::Test {
protected:
    // The number must lie between 0 and 255 to survive the trip through a colour byte.
    Node& AddSprite(int number, int order, Node* parent = nullptr) {
        Node& node = rig.scene.CreateNode("Sprite", parent);
        auto& renderer = node.Add<SpriteRenderer>();
        renderer.sprite = rig.content.FindSprite("art/box.svg");
        renderer.color.r = static_cast<float>(number) / 255.f;
        renderer.sortingOrder = order;
        return node;
    }

    SortingGroup& AddGroup(int order, Node* parent = nullptr) {
        auto& group = rig.scene.CreateNode("Group", parent).Add<SortingGroup>();
        group.sortingOrder = order;
        return group;
    }

    std::vector<int> Drawn() {
        std::vector<int> numbers;
        for (const Quad& quad : painter.Paint(rig.scene)) numbers.push_back(quad[0].color[0]);
        return numbers;
    }

    EngineRig rig{{{"art/box.svg", SolidSvg(96, 96, "#fff")}}};
    Atlas atlas{rig.content.Sprites(), 0.25f};
    ScenePainter painter{atlas};
};

TEST_F(Painting, GroupsNestAndEqualOrdersFollowTheHierarchy) {
    // Inside the outer group the inner one has order -1 and so precedes sprite 2, whatever the
    // orders of 3 and 4 are. The outer group and sprite 5 tie at 3, and the group was created
    // first.
    AddSprite(1, 5);
    SortingGroup& outer = AddGroup(3);
    AddSprite(2, 100, &outer.Owner());
    SortingGroup& inner = AddGroup(-1, &outer.Owner());
    AddSprite(3, 900, &inner.Owner());
    AddSprite(4, -900, &inner.Owner());
    AddSprite(5, 3);
    AddSprite(6, 0);
    EXPECT_EQ(Drawn(), (std::vector{6, 4, 3, 2, 5, 1}));

    // A disabled group dissolves into the one above it: 4, 2 and 3 now compare as -900, 100 and
    // 900.
    inner.SetEnabled(false);
    EXPECT_EQ(Drawn(), (std::vector{6, 4, 2, 3, 5, 1}));
    outer.SetEnabled(false);
    EXPECT_EQ(Drawn(), (std::vector{4, 6, 5, 1, 2, 3}));
}

TEST_F(Painting, AGroupFollowsEveryChangeBetweenFrames) {
    Node& group = AddGroup(0).Owner();
    Node& limb = rig.scene.CreateNode("Limb", &group);
    Node& first = AddSprite(1, 0, &limb);
    Node& second = AddSprite(2, 0, &limb);
    Node& outsider = AddSprite(3, -1);
    EXPECT_EQ(Drawn(), (std::vector{3, 1, 2}));

    first.MoveToLastSibling();
    EXPECT_EQ(Drawn(), (std::vector{3, 2, 1}));
    outsider.Require<SpriteRenderer>().sortingOrder = 0;
    outsider.SetParent(&limb);
    EXPECT_EQ(Drawn(), (std::vector{2, 1, 3}));
    second.Require<SpriteRenderer>().sortingOrder = 1;
    EXPECT_EQ(Drawn(), (std::vector{1, 3, 2}));
    first.SetActive(false);
    EXPECT_EQ(Drawn(), (std::vector{3, 2}));
    outsider.SetParent(nullptr);
    EXPECT_EQ(Drawn(), (std::vector{2, 3}));

    auto& fader = limb.Add<CanvasGroup>();
    EXPECT_EQ(Drawn(), (std::vector{2, 3}));
    // Hides sprite 2, still below the limb, but not 3, which has left it.
    fader.alpha = 0.f;
    EXPECT_EQ(Drawn(), (std::vector{3}));
    fader.alpha = 1.f;
    EXPECT_EQ(Drawn(), (std::vector{2, 3}));
}

TEST_F(Painting, APixelCanvasIsOverTheWorldAndIgnoresTheCamera) {
    Node& camera = rig.scene.CreateNode("Camera");
    camera.Add<Camera>();
    camera.SetPosition({100.f, 0.f, 0.f});
    auto& canvas = AddGroup(0).Owner();
    Node& ui = rig.scene.CreateNode("Canvas", &canvas);
    ui.Add<Canvas>().sortingOrder = -50;
    AddSprite(1, 0, &ui).SetPosition({200.f, 300.f, 0.f});
    AddSprite(2, 9999).SetPosition({101.f, 0.f, 0.f});

    ASSERT_EQ(Drawn(), (std::vector{2, 1}));
    const auto quads = painter.Paint(rig.scene);
    // One unit right of the camera is 96 pixels, so the sprite's centre is at 636 and its left
    // edge at 588.
    EXPECT_LT(glm::distance(quads[0][0].position, {540.f + 48.f, 960.f - 48.f}), 0.1f);
    // Here a unit is one pixel, so the whole sprite is a pixel wide and its corner lies within one
    // pixel of its centre.
    EXPECT_LT(glm::distance(quads[1][0].position, {200.f, 1920.f - 300.f}), 1.f);
}

TEST_F(Painting, AGroupOverTheWorldIsDrawnAboveAllOfItButUnderTheScreen) {
    SortingGroup& canvas = AddGroup(10);
    SortingGroup& label = AddGroup(-5, &canvas.Owner());
    AddSprite(1, 0, &label.Owner());
    AddSprite(2, 0, &canvas.Owner());
    SortingGroup& badge = AddGroup(-6, &canvas.Owner());
    AddSprite(3, 0, &badge.Owner());
    AddSprite(4, 9999);
    Node& screen = rig.scene.CreateNode("Screen");
    screen.Add<Canvas>().space = CanvasSpace::Pixel;
    AddSprite(5, 0, &screen);
    EXPECT_EQ(Drawn(), (std::vector{3, 1, 2, 4, 5}));

    // Both groups leave their canvas for the layer above sprite 4 and keep their order there, but
    // still fade with the canvas they belong to.
    label.overWorld = true;
    badge.overWorld = true;
    EXPECT_EQ(Drawn(), (std::vector{2, 4, 3, 1, 5}));
    canvas.Owner().Add<CanvasGroup>().alpha = 0.f;
    EXPECT_EQ(Drawn(), (std::vector{4, 5}));
}

TEST_F(Painting, LeavesOutWhatCannotBeSeen) {
    AddSprite(1, 0, &AddSprite(2, 0)).Parent()->SetActive(false);
    AddSprite(3, 0).Require<SpriteRenderer>().SetEnabled(false);
    AddSprite(4, 0, &AddSprite(5, 0)).Parent()->Add<CanvasGroup>().alpha = 0.f;
    // Half the view is 540 / 96 = 5.625 units wide and half a sprite is 0.5, so 6.125 is the
    // limit: 6.2 is outside and 6.1 just inside.
    AddSprite(6, 0).SetPosition({6.2f, 0.f, 0.f});
    AddSprite(7, 0).SetPosition({NAN, 0.f, 0.f});
    Node& mirroredOverTheEdge = AddSprite(8, 0);
    mirroredOverTheEdge.SetPosition({6.1f, 0.f, 0.f});
    // A negative scale swaps the left and right edges, which the visibility test must allow for.
    mirroredOverTheEdge.SetLocalScale({-1.f, 1.f});
    EXPECT_EQ(Drawn(), (std::vector{8}));
}

}  // namespace
}  // namespace stackwagon
