#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stackwagon {

class BaseAnimator;
class SpriteRenderer;
struct Material;

/// Holds a weapon's boosted state for a fixed time: its look, its animation and the timer that puts them back.
class BaseBoosterComponent : public Component {
public:
    Ref<BaseAnimator> animator;
    float returnTime = 0.f;  // seconds
    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    const Material* boosterMaterial = nullptr;

    Event<> BoosterStarted;
    Event<> BoosterFinished;

    void Describe(Fields& fields) override;

    float ReturnTime() const { return returnTime; }
    /// Switches the booster look on or off.
    void SetView(bool state);

protected:
    void OnCreate() override;

    bool IsActivated() const { return _isActivated; }
    virtual void OnActivated();
    virtual void OnReturned();

private:
    Routine ReturnLater();

    bool _isActivated = false;
    std::vector<const Material*> startMats;
    std::size_t _rendersCount = 0;  // 0 until its creation step
};

}  // namespace stackwagon
