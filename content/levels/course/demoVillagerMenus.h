// The villager area's screens: the dialog panel of the player's dialog player and the skills
// menu with its category pages, skill slots and confirmation.
#pragma once

#include "content/player/playerProgression.h"

class dialogSystem;
class playerSkillsSystem;
class playerSkillsUISystem;

namespace content {

// The dialog panel along the bottom of the screen, hidden until a dialog opens.
void buildDialogPanel(dialogSystem& dialog);
// The skills menu's screen: the "Woodcraft" page (Lantern Light, which opens Night Eyes) and the
// "Survival" page (Tough Skin), hidden until opened.
void buildSkillsMenu(playerSkillsUISystem& menu, playerSkillsSystem& skills);

}  // namespace content
