// The progression screens of the demo: the experience HUD (level number, experience bar,
// level-up panel and the flying gain texts), the experience menu and the mission board menu with
// its accepted and complete panels.
#pragma once

class playerExperienceSystem;
class objectiveStationUISystem;

namespace content {

// Builds the HUD canvas and wires it into `experience`.
void buildExperienceHud(playerExperienceSystem& experience);

// Builds the experience menu (hidden): its stat lines (level, experience, the level's
// experience and skill points) and the place the experience bar moves to while it is open.
void buildExperienceMenu(playerExperienceSystem& experience);

// Builds the board menu canvas (hidden), its entry template and panels, and wires them into
// `menu`. The board's "Accept" button accepts the selected mission and "Close" leaves the
// station.
void buildMissionBoardMenu(objectiveStationUISystem& menu);

}  // namespace content
