#pragma once

#include <vector>

#include "data/buff_config.h"
#include "engine/scene/component.h"

namespace stackwagon {

class Block;
class Healthable;
class Weapon;

/// On every block and on the gunner: applies a buff and replays its effect.
class BuffsController : public Component {
public:
    std::vector<Ref<Node>> synergyEffects;  // by `BuffType`; the last one serves for the rest

    void Describe(Fields& fields) override;

    void ApplyBuff(const BuffConfig& buffConfig, Healthable& healthable, Weapon* currentWeapon, BuffTarget buffTarget);
    bool HasEmptySlots() const { return true; }
    void RefreshBuffs(Block&, Weapon*) {}
};

}  // namespace stackwagon
