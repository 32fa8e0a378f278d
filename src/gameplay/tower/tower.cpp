/*
 * Finds the parts of the tower and connects them to the gunner and to each other. Describe checks
 * that the parts exist, and Init then fetches them and uses them without testing. From then on the
 * stack's events go straight to the gunner, with no further step through this class.
 */
#include "gameplay/tower/tower.h"

#include "engine/content/fields.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/animation/player_animator.h"
#include "gameplay/tower/player_on_tower.h"
#include "gameplay/tower/portal.h"
#include "gameplay/tower/tower_blocks.h"
#include "gameplay/tower/tower_mover.h"

namespace stackwagon {

void Tower::Describe(Fields& fields) {
    fields.Required("blocksStartPoint", blocksStartPoint);
    fields.Optional("playerDirTransform", playerDirTransform);
    fields.Required("playerParentTransform", playerParentTransform);
    fields.Required("wheelsSortingGroup", wheelsSortingGroup);
    fields.Required("shadow", shadow);
    fields.Sibling<Collider>();
    fields.Sibling<PortalHandleComponent>();
    // These may sit on any node below the tower, so they are looked up here rather than demanded
    // as siblings.
    fields.Check(Owner().GetInChildren<TowerBlocks>() && Owner().GetInChildren<TowerMover>() &&
                     Owner().GetInChildren<PlayerAnimator>(),
                 "children", "expected an active TowerBlocks, TowerMover and PlayerAnimator on or below the tower");
}

void Tower::Init(PlayerOnTower& player, ShakeCameraService& shakeCameraService) {
    blocks = Owner().GetInChildren<TowerBlocks>();
    mover = Owner().GetInChildren<TowerMover>();
    towerAnimator = Owner().GetInChildren<PlayerAnimator>();
    portalHandle = Owner().Require<PortalHandleComponent>();

    playerOnTower = player;
    // The gunner switches this collider off and plays the tower's animator when dying, so both
    // must be handed over before any damage.
    player.MainTowerCollider2D = Owner().Require<Collider>();
    player.TowerAnimator = towerAnimator;
    portalHandle->PlayerOnTower = player;

    blocks->OnBlockMenuViewDestroyed.Attach(player, &PlayerOnTower::OnBlockMenuViewDestroyed);
    blocks->OnBlockGameViewDestroyed.Attach(player, &PlayerOnTower::OnBlockGameViewDestroyed);
    blocks->OnBlockAdded.Attach(player, &PlayerOnTower::OnBlockAdded);
    // Also moves the gunner's seat towards the top of the stack, for which both nodes must already
    // be in place.
    blocks->Init(*blocksStartPoint, *playerParentTransform, shakeCameraService);
}

}  // namespace stackwagon
