#pragma once

#include <memory>
#include <vector>

#include "engine/content/world_settings.h"
#include "engine/core/ref.h"

class b2Body;
class b2World;

namespace stackwagon {

class Body;
class Collider;
struct Shape;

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

    const WorldSettings& Settings() const { return _settings; }

    void OverlapBox(const Bounds& box, const ContactFilter& filter, Overlaps& results);
    /// A collider that is not running finds nothing, and none finds itself.
    void Overlap(const Collider& collider, const ContactFilter& filter, Overlaps& results);
    /// What any of the body's colliders overlaps, each collider once.
    void Overlap(const Body& body, const ContactFilter& filter, Overlaps& results);

    /// Advances by `GameClock::Step` and moves the bodies' nodes.
    void Step();

private:
    friend class Body;
    friend class Collider;

    class SurfaceDrive;

    template <class Accepts>
    void Collect(const ContactFilter& filter, Overlaps& results, Accepts accepts) const;

    WorldSettings _settings;
    std::unique_ptr<SurfaceDrive> _surfaceDrive;
    std::unique_ptr<b2World> _solver;
    b2Body* _ground;  // holds the static colliders
    // The running ones, in the order in which they started. With a few hundred colliders a scan answers a query as fast
    // as a tree would, and it needs no upkeep when they move.
    std::vector<Body*> _bodies;
    std::vector<Collider*> _colliders;
    std::vector<const Collider*> _queriedColliders;
};

}  // namespace stackwagon
