/*
 * Each frame moves the level content to the target's x and shifts every layer against the target's
 * velocity. A layer that leaves the stretch between its start and end goes back to the start.
 * Until SetTarget has given a target, nothing moves.
 */
#include "gameplay/presentation/parallax_controller.h"

#include <algorithm>

#include "engine/content/fields.h"
#include "engine/scene/node.h"
#include "gameplay/tower/camera_target.h"

namespace stackwagon {

void ParallaxLayer::Describe(Fields& fields) {
    fields.Required("layerSpeed", layerSpeed);
    fields.Required("endPosition", endPosition);
    fields.Required("layerTransform", layerTransform);
}

void ParallaxLayer::SaveStartPosition() {
    startPosition = Vec2(layerTransform->LocalPosition());
}

void ParallaxLayerLabel::Describe(Fields& fields) {
    fields.Required("layerIndex", layerIndex);
}

void ParallaxController::Describe(Fields& fields) {
    fields.Required("levelContent", levelContent);
    fields.NonEmpty("_parallaxLayers", _parallaxLayers);
}

void ParallaxController::SetTarget(const Ref<ICameraTarget>& cameraTarget) {
    _cameraTarget = cameraTarget;
}

void ParallaxController::SetParallaxLayers(ParallaxLayerLabel& layerLabel) {
    // Needs at least one layer, or the upper bound would be -1; Describe demands it. With three
    // layers, index 7 becomes 2 and -1 becomes 0.
    const int index = std::clamp(layerLabel.layerIndex, 0, static_cast<int>(_parallaxLayers.size()) - 1);
    layerLabel.Owner().SetParent(&*_parallaxLayers[index].layerTransform);
}

bool ParallaxController::IsCBetweenAB(Vec3 a, Vec3 b, Vec3 c) {
    // Seen from either end, the way on to `c` must point back. For a = 0 and b = -10, c = -4
    // passes both tests, while c = -11 fails the first.
    return glm::dot(Normalized(b - a), Normalized(c - b)) < 0.f && glm::dot(Normalized(a - b), Normalized(c - a)) < 0.f;
}

void ParallaxController::OnFirstFrame() {
    for (ParallaxLayer& layer : _parallaxLayers) layer.SaveStartPosition();
}

void ParallaxController::OnFrame() {
    if (!_cameraTarget) return;
    levelContent->SetPosition({_cameraTarget->Pos().x, levelContent->Position().y, 0.f});

    const float velocity = _cameraTarget->Velocity();
    for (const ParallaxLayer& layer : _parallaxLayers) {
        const Vec3 start(layer.startPosition, 0.f);
        const Vec3 next = layer.layerTransform->LocalPosition() + Vec3(-layer.layerSpeed * velocity, 0.f, 0.f);
        // Rolling backwards from the start also fails the test, so the layer waits there.
        layer.layerTransform->SetLocalPosition(IsCBetweenAB(start, Vec3(layer.endPosition, 0.f), next) ? next : start);
    }
}

}  // namespace stackwagon
