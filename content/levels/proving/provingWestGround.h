// The ground in the north-west (x -90..-50, z 30..60) that the bank's station lays and the
// stations beside it stand on: each of them calls this, so that one built on its own (a test of
// one station) still has its floor.
#pragma once

namespace content {

// Lays the ground unless it is there already.
void provingWestGround();

}  // namespace content
