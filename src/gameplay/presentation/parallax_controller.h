#pragma once

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace stackwagon {

class ICameraTarget;

/// One sheet of scenery. It slides from where it was authored to `endPosition`, then jumps back.
struct ParallaxLayer {
    float layerSpeed = 0.f;  // local distance per unit that the tower rolls
    Vec2 endPosition{0.f};   // local
    Ref<Node> layerTransform;
    Vec2 startPosition{0.f};

    void Describe(Fields& fields);
    void SaveStartPosition();
};

/// Marks a piece of a level variant as belonging on one of the parallax layers.
class ParallaxLayerLabel : public Component {
public:
    int layerIndex = 0;

    void Describe(Fields& fields) override;
};

/// Keeps the level's content under the tower and slides the scenery past it.
class ParallaxController : public Component {
public:
    Ref<Node> levelContent;
    std::vector<ParallaxLayer> _parallaxLayers;

    void Describe(Fields& fields) override;

    void SetTarget(const Ref<ICameraTarget>& cameraTarget);
    /// Moves the label's node onto its layer, or the nearest that exists.
    void SetParallaxLayers(ParallaxLayerLabel& layerLabel);
    /// Whether `c`, projected on the line through `a` and `b`, lies strictly between them.
    static bool IsCBetweenAB(Vec3 a, Vec3 b, Vec3 c);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    Ref<ICameraTarget> _cameraTarget;
};

}  // namespace stackwagon
