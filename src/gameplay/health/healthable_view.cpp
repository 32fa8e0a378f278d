/*
 * Shows damage and healing on a unit's sprites and its health bar. A hit sets the flash colour and
 * starts a shake tween; its updates fade the flash and pull the bar's trail along, and its
 * completion puts everything at rest. `Init` must run first, because it collects the sprites that
 * are coloured later.
 */
#include "gameplay/health/healthable_view.h"

#include "engine/content/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tweener.h"
#include "gameplay/health/health_bar_view.h"

namespace stackwagon {

namespace {

constexpr float ShakeSeconds = 0.5f;
constexpr Vec2 ShakeStrength{0.15f, 0.3f};
// With the default colours, red goes from 0.4 to 0.36, then to 0.324.
constexpr float FlashFade = 0.1f;  // share of the remaining flash that goes each frame

}  // namespace

void HealthableView::Describe(Fields& fields) {
    fields.Required("content", content);
    fields.Required("healthBar", healthBar);
    fields.Required("dmgScalePower", dmgScalePower);
    fields.Optional("flashPower", flashPower);
    fields.Required("flashMat", flashMat);
    fields.Optional("defaultColor", defaultColor);
}

void HealthableView::Init(float health) {
    // Inactive sprites are included, so they flash correctly once shown. Sprites that join
    // `content` later are missed until the next `Init`.
    const std::vector<SpriteRenderer*> sprites = content->GetAllInChildren<SpriteRenderer>(Search::IncludeInactive);
    spriteRenderers.assign(sprites.begin(), sprites.end());
    for (SpriteRenderer* sprite : sprites) sprite->material = flashMat;
    SetColor(defaultColor);
    healthBar->UpdateCounter(health);
}

void HealthableView::TakeDamage(float health, float fullHealth) {
    DamageEffect();
    healthBar->SetView(health, fullHealth);
}

void HealthableView::Heal(float health, float fullHealth) {
    healthBar->HealEffect();
    healthBar->SetView(health, fullHealth);
}

void HealthableView::OnDied() {
    healthBar->Owner().SetActive(false);
}

void HealthableView::SetDirection(bool isPlayer) {
    // In the plane, half a turn about the vertical axis is a mirror image.
    _restScale.x = isPlayer ? 1.f : -1.f;
    content->SetRotation(0.f);
    content->SetLocalScale(_restScale);
}

void HealthableView::DamageEffect() {
    // A hit during a running shake does not restart it, though `TakeDamage` still updates the bar.
    if (damageTweenActive) return;
    SetColor(effectColor());
    damageTweenActive = true;
    Tweens()
        .ShakeScale(*content, {.duration = ShakeSeconds, .strength = ShakeStrength * dmgScalePower, .randomness = 0.f})
        .BindTo(*this)
        .OnUpdate([this] { FadeFlash(); })
        .OnComplete([this] { EndDamageEffect(); });
}

void HealthableView::FadeFlash() {
    for (const Ref<SpriteRenderer>& entry : spriteRenderers) {
        if (SpriteRenderer* sprite = entry.Get()) sprite->color = Lerp(sprite->color, defaultColor, FlashFade);
    }
    healthBar->WhiteEffect();
}

void HealthableView::EndDamageEffect() {
    content->SetLocalScale(_restScale);
    damageTweenActive = false;
    // The fade closes a share of the gap per frame and never quite arrives, so the colour is set
    // exactly here.
    SetColor(defaultColor);
    healthBar->FinEffect();
}

void HealthableView::SetColor(Color color) {
    for (const Ref<SpriteRenderer>& entry : spriteRenderers) {
        if (SpriteRenderer* sprite = entry.Get()) sprite->color = color;
    }
}

}  // namespace stackwagon
