// The texts a mission the player takes puts on his HUD: its name (or the current objective's,
// when the objective names itself), its description with the count of steps done, and the
// objective panel behind them. Every mission of the demo shows them, so the player reads what
// he is after whichever mission he runs.
#pragma once

class objectiveEventSystem;

namespace content {

// Switches the HUD texts of `mission` and of each of its objectives on; call it once the
// objectives are listed.
void showMissionTextsOnHud(objectiveEventSystem& mission);

}  // namespace content
