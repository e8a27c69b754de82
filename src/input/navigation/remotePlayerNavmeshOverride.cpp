/*
 * Passes walking orders from scene scripting on to the player's scheme. The target calls become a
 * point handed to the scheme's raycast check, as if it had been picked there, while waypoints go
 * over as a list. Without a scheme, or with a null target, the order is dropped silently.
 */
#include "src/input/navigation/remotePlayerNavmeshOverride.h"

#include "engine/core/messageTable.h"
#include "engine/core/transform.h"
#include "src/input/navigation/playerNavMeshSystem.h"

void remotePlayerNavmeshOverride::setPlayerNavMeshEnabledState(bool state) {
    if (playerNavMeshSystem* scheme = mainPlayerNavMeshSystem.get()) {
        // The scheme learns that it is driven from outside before it is switched, so it has that
        // flag when the switch takes effect.
        scheme->setUsingPlayerNavmeshExternallyState(state);
        scheme->setPlayerNavMeshEnabledState(state);
    }
    // Recorded even without a scheme: this is the state last asked for, not proof that a scheme
    // took it.
    playerNavMeshActive = state;
}

void remotePlayerNavmeshOverride::setPlayerNavMeshTransformTargetPosition(Transform* target) {
    playerNavMeshSystem* scheme = mainPlayerNavMeshSystem.get();
    if (scheme && target) scheme->checkRaycastPositionWithVector3(target->position());
}

void remotePlayerNavmeshOverride::setPlayerNavMeshTargetPosition() {
    if (playerNavMeshSystem* scheme = mainPlayerNavMeshSystem.get())
        scheme->checkRaycastPositionWithVector3(transform().position());
}

void remotePlayerNavmeshOverride::setPlayerNavMeshWaypointTargetPosition(
    const std::vector<Ref<Transform>>& waypoints) {
    if (playerNavMeshSystem* scheme = mainPlayerNavMeshSystem.get())
        scheme->setNewWaypointList(&waypoints);
}

const engine::MessageTable* remotePlayerNavmeshOverride::messageTable() const {
    using self = remotePlayerNavmeshOverride;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setPlayerNavMeshEnabledState", &self::setPlayerNavMeshEnabledState)
            .add("enablePlayerNavMeshState", &self::enablePlayerNavMeshState)
            .add("disablePlayerNavMeshState", &self::disablePlayerNavMeshState)
            .add("setPlayerNavMeshTransformTargetPosition",
                 &self::setPlayerNavMeshTransformTargetPosition)
            .add("setPlayerNavMeshTargetPosition", &self::setPlayerNavMeshTargetPosition);
    return &table;
}
