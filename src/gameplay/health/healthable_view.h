#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace stackwagon {

class HealthBarView;
class SpriteRenderer;
struct Material;

/// How a hit looks: the sprites flash and shake, and the health bar follows.
class HealthableView : public Component {
public:
    Ref<Node> content;  // holds the sprites
    Ref<HealthBarView> healthBar;
    float dmgScalePower = 0.f;
    float flashPower = 0.4f;
    const Material* flashMat = nullptr;
    Color defaultColor{0.f, 1.f, 1.f, 1.f};  // to the flash material, red is the strength of the flash

    void Describe(Fields& fields) override;

    void Init(float health);
    void TakeDamage(float health, float fullHealth);
    void Heal(float health, float fullHealth);
    void OnDied();
    void SetDirection(bool isPlayer);
    Color effectColor() const { return {flashPower, 1.f, 1.f, 1.f}; }

private:
    void DamageEffect();
    void FadeFlash();
    void EndDamageEffect();
    void SetColor(Color color);

    std::vector<Ref<SpriteRenderer>> spriteRenderers;
    bool damageTweenActive = false;
    Vec2 _restScale{1.f};
};

}  // namespace stackwagon
