// The inventory menu's canvas: a panel with a grid of slot widgets (icon, name, amount), the
// selected item's name, description and weight, the carried weight, and the Use, Equip,
// Unequip, Drop and Close buttons, all working by mouse, touch, keys and gamepad.
#pragma once

class inventoryManager;
class inventoryWeightManager;

namespace content {

// Builds the canvas (hidden until the menu opens) and hands its widgets to `inventory`.
// `weight` may be null; with it the panel shows the carried weight.
void buildInventoryMenuCanvas(inventoryManager& inventory, inventoryWeightManager* weight);

}  // namespace content
