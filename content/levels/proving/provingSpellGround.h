// The spell ground west of the level's (x -91..-49, z -21..26), which the level's ground does
// not reach: the spell circle's station and the stations beyond it lay it, once, as they are
// built, and the ability ground's way there crosses it.
#pragma once

namespace content {

// Laid once.
void provingSpellGround();

}  // namespace content
