/*
 * Runs the portals at both ends of a level. A portal plays one clip and then destroys its own
 * node, while the handler places it relative to its owner and tells the gunner to jump. Arrival
 * happens in a single call, but departure is a routine with two waits. Neither begins if the
 * gunner is dead.
 */
#include "gameplay/tower/portal.h"

#include "engine/animation/animation_clip.h"
#include "engine/animation/clip_player.h"
#include "engine/content/fields.h"
#include "engine/scene/scene.h"
#include "gameplay/tower/player_on_tower.h"

namespace stackwagon {

namespace {

constexpr float SecondsBeforeWinPortal = 1.f;
constexpr float SecondsBeforeJump = 0.5f;

}  // namespace

void Portal::Describe(Fields& fields) {
    fields.Required("_animation", _animation);
    fields.Required("_openClip", _openClip);
    fields.Required("_closeClip", _closeClip);
    _animation->CheckClip(fields, "_openClip", *_openClip);
    _animation->CheckClip(fields, "_closeClip", *_closeClip);
}

void Portal::OpenPortal(bool isStart) {
    // The clip has to be started before the routine, which destroys the portal as soon as it finds
    // nothing playing.
    Play(isStart ? *_openClip : *_closeClip);
    Start(VanishAfterClip());
}

void Portal::Play(const AnimationClip& clip) {
    _animation->Play(clip);
}

Routine Portal::VanishAfterClip() {
    while (_animation->IsPlaying()) co_await NextFrame();
    Owner().Destroy();
}

void PortalHandleComponent::Describe(Fields& fields) {
    fields.Required("_portalPrefab", _portalPrefab);
    fields.Optional("_finishPortalRightDistance", _finishPortalRightDistance);
    fields.Optional("_startPortalUpDistance", _startPortalUpDistance);
}

void PortalHandleComponent::LevelStartPortal() {
    if (!PlayerOnTower->IsAlive()) return;
    // Clears away a portal left from before, so that _currentPortal refers to the only one this
    // handler keeps.
    RemovePortal();
    const Vec3 overhead = Owner().Position() + Vec3(0.f, _startPortalUpDistance, 0.f);
    _currentPortal = GetScene().Instantiate(_portalPrefab, {.position = overhead, .rotation = 180.f});
    _currentPortal->OpenPortal(true);
    PlayerOnTower->JumpFromPortal();
}

void PortalHandleComponent::OnLevelWon() {
    if (!PlayerOnTower->IsAlive()) return;
    RemovePortal();
    Start(Depart());
}

Routine PortalHandleComponent::Depart() {
    // The place is fixed before the wait, so the portal does not shift if the owner moves
    // meanwhile. With the default distance it opens 4.3 units to the right of where the owner
    // stood at the win.
    const Vec3 ahead = Owner().Position() + Vec3(_finishPortalRightDistance, 0.f, 0.f);
    PlayerOnTower->ResetState();
    co_await Seconds(SecondsBeforeWinPortal);

    _currentPortal = GetScene().Instantiate(_portalPrefab, {.position = ahead, .rotation = 0.f});
    _currentPortal->OpenPortal(false);
    // Gives the portal time to appear first; the jump comes 1.5 seconds after the routine began.
    co_await Seconds(SecondsBeforeJump);

    PlayerOnTower->JumpIntoPortal();
}

void PortalHandleComponent::RemovePortal() {
    // The reference is empty until the first portal is made, hence the test.
    if (_currentPortal) _currentPortal->Owner().Destroy();
}

}  // namespace stackwagon
