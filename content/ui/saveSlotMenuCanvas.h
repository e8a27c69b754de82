// The slot menu of a save hub: a canvas with a scrolling list of slot entries (screenshot,
// chapter, play time, slot number, date and hour) and the save, load, delete and close buttons,
// working by mouse, touch, keys and gamepad through the event system.
#pragma once

class saveGameSystem;

namespace content {

// The menu's two titles, children of the hub's menu: the save screen shows the first, the load
// screen the second.
inline constexpr const char* kSaveSlotSaveTitle = "Save Title";
inline constexpr const char* kSaveSlotLoadTitle = "Load Title";

// Builds the menu hidden and wires it to `hub`: the hub's menu, action buttons, scroll bar and
// entry list point at it, and the list holds the one template entry the hub copies at its
// start-up. Call before the hub starts.
void buildSaveSlotCanvas(saveGameSystem& hub);

}  // namespace content
