// Whatever text the save holds for the tower, what is read from it is a valid tower that survives saving.

#include <cstdint>
#include <cstdlib>

#include "gameplay/tower/block_data_storage.h"

using namespace stackwagon;

namespace {

// The position is part of the check: the block at index 2 must also say 2 in `orderInTower`, so a
// gap or a repeat in the saved order fails.
bool IsValid(const BlockData& block, int position) {
    const WeaponData& weapon = *block.weaponData;
    return block.orderInTower == position && block.blockLvl >= 0 && block.cost >= 0 &&
           weapon.weaponType >= WeaponType::none && weapon.weaponType <= WeaponType::third && weapon.level >= 0 &&
           weapon.stage >= 0 && weapon.stage < maxStagesCount;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using SavedTower = BlockDataStorage::SerializableBlocksList;
    const auto tower = SavedTower::FromJson({reinterpret_cast<const char*>(data), size});
    // Refusing the text is a fair outcome; the rules below bind only a tower that was accepted.
    if (!tower) return 0;

    if (std::ssize(tower->list) > PossibleBlocksCount) std::abort();
    for (int i = 0; i < std::ssize(tower->list); ++i) {
        if (!IsValid(*tower->list[i], i)) std::abort();
    }
    const std::string saved = tower->ToJson();
    // The input itself may be written differently, so the first save is compared with the second.
    if (SavedTower::FromJson(saved).value().ToJson() != saved) std::abort();
    return 0;
}
