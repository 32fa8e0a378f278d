#pragma once

#include <string_view>
#include <vector>

#include "frame/shake_camera_service.h"
#include "gameplay/health/healthable.h"
#include "support/engine_rig.h"

namespace stackwagon {

/// Something to hit, on either side.
class Scarecrow : public Healthable {};

/// An engine that knows the battle's components, with a camera, no gravity, and the files that all fighters need.
class GameplayRig : public EngineRig {
public:
    /// `files` replace or add to the rig's own.
    explicit GameplayRig(ContentFiles files = {});

    /// Every node of that name, active or not.
    std::vector<Node*> Named(std::string_view name) const;
    int Count(std::string_view name) const { return static_cast<int>(Named(name).size()); }

    Node& cameraContainer = Spawn("templates/camera.json");
    ShakeCameraService shakes{scene, scene.Systems().tweens};
};

inline void Hit(Healthable& target, float damage) {
    target.TakeDamage(damage, Vec3(0.f), {}, false);
}

}  // namespace stackwagon
