// The items the second pickup row stores in the player's inventory, added to the level's
// catalog as a category of their own ("Field Kit"): an oxygen canister and a shield cell (refills
// used from the inventory), an energy bar (a general item whose use raises the energy pool's
// ceiling through the "Max Energy" stat), a red dot sight (an attachment), a hunting knife (a
// melee weapon), throwing knives (a melee weapon's consumable) and a buckler (a melee shield).
#pragma once

namespace content {

inline constexpr const char* kOxygenCanister = "Oxygen Canister";
inline constexpr const char* kShieldCell = "Shield Cell";
inline constexpr const char* kEnergyBar = "Energy Bar";
inline constexpr const char* kRedDotSight = "Red Dot Sight";
inline constexpr const char* kHuntingKnife = "Hunting Knife";
inline constexpr const char* kThrowingKnife = "Throwing Knife";
inline constexpr const char* kBucklerShield = "Buckler";
// The stat the energy bar raises; bound on the player to the energy pool's ceiling.
inline constexpr const char* kMaxEnergyStat = "Max Energy";

// Adds the category to the level's catalog once.
void addPickupKindsItems();

}  // namespace content
