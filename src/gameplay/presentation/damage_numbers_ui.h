#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace stackwagon {

class EnemiesDamageNumbersService;
class Label;
class UiRect;

/// One damage number: it jumps, fades and deactivates itself.
class DamageNumberPrefab : public Component {
public:
    Ref<UiRect> rectTransform;
    Color criticalColor{1.f};
    Ref<Label> text;
    Color defaultColor{1.f};

    void Describe(Fields& fields) override;
    void Play(Vec3 pos, int damage, bool isCritical);

private:
    Tween _fade;
};

/// Shows damage numbers from a fixed pool, and drops those for which it has none left.
class DamageNumbersUI : public Component {
public:
    static constexpr int PoolSize = 100;

    Template<DamageNumberPrefab> damageNumberPrefab;

    void Describe(Fields& fields) override;
    void Construct(EnemiesDamageNumbersService& damageNumbersService);

    void SpawnDamageNumber(Vec3 pos, int damage, bool isCritical);

private:
    std::vector<Ref<DamageNumberPrefab>> _damageNumbersPool;
};

}  // namespace stackwagon
