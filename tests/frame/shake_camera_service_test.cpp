/*
 * Checks which camera shake gives way to which, and how points convert between screen and world. A
 * shake is measured from outside, by counting frames until the camera's local position rests at
 * zero, and that number tells which of two shakes survived. The container above the camera stands
 * off the origin, so a shake that moved the wrong node, or a conversion that ignored the camera's
 * place, would show.
 */
#include "frame/shake_camera_service.h"

#include "frame/camera_service.h"
#include "support/engine_rig.h"

namespace stackwagon {

namespace {

struct ShakeRig : EngineRig {
    Node& container = scene.CreateNode("Container");
    Node& camera = scene.CreateNode("Camera", &container);
    ShakeCameraService shakes{scene, services.Resolve<Tweener>()};

    ShakeRig() {
        camera.Add<Camera>();
        container.SetPosition({7.f, 0.f, -10.f});
        shakes.Initialize();
    }

    /// The frames from now until the camera is back at its centre for good.
    int FramesUntilStill() {
        // A shake may pass through the centre on its way, so the count runs on for 200 frames,
        // more than the longest shake, and keeps the last frame that was off centre. A camera that
        // never moves gives 1.
        int lastMoved = 0;
        for (int frame = 1; frame <= 200; ++frame) {
            Tick();
            if (camera.LocalPosition() != Vec3(0.f)) lastMoved = frame;
        }
        return lastMoved + 1;
    }
};

TEST(ShakeCameraService, ShakesReplaceEachOtherExceptThatOfAFallingTower) {
    using Trigger = void (ShakeCameraService::*)();
    const Trigger grenade = &ShakeCameraService::GranadeBoomShake;      // 54 frames
    const Trigger death = &ShakeCameraService::PlayerDeathShake;        // 90
    const Trigger tower = &ShakeCameraService::EnemyTowerDestroyShake;  // 78
    const Trigger reset = &ShakeCameraService::ResetTween;
    const struct {
        const char* rule;
        Trigger first;
        int gap;
        Trigger second;
        // Counted from the second trigger. A tower's 78 frames with a grenade suppressed at 70
        // leave 8, while a grenade that replaces a death starts its own 54.
        int framesLeft;
    } cases[] = {
        {"a grenade replaces a death", death, 10, grenade, 54},
        {"a death replaces a grenade", grenade, 10, death, 90},
        {"a tower ends a death", death, 1, tower, 78},
        {"a tower suppresses a grenade", tower, 70, grenade, 8},
        {"but only while it plays", tower, 80, grenade, 54},
        {"a tower does not suppress a death", tower, 10, death, 90},
        {"a second tower plays beside the first", tower, 10, tower, 78},
        {"a reset stops a death", death, 10, reset, 1},
        {"a reset leaves a tower", tower, 10, reset, 68},
    };
    for (const auto& [rule, first, gap, second, framesLeft] : cases) {
        ShakeRig rig;
        (rig.shakes.*first)();
        rig.Tick(gap);
        (rig.shakes.*second)();
        EXPECT_EQ(rig.FramesUntilStill(), framesLeft) << rule;
        EXPECT_EQ(rig.container.Position().x, 7.f) << rule;
    }
}

TEST(CameraService, ConvertsAroundWhereTheCameraIsAndDropsZ) {
    ShakeRig rig;
    CameraService cameras(rig.scene);
    cameras.Initialize();
    // The camera stands at x 7 and 96 pixels make one unit, so 96 right of the centre is 7 + 1 = 8
    // and 192 below it is -2.
    EXPECT_EQ(cameras.ScreenToWorldPoint({540.f + 96.f, 960.f - 192.f}), Vec3(8.f, -2.f, 0.f));
    EXPECT_EQ(cameras.WorldToScreenPoint({8.f, -2.f, 5.f}), Vec3(636.f, 768.f, 0.f));
}

}  // namespace

}  // namespace stackwagon
