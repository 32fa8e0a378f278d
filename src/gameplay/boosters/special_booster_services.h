/*
 * Three classes that hold references to the services given to their constructors and do nothing
 * with them: each Initialize is empty, so calling it changes no state and attaches no handler.
 */
#pragma once

// Services for boosters that act on the tower itself. They are bound, but the game has no such booster.

namespace stackwagon {

class BoosterService;
class TowerBlocksService;
class WeaponService;

enum class HealMode { bottom = 0 };

class HealBoosterService {
public:
    // The references are bound here for good and own nothing, so both services must outlive this
    // object, and it cannot be assigned to another.
    HealBoosterService(BoosterService& boosterService, TowerBlocksService& blocksService)
        : _boosterService(boosterService), _blocksService(blocksService) {}

    void Initialize() {}

private:
    BoosterService& _boosterService;
    TowerBlocksService& _blocksService;
};

class AttachWeaponBoosterService {
public:
    // Needs the weapon service as well, under the same lifetime rule.
    AttachWeaponBoosterService(BoosterService& boosterService, TowerBlocksService& blocksService,
                               WeaponService& weaponService)
        : _boosterService(boosterService), _blocksService(blocksService), _weaponService(weaponService) {}

    void Initialize() {}

private:
    BoosterService& _boosterService;
    TowerBlocksService& _blocksService;
    WeaponService& _weaponService;
};

class BlockBoosterService {
public:
    BlockBoosterService(BoosterService& boosterService, TowerBlocksService& blocksService)
        : _boosterService(boosterService), _blocksService(blocksService) {}

    void Initialize() {}

private:
    BoosterService& _boosterService;
    TowerBlocksService& _blocksService;
};

}  // namespace stackwagon
