// The inventory menu's canvas: a panel with a grid of slot widgets (icon, name, amount), the
// selected item's name, description and weight, the carried weight, the Use, Equip, Unequip,
// Drop, Drop all, Combine, Examine and Close buttons and the examine panel, all working by
// mouse, touch, keys and gamepad. A pause closes the menu.
#pragma once

class inventoryManager;
class inventoryWeightManager;

namespace content {

// Builds the canvas (hidden until the menu opens) and hands its widgets to `inventory`.
// `weight` may be null; with it the panel shows the carried weight.
void buildInventoryMenuCanvas(inventoryManager& inventory, inventoryWeightManager* weight);

}  // namespace content
