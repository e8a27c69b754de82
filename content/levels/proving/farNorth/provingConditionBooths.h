// The proving ground's condition booths in the far north (x 25..42, z 90..99): three booths in a
// row, each a door north of a volume whose condition asks about the player who walks in. The
// money booth (x 37) opens for a player who holds 5000 or more, and a coin pouch of 5000 lies
// east of it, each door shutting as he leaves its volume; the vending booth (x 32) sells its one
// item for 150, paid as he uses it (its door opens, and the next use shuts it), and refuses him
// once it is sold out; the sword booth (x 27) asks, every physics step while he stands in it,
// whether he holds a blade drawn. The pilot is refused by the money booth, takes the
// pouch and is let in, buys at the vending booth and is refused the second time, and walks into
// the sword booth empty-handed, draws the sword and sheathes it again.
#pragma once

#include <string>
#include <vector>

namespace content {

struct LevelPlayer;

inline constexpr float kConditionBoothsStart = 7145.0f, kConditionBoothsEnd = 7305.0f;

void buildConditionBoothsStation(std::vector<std::string>& journal);
void playConditionBoothsStation(LevelPlayer& player);

}  // namespace content
