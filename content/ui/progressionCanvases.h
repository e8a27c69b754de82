// The progression screens of the demo: the experience HUD (level number, experience bar,
// level-up panel and the flying gain texts) and the mission board menu with its accepted and
// complete panels.
#pragma once

class playerExperienceSystem;
class objectiveStationUISystem;

namespace content {

// Builds the HUD canvas and wires it into `experience`.
void buildExperienceHud(playerExperienceSystem& experience);

// Builds the board menu canvas (hidden), its entry template and panels, and wires them into
// `menu`. The board's "Accept" button accepts the selected mission and "Close" leaves the
// station.
void buildMissionBoardMenu(objectiveStationUISystem& menu);

}  // namespace content
