// The proving ground, a level of its own beside the run (started by `game_demo --level
// proving` or from the home menu's Scenes list): the devices, the world's props and the arms a
// player meets, each on a station of its own around the arrival strip, so that each can be tried
// on its own. The pilot plays the stations one after the other, each in its window of the level's
// clock, starting and ending on the strip (x -6..16, z -4..-1):
//   the keypad terminal and its gate                                       x -34..-28, z 5..10
//   the hackable turret                                                    x -35..-25, z 17..27
//   the notice board                                                       x -11..-9, z 6..9
//   the machines (the token machine, the crate dispenser, the recharger)   x -6..10, z 4..10
//   the lift and its deck                                                  x 12..16, z 5..13
//   the closet                                                             x 18..22, z 6..10
//   the platforms (the one-way ledge, the turntable, the hoist)            x 24..40, z 4..14
//   the parlour (the TV screen, the piano)                                 x 40..49, z 4..12
//   the coin trail, west along the strip's line                            x -18..-7, z -3..-2
//   the arms (the turret robot, the flamethrower, the healer, the shield,
//   laser vision)                                                          x -14..22, z -6..-18
//   the tall grass and its guard                                           x -34..-24, z -16..-7
//   the survival station (the sun-baked yard, the toxic zone, the bottle)  x -25..-11, z 6..25
//   the blades (the spark blade, the twin blades, the cutting stance)      x 26..44, z -6..-18
//   the powers (the far switch, the place swap, the joined crates, the
//   world gravity, the floating bandit, the stasis), along z -5.4          x -50..-38, z -20..25
//   the lookout on its own ground (photo mode, the desk, the smartphone,
//   the camera tour)                                                       x 52..78, z -13..6
//   the lab (the laser emitter, the refraction cube and the receiver, the
//   lab bench, the fuse rack and the fuse box, the strongroom, the bolt's
//   rail and the gear lock)                                                x -8..24, z 18..40
//   the wind tunnel (its fan, its panel and a loose crate)                 x -10..10, z -27..-38
//   the balance beam that fits itself between its posts                    x 9..16, z -24..-34
//   the ropes under their gantry, and the second rope's reach              x -5..5, z -38..-43
//   the stairs, five steep steps up to a landing                           x 15..18, z -23..-42
//   the gravity ramp, its way up, its platform and its way down            x -15..-11, z -26..-40
//   the walkway north to the causeway, and the causeway east               x 48..51, z -4..23;
//                                                                          x 49..121, z 17..23
//   the east ground: the circuit (the computer car's route, the pit board
//   and the pit box, the hoverboard whose rider's pose leans)              x 120..200, z -40..60
//   the airfield in the circuit's infield (the plane and its instruments)  x 161..169, z -18..42
//   the hover dock in the infield, west of the runway (the hovercraft)      x 143..158, z -20..30
//   the dive pool, a pit of water with a ramp down (the car with a crate)  x 122..132, z -39..-18
//   the one-way door in its wall on the west lane                          x 121..135, z 41..47
//   the scanner post and its trail of marks on the west lane               x 128..136, z -1..10
//   the plated target, its stand and its plating panel on the west lane    x 128..134, z -12..-7
//   the gun emplacement on the west lane                                   x 131..137, z 14..20
//   the rolling ball in the infield, east of the runway                    x 172..186, z -4..30
#pragma once

#include <string>
#include <vector>

#include "content/scenes/levelNames.h"

namespace content {

// Builds the level into the current scene; lines describing what happens are appended to
// `journal`.
void buildProvingLevel(std::vector<std::string>& journal);

}  // namespace content
