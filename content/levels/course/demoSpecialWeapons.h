// The special weapons at the west edge of the course (x -50..-46, z -20..-5, west of the
// radiation zone), played last in the course: the player draws a bow, aims (the arc of the shot is
// previewed), shoots an arrow that sticks in a target and picks it up again; a laser emitter's beam
// falls on the player, whose weapon laser carries it on to a receiver that lights a lamp; the
// gravity gun lifts a crate and throws it; the plasma cutter turns its rotor. Everything is set out
// as the window opens and taken away as it ends; the pilot comes and goes round the zone's south
// edge.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kSpecialWeaponsStart = 595.0f, kSpecialWeaponsEnd = 640.0f;
// The keys of the tools, read straight from the keyboard: the bow (draw, aim, fire), the weapon
// laser, the gravity gun (grab, hold to charge and release to throw) and the plasma cutter's
// rotor.
inline constexpr engine::KeyCode kToolBowKey = engine::KeyCode::F3,
                                 kToolBowAimKey = engine::KeyCode::F4,
                                 kToolBowFireKey = engine::KeyCode::F6,
                                 kToolLaserKey = engine::KeyCode::F7,
                                 kToolGrabKey = engine::KeyCode::F10,
                                 kToolThrowKey = engine::KeyCode::F11,
                                 kToolRotorKey = engine::KeyCode::F12;

// Notes the area in the journal; the driver sets it out when its window opens.
void buildSpecialWeaponsArea(std::vector<std::string>& journal);

// Adds the hands that play the area (and the key wiring of the tools) to the player.
void addSpecialWeaponsDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walks round the radiation zone, between the stations and back to the strip.
std::vector<DemoPilot::Step> specialWeaponsAreaSteps();

}  // namespace content
