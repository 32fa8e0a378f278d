/*
 * Shows damage numbers from a fixed pool of nodes made up front, so hits create nothing during
 * play. A service event picks the first inactive node and plays it: the number jumps, fades and
 * switches itself off. Being inactive is the only sign that a node is free, so nothing else should
 * toggle these nodes.
 */
#include "gameplay/presentation/damage_numbers_ui.h"

#include <algorithm>
#include <string>

#include "engine/content/fields.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "engine/tween/tweener.h"
#include "engine/ui/graphics.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/presentation/enemies_damage_numbers_service.h"

namespace stackwagon {

namespace {

constexpr float MinJump = 0.3f;  // world units
constexpr float MaxJump = 1.f;
constexpr float MinShift = -0.3f;
constexpr float MaxShift = 1.f;
constexpr float Rise = 1.f;
constexpr float MinDuration = 0.4f;  // seconds
constexpr float MaxDuration = 0.6f;
constexpr float CriticalScale = 1.25f;
constexpr float CriticalFlight = 1.5f;  // times as high and as long

}  // namespace

void DamageNumberPrefab::Describe(Fields& fields) {
    fields.Required("rectTransform", rectTransform);
    fields.Required("criticalColor", criticalColor);
    fields.Required("text", text);
    fields.Optional("defaultColor", defaultColor);
}

// Sets position, text, colour and scale on each use, because the node still carries those of its
// previous number.
void DamageNumberPrefab::Play(Vec3 pos, int damage, bool isCritical) {
    Node& node = Owner();
    node.SetPosition(pos);
    // Taken from `cosmeticRandom`, not from the `Random()` that picks roads and unit kinds.
    RandomSource& random = GetScene().Systems().cosmeticRandom;
    const float flight = isCritical ? CriticalFlight : 1.f;
    // A critical hit flies 1.5 times as high and as long: jumps of 0.3 to 1 become 0.45 to 1.5,
    // and 0.4 to 0.6 seconds become 0.6 to 0.9.
    const float jumpPower = random.Range(MinJump, MaxJump) * flight;
    const float duration = random.Range(MinDuration, MaxDuration) * flight;
    const float shift = random.Range(MinShift, MaxShift);

    text->text = std::to_string(damage);
    node.SetActive(true);
    // Also undoes the previous fade, which left the text transparent.
    text->color = isCritical ? criticalColor : defaultColor;
    node.SetLocalScale(Vec2(isCritical ? CriticalScale : 1.f));
    if (isCritical) rectTransform->Owner().MoveToLastSibling();

    // The fade may outlast the jump by a frame, and would then blank the number's next use.
    _fade.Kill();
    // Switching the node off when it lands is what returns it to the pool.
    Tweens().Jump(node, pos + Vec3(shift, Rise, 0.f), jumpPower, duration).OnComplete([&node] {
        node.SetActive(false);
    });
    // The first half of the flight stays fully visible: a 0.6-second number holds for 0.3 seconds,
    // then fades over the other 0.3.
    _fade = Tweens().Fade(*text, 0.f, duration / 2.f).Delay(duration / 2.f);
}

void DamageNumbersUI::Describe(Fields& fields) {
    fields.Required("damageNumberPrefab", damageNumberPrefab);
}

void DamageNumbersUI::Construct(EnemiesDamageNumbersService& damageNumbersService) {
    damageNumbersService.OnNumberEffectCalled.Attach(*this, &DamageNumbersUI::SpawnDamageNumber);
    for (int i = 0; i < PoolSize; ++i) {
        DamageNumberPrefab& number = GetScene().Instantiate(damageNumberPrefab, {&Owner()});
        // A new number has to start inactive, or SpawnDamageNumber would take it for one in use.
        number.Owner().SetActive(false);
        _damageNumbersPool.push_back(number);
    }
}

void DamageNumbersUI::SpawnDamageNumber(Vec3 pos, int damage, bool isCritical) {
    const auto idle =
        std::ranges::find_if(_damageNumbersPool, [](const auto& number) { return !number->Owner().IsActiveSelf(); });
    // When the whole pool is in flight, the number is dropped; the pool never grows and no running
    // number is cut short.
    if (idle != _damageNumbersPool.end()) (*idle)->Play(pos, damage, isCritical);
}

}  // namespace stackwagon
