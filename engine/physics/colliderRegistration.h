// Which of its stays in the world a collider is in. The world numbers every joining anew: a
// collider switched off and on again comes back under another number, as a trigger reports it
// entering again. A query that keeps what it found compares the numbers to tell a collider that
// stayed from one that left and came back in between.
#pragma once

#include <cstdint>

namespace engine {

class Collider;

// The number the world gave `collider` when it last joined; 0 while it is out of the world.
std::uint32_t colliderRegistrationSerial(const Collider& collider);

}  // namespace engine
