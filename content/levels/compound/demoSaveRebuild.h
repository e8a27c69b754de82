// The save rebuild area of the compound, on the open strip: the player reaches a checkpoint,
// dies a few metres further on and is respawned at the checkpoint; with the compound's doors
// open and its bandits down he makes a full save (F5), walks on and loads it (F8). The load
// builds the compound again from the slot: the doors come back open, the bandits down and the
// player where he saved, and the level's clock goes on from the load.
#pragma once

#include <string>
#include <vector>

#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "engine/input/keyCode.h"

namespace content {

inline constexpr float kRebuildStart = 300.0f, kRebuildEnd = 332.0f;
// The area's save and load keys, read straight from the keyboard.
inline constexpr engine::KeyCode kRebuildSaveKey = engine::KeyCode::F5,
                                 kRebuildLoadKey = engine::KeyCode::F8;
inline constexpr float kRebuildCheckpointX = 2.0f, kRebuildStripZ = -2.5f;
inline constexpr float kRebuildDeathTime = kRebuildStart + 11,
                       kRebuildSaveTime = kRebuildStart + 21, kRebuildLoadTime = kRebuildStart + 25;
// The menu slot of the full save (shown as slot 6).
inline constexpr int kRebuildSlot = 5;

// The checkpoint, the persistent elements (the two doors, the two bandits) and their manager;
// on a level built again from the area's slot, the clock resumes after the load.
void buildSaveRebuildArea(std::vector<std::string>& journal);

// The player's part: the keys and the pilot (his save hub keeps the scene elements).
void addSaveRebuildDriver(LevelPlayer& player);

}  // namespace content
