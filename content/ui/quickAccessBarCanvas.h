// The quick-access bar's HUD: a canvas along the bottom of the screen with ten slots, each with
// its icon, amount, key label and selected marker; a tap on a slot selects it.
#pragma once

class inventoryQuickAccessSlotsSystem;

namespace content {

// Builds the canvas and the slot template and hands them to `bar`; the bar makes its slots from
// the template when its inventory starts.
void buildQuickAccessBarCanvas(inventoryQuickAccessSlotsSystem& bar);

}  // namespace content
