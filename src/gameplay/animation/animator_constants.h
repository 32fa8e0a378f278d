/*
 * Keeps the texts of the animator parameters in one place. `BaseAnimator` hashes each of them into
 * an id, and the animator classes set parameters by those ids, so a text has to change together
 * with the parameter it names.
 */
#pragma once

#include <string_view>

namespace stackwagon {

/// The parameters that the fighters' animator controllers may have.
namespace AnimatorConstants {

// Used as a bool, which holds until it is set back, whereas the booster, damage and death texts
// are used as triggers.
inline constexpr std::string_view AttackBoolean = "attack";
inline constexpr std::string_view BoostTrigger = "booster";
inline constexpr std::string_view GeneralSpeed = "speed";
inline constexpr std::string_view WalkSpeed = "walkSpeed";
inline constexpr std::string_view VerticalVelocity = "velocityY";
inline constexpr std::string_view IndMultiplier = "individMultiplier";
inline constexpr std::string_view OnEnableTrigger = "onEnable";
inline constexpr std::string_view OnDisableTrigger = "onDisable";
inline constexpr std::string_view AddBlockTrigger = "addBlock";
inline constexpr std::string_view RemoveMenuBlockTrigger = "removeMenuBlock";
inline constexpr std::string_view RemoveGameBlockTrigger = "removeGameBlock";
inline constexpr std::string_view DamageTrigger = "damage";
inline constexpr std::string_view DeathTrigger = "death";
inline constexpr std::string_view DeathRandomizer = "deathRandomizer";
inline constexpr std::string_view JumpIntoPortal = "jumpIntoPortal";
inline constexpr std::string_view JumpFromPortal = "jumpFromPortal";
inline constexpr std::string_view Deactivate = "deactivate";

}  // namespace AnimatorConstants

}  // namespace stackwagon
