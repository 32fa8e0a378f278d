#pragma once

#include "engine/content/sprite.h"
#include "engine/scene/component.h"

namespace stackwagon {

class AreaEffector;
class SpriteRenderer;

/// Removes an effect once it has played.
class EffectDestroyTimer : public Component {
public:
    float _timeToDestroy = 0.f;  // seconds

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override { Start(DestroyWhenDue()); }
    Routine DestroyWhenDue();
};

/// Ends the push of a bursting block, while the rest of its effect plays on.
class BlockDestroyedEffectArea : public Component {
public:
    float destroyTime = 0.5f;  // seconds

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
    Routine SwitchOffWhenDue();

    Ref<AreaEffector> _areaEffector2D;
};

/// What is left of something that died, with a slot for its shadow.
class DiedObject : public Component {
public:
    Ref<SpriteRenderer> shadowSprite;

    void Describe(Fields& fields) override;
    void SetShadow(const Sprite* sprite);
};

/// Gives its node a fixed drawing order in its first frame, whatever its maker has set.
class OverrideOrderInLayer : public Component {
public:
    int orderInLayer = 0;

    void Describe(Fields& fields) override;

private:
    void OnFirstFrame() override;
};

}  // namespace stackwagon
