// The proving ground's laser puzzle, north of everything (x -8..24, z 30..40): an emitter
// shines a white beam south onto the player, who holds it on in a beam of his own (the held
// beam, switched on and off with ;) and aims it. A receiver at x 16 takes only a red beam and
// lights its lamp; the red refraction cube at x 8 passes a caught beam on east in its own
// colour. The pilot catches the white beam, tries the receiver (nothing: white), hands the beam
// to the cube, walks into the cube's red beam, catches it and aims it at the receiver (the lamp
// lights), then steps into the emitter's beam before the catch point: the chain breaks and the
// lamp goes dark.
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kRefractionCubeStart = 1840.0f, kRefractionCubeEnd = 1905.0f;
// The held beam's switch, a key of this ground's table.
inline constexpr engine::KeyCode kHeldBeamKey = engine::KeyCode::Semicolon;

void buildRefractionCubeStation(std::vector<std::string>& journal);
void playRefractionCubeStation(LevelPlayer& player);

}  // namespace content
