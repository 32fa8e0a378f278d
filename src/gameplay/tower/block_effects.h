#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace stackwagon {

class Block;
class ClipPlayer;
class ParticleSystem;
struct AnimationClip;

/// The clips with which a block arrives, grows and breaks.
class BlockAnimationComponent : public Component {
public:
    Ref<ClipPlayer> _blockAnimation;
    const AnimationClip* _addBlockClip = nullptr;
    const AnimationClip* _destroyBlockClip = nullptr;
    const AnimationClip* _upgradeBlockClip = nullptr;

    void Describe(Fields& fields) override;

    void Play(const AnimationClip& clip);
    void AddBlock() { Play(*_addBlockClip); }
    void DestroyBlock() { Play(*_destroyBlockClip); }
    void UpgradeBlock() { Play(*_upgradeBlockClip); }
};

/// Makes a block's weapon pop when it is mounted or upgraded.
class WeaponBasicEffectsComponent : public Component {
public:
    Ref<ParticleSystem> _attachNewWeaponParticle;
    Ref<ParticleSystem> _upgradeWeaponParticle;

    void Describe(Fields& fields) override;

    void PlayAttachNewWeaponEffect(Block& block);
    void PlayUpgradeWeaponEffect(Block& block);
    /// Shows the weapon's booster look for a moment.
    void UseEffectMaterial(Block& block);

private:
    void Punch(Block& block, float scale, float seconds);

    Tween _punch;
};

/// The tower's one burst of splinters, moved to whichever block breaks.
class TowerEffectsComponent : public Component {
public:
    Ref<ParticleSystem> _blockDestroyParticle;

    void Describe(Fields& fields) override;

    void PlayBlockDestroyEffect(const Block& block);
};

}  // namespace stackwagon
