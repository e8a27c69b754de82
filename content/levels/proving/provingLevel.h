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
//   the south ground, reached round the tower stations' west side (x -17):
//   the launcher range (the energy carbine and its mounted launcher)       x -4..4, z -52..-62
//   the explosive barrel, a dummy and a loose crate beside it              x -18..-14, z -53..-59
//   the drop hazards (a lever, an iron weight and a brittle crate over two
//   dummies)                                                               x 11..19, z -53..-60
//   the worn shield (a kite shield, its HUD reading, the sparring arm)     x 24..28, z -55..-59
//   the dive range (a dive in slow motion, a plate shot in the air)        x -31..-23, z -53..-73
//   the beam cutter (its beam, the HUD's laser dot, a target)              x 30..38, z -53..-60
//   the head-burst mannequins, two still bandits                           x -39..-33, z -53..-61
//   the laser fence, a beam across the ground between two posts            x 4..10, z -66..-72
//   the spell ground, west of the powers (the spell circle, its posts, the
//   fire magic's pickup and the bandit the drain takes health from; on its
//   west side the ball taken over by remote control)                       x -90..-60, z -20..25
//   the east yard, on its own ground beyond the lookout's                  x 80..116, z -26..11
//     the turncoat yard (a guard to disarm, a deserter to talk round)      x 86..100, z -2..10
//     the flying turret's range (a dozing bandit, a target board)          x 100..114, z -22..-6
//     the range fighter (his rifle at range, his pistol close up)          x 104..115, z -6..10
//     the hideout yard (a sentry's drawn field of view, a lure, tin cans)  x 84..101, z -26..-8
//     the sleep dart (a dozing bandit, the sleep icons over him)           x 106..115, z -25..-17
//     the armed door (a booth whose door opens for an armed player)        x 84..90, z 3..10
//   the brawl ground, reached by a walkway north of the lookout's ground: the
//   sparring ring (its partner, the throw of its mat, its bell), the two
//   changing booths north of it, the ground strikes' blade rack, stone slab
//   and wooden deck south-east of it                                       x 84..115, z 15..50
//   the sphere mode and its wall, on the north ground past the lab         x -32..-24, z 47..61
//   the course, its post and its three points, on the north ground         x -17..-4, z 47..71
//   the wall runs (the long wall and its zone, the tall wall and its zone)  x 2..16, z 47..78
//   the hook yard (a crate on its ledge, the crate's hook target)          x 22..32, z 47..69
//   the climbing (the grab point on its wall, the climbing block's zone)   x 32..38, z 47..77
//   the weighed crates, a light one and a heavy one pushed by its handle   x 17..23, z 47..57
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
//   the car yard east of the circuit, reached across the infield along z 20
//   (the car that burns fuel, its horn, its lift, its two roof weapons and
//   its self-destruction; the fuel can; Wren, whom the horn calls)          x 200..260, z -40..60
//     the sail boat on the yard's pond, the wind blowing north over it      x 240..256, z 34..50
//   the item tabs, on the player's inventory menu, opened on the strip
//   the bank, its teller and its locker, on a ground of its own            x -90..-50, z 30..60
//   the ability ground, west of the spell ground, reached north round the
//   spell circle along z 14: the teleport's plinth                         x -118..-100, z -9..7
//     the gravity ability's canopy, 4 m up                                 x -116..-100, z 12..20
//     on its north side, the ability wheel (the beacon's post; the wheel
//     and its editor on the screen)                                       x -125..-95, z 26..45
//   the pickup row on the bank's ground (an experience multiplier, an
//   experience orb, a strength charm, a weight bag)                        x -88..-58, z 50..54
//   the second pickup row, sixteen kinds in two lines north of the first  x -88..-58, z 55..60
//   the pad run, a mission of three pads in turn and a flag, on the bank's
//   ground west of the locker                                              x -88..-76, z 33..46
//   the workshop ground, far west beyond the ability ground, reached west along z 14:
//     the extraction station (an iron deposit, the station, its display)   x -140..-132, z 22..29
//     the pad where placing is forbidden, two campfire kits east of it     x -146..-130, z -3..3
//     the pony's and the hound's booths, a bone and the own body booth
//     (the creature carry)                                                 x -158..-146, z 13..29
//     the rune blade's rack and the blade bench (the blade stats)          x -146..-134, z -15..-9
//   the far west ground, beyond the workshop ground, reached west along z 8 (south of the
//   creature booths):                                                      x -200..-160, z -20..20
//     the shatter urn (a clay urn, a club's rack)                          x -175..-168, z 3..12
//     the severing blade (a still bandit, a blade's rack)                  x -188..-182, z -6..2
//     the leg snare (a snare plate, a first aid post)                      x -178..-164, z -16..-8
//   the south-east ground, east of the south ground, reached along its north
//   edge (z -51):
//     the worn arms (a revolver and a sword that wear, a board, a post)    x 50..64, z -53..-63
//     the auto-fire switch (a post on the targets' layer, its button)      x 66..74, z -53..-64
//     the homing blade (a sword's rack, a sled running along its rail)     x 45..58, z -65..-80
//   the far north, past the north ground, reached by a lane east of it     x 39..45, z 46..86;
//                                                                          x -30..45, z 85..125
//     the condition booths (money, vending, sword) and a coin pouch        x 25..42, z 90..99
//     the hand cart, a simple ride that rolls west as it is got on         x 12..26, z 108..116
//     the companion switch, a second player-run character                  x -16..-6, z 96..108
//     north of it, the bounce lab (an emitter, two mirror walls, the shield's
//     force field and its beam, the console whose slider sets the bounces) x -30..0, z 125..150
//   north of the far north, on a ground of its own: the outlined crate      x 5..30, z 124..150
//   the far south ground, past the south ground down the lane at x -9:
//   the attractor's crates and its target board                            x -24..-16, z -88..-101
//   the quiver range (a bow, its arrows in the inventory, a straw target)  x 0..8, z -88..-103
//   the scoped rifle (its scope's camera and picture, a plate)             x 20..28, z -88..-107
//   the attachment bench (its menu opener and the pistol's editor)         x -36..-28, z -88..-96
//   the laser line, a beam drawn up to the first thing in its way          x 10..18, z -88..-98
//   the turn duel, north of the bank's ground over a walkway at x -53: a
//   duelist whose brain plays his turns, the combat menu's stat bars       x -95..-45, z 65..100
//     the companion orders on its west side (Vane, who attacks a bandit
//     and lends the player his pistol on the companion menu's orders)      x -95..-75, z 65..100
//     the power caster on its east side (a bandit who fights with a bolt) x -60..-45, z 65..100
//   the far north-east, past the far north: its lane on north to z 136, a walkway east along
//   z 133 (x 39..51), then                                                 x 50..100, z 130..170
//     the zero-gravity room (the gravity power his while he floats in it)  x 60..76, z 136..150
//     the float field, four posts that set him free floating              x 85..91, z 142..148
//     the fall tower, its ramp and its climbing wall                        x 55..96, z 158..168
//   the deep south ground (x -40..40, z -145..-175), past the far south ground down the lane
//   at x -9 (z -110..-145):
//     the torch rifle (a rifle's light worked by its secondary actions)  x -36..-26, z -147..-160
//     the blade drills (a sabre's extra actions, a blade's two sets)    x 0..12, z -148..-156
//     the leap blade (a blade thrown into a post, the player flown to it) x 26..34, z -147..-164
//   the grenade ground, south of the far south ground down its lane at x -9:
//     the grenade return (the Grenadier, who throws a live grenade back)  x -40..40, z -115..-140
//     the archer on its east side (a bandit's bow volley, his smoke)     x 14..26, z -115..-140
//   the north-east ground beyond the circuit's north edge, reached across the
//   circuit's north side and a walkway from its north-east corner        x 205..240, z 65..100
//     the quick-slot check (a health kit whose antidote works from the
//     quick bar, a toxic seep)                                            x 207..211, z 66..76
//     the watchtower, three floors that the map shows one at a time, the
//     supplies dropped down its stair well at the hatch lever           x 221..231, z 78..91
#pragma once

#include <string>
#include <vector>

#include "content/scenes/levelNames.h"

namespace content {

// Builds the level into the current scene; lines describing what happens are appended to
// `journal`.
void buildProvingLevel(std::vector<std::string>& journal);

}  // namespace content
