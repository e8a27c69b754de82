// The proving ground's lab bench, north of everything (x 19..23, z 20..24): one device that
// offers three named interactions, each on a key of its own: PageUp rings its bell (half a
// second after the press), PageDown switches its lamp, End packs it up, after which it offers
// nothing. The pilot rings, switches the lamp on and off, packs the bench up and rings again
// (nothing).
#pragma once

#include <string>
#include <vector>

#include "engine/input/keyCode.h"

namespace content {

struct LevelPlayer;

inline constexpr float kLabBenchStart = 1910.0f, kLabBenchEnd = 1940.0f;
inline constexpr engine::KeyCode kFirstInteractionKey = engine::KeyCode::PageUp,
                                 kSecondInteractionKey = engine::KeyCode::PageDown,
                                 kThirdInteractionKey = engine::KeyCode::End;

void buildLabBenchStation(std::vector<std::string>& journal);
void playLabBenchStation(LevelPlayer& player);

}  // namespace content
