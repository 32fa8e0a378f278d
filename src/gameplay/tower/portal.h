#pragma once

#include "engine/content/template.h"

namespace stackwagon {

class ClipPlayer;
class PlayerOnTower;
struct AnimationClip;

/// A portal, which lasts as long as its clip.
class Portal : public Component {
public:
    Ref<ClipPlayer> _animation;
    const AnimationClip* _openClip = nullptr;   // at the start of a level
    const AnimationClip* _closeClip = nullptr;  // at its end

    void Describe(Fields& fields) override;

    void OpenPortal(bool isStart);

private:
    void Play(const AnimationClip& clip);
    Routine VanishAfterClip();
};

/// Brings the gunner into a new level through one portal, and out of a won level through another.
class PortalHandleComponent : public Component {
public:
    Template<Portal> _portalPrefab;
    float _finishPortalRightDistance = 4.3f;
    float _startPortalUpDistance = 10.f;

    Ref<stackwagon::PlayerOnTower> PlayerOnTower;  // set by `Tower::Init`

    void Describe(Fields& fields) override;

    void LevelStartPortal();
    void OnLevelWon();

private:
    Routine Depart();
    void RemovePortal();

    Ref<Portal> _currentPortal;
};

}  // namespace stackwagon
