#pragma once

#include <vector>

#include "engine/content/sprite.h"
#include "engine/content/template.h"
#include "gameplay/health/healthable.h"

namespace stackwagon {

class ShakeCameraService;
class SpriteRenderer;

/// The fort that ends a stage. It is hidden until the stage's distance is covered, and leaves a crater when it falls.
class EnemyTower : public Healthable {
public:
    Template<> _onDiedGroundHoleObj;
    std::vector<const Sprite*> backWallSprites;  // by level index
    Ref<SpriteRenderer> backWall;
    Ref<SpriteRenderer> topWall;  // the front wall, drawn over the battle

    void Describe(Fields& fields) override;

    void SetRoadEffectRoot(Node& root);
    void SetShakeCameraService(ShakeCameraService& service) { _shakeCameraService = &service; }
    void SetTopWallSortingOrder(int order);
    void SetBackWallSprite(const Sprite* sprite);

    void Activate(float xPos, int levelIndex);
    /// From `Activate` until its walls have faded.
    bool IsActivated() const { return _isActivated; }

    void DiedAction() override;

private:
    void SpawnDeadEffects();
    void ShakeCameraEffect();
    void RemoveTower();

    Ref<Node> _roadEffectRoot;
    ShakeCameraService* _shakeCameraService = nullptr;
    bool _isActivated = false;
};

}  // namespace stackwagon
