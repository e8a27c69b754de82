/*
 * Pairs are ignored either against one main collider or, in list mode, against the list's members.
 * Nothing here turns contacts back on.
 */
#include "src/core/physics/ignoreCollisionSystem.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

void ignoreCollisionSystem::start() {
    if (activateCheckOnStart) activateIgnoreCollision(colliderToIgnore.get());
}

void ignoreCollisionSystem::activateIgnoreCollision(Collider* objectToIgnore) {
    if (!ignoreCollisionEnabled) return;
    if (useColliderList) {
        if (objectToIgnore) ignoreCollisionOnCollider(objectToIgnore);
        if (forceIgnoreCollisionInBetweenObjectsOnColliderList) {
            const std::vector<Ref<Collider>> list = colliderList;
            // Each live collider is paired with the others, so three colliders give six calls,
            // setting each of the three pairs twice with the same result.
            for (const Ref<Collider>& c : list)
                if (c) ignoreCollisionOnCollider(c.get());
        }
    } else if (objectToIgnore && mainCollider) {
        engine::Physics::ignoreCollision(*objectToIgnore, *mainCollider, true);
    }
}

void ignoreCollisionSystem::ignoreCollisionOnCollider(Collider* newCollider) {
    if (!newCollider) return;
    // Skipping the collider itself lets list members be passed in.
    for (const Ref<Collider>& c : colliderList)
        if (c && c.get() != newCollider) engine::Physics::ignoreCollision(*newCollider, *c, true);
}
