// The player's look and armor in every level: the customization manager with his clothes and
// headwear on his bones (the field jacket and the armor vest on the chest, the cap and the
// goggles on the head), the aspect menu with a button per choice, the armor and cloth system
// through which the inventory puts the vest on (it resists half of each bullet's damage), and
// the helper through which the save hub keeps what he wears. So the vest worn goes on with him
// through a level door and a load (the inventory equips it again as it starts), and the cap
// comes back with the slot.
#pragma once

#include <string>
#include <vector>

namespace engine {
class SceneObject;
}

namespace content {

// The choices of the aspect menu, each a button of its own ("<name> Button").
inline constexpr const char* kFieldJacket = "Field Jacket";
inline constexpr const char* kCap = "Cap";
inline constexpr const char* kGoggles = "Goggles";
// The accessory group of the headwear.
inline constexpr const char* kHeadwearCategory = "Headwear";

// Gives the player his appearance, the aspect menu (hidden, opened by a key an area binds), the
// armor and cloth system and his health's bullet damage type. Called before the save hub is
// made, which then keeps the appearance with the slot, and before the level's game manager
// hands the slot's sections over.
void addPlayerAppearance(engine::SceneObject& player, std::vector<std::string>& journal);

// Hands the aspect menu the player's pause hub, which is made after the appearance.
void linkAppearanceToPauseMenu(engine::SceneObject& player);

}  // namespace content
