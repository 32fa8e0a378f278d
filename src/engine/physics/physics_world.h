#pragma once

#include <vector>

#include "engine/content/world_settings.h"
#include "engine/core/ref.h"

namespace stackwagon {

class Body;
class Collider;

/// Which colliders an overlap query finds.
struct ContactFilter {
    bool useTriggers = false;
    bool useLayerMask = false;
    LayerMask layerMask;

    /// Authored as {"useTriggers": true, "layers": [...]}; giving "layers" switches the mask on.
    void Describe(Fields& fields);
    void SetLayerMask(LayerMask mask) {
        useLayerMask = true;
        layerMask = mask;
    }
};

/// A querier's own result buffer. Its entries stay readable until the end of the frame, whatever a hit sets off.
using Overlaps = std::vector<Collider*>;

/// The 2D simulation and its overlap queries. Queries see every move and switch at once, ignore the layer matrix,
/// replace the contents of `results`, and list colliders in a stable order.
class PhysicsWorld {
public:
    explicit PhysicsWorld(const WorldSettings& settings);
    ~PhysicsWorld();

    const WorldSettings& Settings() const;

    void OverlapBox(const Bounds& box, const ContactFilter& filter, Overlaps& results);
    /// A collider that is not running finds nothing, and none finds itself.
    void Overlap(const Collider& collider, const ContactFilter& filter, Overlaps& results);
    /// What any of the body's colliders overlaps, each collider once.
    void Overlap(const Body& body, const ContactFilter& filter, Overlaps& results);

    /// Advances by `GameClock::Step` and moves the bodies' nodes.
    void Step();
};

}  // namespace stackwagon
