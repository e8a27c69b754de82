// The proving ground's plated target, on the east ground's west lane (x 128..134, z -12..-8): a
// target whose head carries named sets of weak-spot settings. Bare, a shot at the head only
// hurts it; the panel beside the stand puts on the "Plated" set, under which the head's plate
// takes the shots on a pool of its own, rings at each hit and falls off once shot through. The
// pilot walks out along the causeway, shoots the bare head, plates it at the panel, shoots the
// plate off and walks back to the strip.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kPlatedTargetStart = 5415.0f, kPlatedTargetEnd = 5540.0f;

void buildPlatedTargetStation(std::vector<std::string>& journal);
void playPlatedTargetStation(LevelPlayer& player);

}  // namespace content
