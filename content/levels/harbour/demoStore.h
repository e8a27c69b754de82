// The harbour's store, north-east of the arrival strip (x 8..45, z 2..45): the pilot walks into
// its dark storeroom and lights it with a flashlight, switches on the radio outside, which plays
// a tune from the music folder, and empties a shelf of rope with a vacuum gun, which pulls the
// coils in and stores them in his inventory. Everything is set out as the window opens and taken
// away as it ends; the walks start and end on the strip.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "engine/input/keyCode.h"

namespace engine {
class SceneObject;
}

namespace content {

inline constexpr float kStoreStart = 85.0f, kStoreEnd = 155.0f;
// The flashlight's and the vacuum gun's keys, read straight from the keyboard.
inline constexpr engine::KeyCode kStoreFlashlightKey = engine::KeyCode::F7,
                                 kStoreVacuumKey = engine::KeyCode::F10;

// Notes the area in the journal; the driver sets it out when its window opens.
void buildStoreArea(std::vector<std::string>& journal);

// Adds the hands that play the area (the key wiring of the tools) to the player.
void addStoreDriver(engine::SceneObject& player, std::vector<std::string>& journal);

// The pilot's walks from the strip to the storeroom, the radio, the shelf and back.
std::vector<DemoPilot::Step> storeAreaSteps();

}  // namespace content
