// The skills menu's screen: the "Woodcraft" page (Lantern Light, which opens Night Eyes) and the
// "Survival" page (Tough Skin), each skill a slot with its looks (bought, locked, open), and the
// confirmation that spends the points.
#pragma once

class playerSkillsSystem;
class playerSkillsUISystem;

namespace content {

// Builds the menu's canvas, hidden until opened, and wires it into `menu`; the slots follow the
// skill tree of `skills`.
void buildSkillsMenu(playerSkillsUISystem& menu, playerSkillsSystem& skills);

}  // namespace content
