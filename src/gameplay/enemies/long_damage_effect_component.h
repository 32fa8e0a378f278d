#pragma once

#include <vector>

#include "engine/content/template.h"
#include "engine/scene/component.h"

namespace stackwagon {

class DamageEffectPrefab;

/// Plays lasting hit effects on a unit, with one instance for each kind of effect.
class LongDamageEffectComponent : public Component {
public:
    void Init(Node& effectsParent);
    void Handle(Template<DamageEffectPrefab> effect, int sortingOrder);
    static void PlayEffect(DamageEffectPrefab& effect, int sortingOrder);

private:
    struct Instance {
        Template<DamageEffectPrefab> source;
        Ref<DamageEffectPrefab> effect;
    };

    Ref<Node> parent;
    std::vector<Instance> _damageEffects;
};

}  // namespace stackwagon
