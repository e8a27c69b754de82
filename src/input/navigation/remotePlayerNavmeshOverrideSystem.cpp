/*
 * Turns one on or off request into calls on the player's override. Each entry point ends in
 * activateRemoteNavmesh or disableRemoteNavmesh, which first look the override up and give up
 * quietly when the scene has none. Switching on enables the scheme and then sends the goal;
 * switching off disables it and then clears any waypoints.
 */
#include "src/input/navigation/remotePlayerNavmeshOverrideSystem.h"

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/transform.h"
#include "src/input/navigation/playerNavMeshSystem.h"
#include "src/input/navigation/remotePlayerNavmeshOverride.h"

remotePlayerNavmeshOverride* remotePlayerNavmeshOverrideSystem::findOverride() {
    // The search runs while the reference is empty; its result is kept for later calls.
    if (!mainRemotePlayerNavmeshOverride)
        mainRemotePlayerNavmeshOverride = engine::findObjectOfType<remotePlayerNavmeshOverride>();
    return mainRemotePlayerNavmeshOverride.get();
}

void remotePlayerNavmeshOverrideSystem::setRemoteNavmeshState() {
    setRemoteNavmeshStateExternally(activateNavmesh);
}

void remotePlayerNavmeshOverrideSystem::setRemoteNavmeshStateExternally(bool state) {
    if (state)
        activateRemoteNavmesh();
    else
        disableRemoteNavmesh();
}

void remotePlayerNavmeshOverrideSystem::activateRemoteNavmesh() {
    remotePlayerNavmeshOverride* remote = findOverride();
    if (!remote) return;
    // The scheme is enabled before it gets a goal, so the goal reaches one that is already driven
    // from outside.
    remote->setPlayerNavMeshEnabledState(true);
    if (useWaypointList)
        remote->setPlayerNavMeshWaypointTargetPosition(waypointList);
    else
        remote->setPlayerNavMeshTransformTargetPosition(navmeshTargetTransform.get());
}

void remotePlayerNavmeshOverrideSystem::disableRemoteNavmesh() {
    remotePlayerNavmeshOverride* remote = findOverride();
    if (!remote) return;
    remote->setPlayerNavMeshEnabledState(false);
    // The override's waypoint call takes a reference and cannot carry null, so the list is cleared
    // on the scheme directly.
    if (useWaypointList)
        if (playerNavMeshSystem* scheme = remote->mainPlayerNavMeshSystem.get())
            scheme->setNewWaypointList(nullptr);
}

const engine::MessageTable* remotePlayerNavmeshOverrideSystem::messageTable() const {
    using self = remotePlayerNavmeshOverrideSystem;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setRemoteNavmeshState", &self::setRemoteNavmeshState)
            .add("setRemoteNavmeshStateExternally", &self::setRemoteNavmeshStateExternally)
            .add("activateRemoteNavmesh", &self::activateRemoteNavmesh)
            .add("disableRemoteNavmesh", &self::disableRemoteNavmesh);
    return &table;
}
