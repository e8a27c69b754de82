// A character a station sets out to fight, to be hit or to be talked round, as a save keeps him:
// down, he stays down after a load (he is not there, nor is what he dropped made again);
// standing, he keeps the health he had left.
#pragma once

class health;

namespace content {

// Makes the character whose health is `life` persistent so; false when the load the level was
// built from holds him as down (his object is then destroyed).
bool keepProvingCharacter(health& life);

}  // namespace content
