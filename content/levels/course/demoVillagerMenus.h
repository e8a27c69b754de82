// The villager area's screen: the dialog panel of the player's dialog player.
#pragma once

class dialogSystem;

namespace content {

// The dialog panel along the bottom of the screen, hidden until a dialog opens.
void buildDialogPanel(dialogSystem& dialog);

}  // namespace content
