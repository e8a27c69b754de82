// A bandit a station of the grenade ground wakes in its window and puts away at its end, as a
// save keeps him: down or put away, he is not there after a load, nor is his agent; standing,
// he keeps what makeCharacterPersistent keeps.
#pragma once

namespace engine {
class SceneObject;
}

namespace content {

struct aiCharacterParts;

// Makes the bandit `c` persistent; false when the load the level was built from holds him as
// gone (he and his agent are then destroyed).
bool keepGrenadeGroundBandit(const aiCharacterParts& c);

// Takes the bandit and his agent out of the level for good, so that a level built from a later
// save does not set him out again.
void putGrenadeGroundBanditAway(engine::SceneObject* body, engine::SceneObject* agent);

}  // namespace content
