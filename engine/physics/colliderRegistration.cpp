/*
 * Reads the serial through the state pointer the collider holds, so a collider with none yields 0.
 */
#include "engine/physics/colliderRegistration.h"

#include "engine/physics/collider.h"
#include "engine/physics/physicsState.h"

namespace engine {

std::uint32_t colliderRegistrationSerial(const Collider& collider) {
    const detail::ColliderState* state = collider.physicsState();
    return state ? state->serial : 0;
}

}  // namespace engine
