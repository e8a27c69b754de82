/*
 * Swaps two positions after a camera raycast picks the target. activatePower works out both
 * landing points with groundBelow before it moves either body, then moves the target, the player
 * and the player's camera rig. Down comes from the gravity system, so the ground search follows
 * the character's own gravity. Without a camera, a player or a movable target nothing happens.
 */
#include "src/powers/powerEffects/changeObjectsPositionPower.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/powers/energyPowers/otherPowers.h"

const engine::MessageTable* changeObjectsPositionPower::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activatePower", &changeObjectsPositionPower::activatePower);
    return &table;
}

namespace {
// Climbs the parents from part, starting with part itself, so a collider nested anywhere under
// root counts as that body.
bool isInside(const engine::Transform& part, const engine::Transform& root) {
    for (const engine::Transform* t = &part; t; t = t->parent())
        if (t == &root) return true;
    return false;
}

// The ground under `from` along `down`, skipping the two bodies that are changing places (they
// are still where they stood when the rays are cast).
bool groundBelow(Vector3 from, Vector3 down, int mask, const engine::Transform& a,
                 const engine::Transform& b, Vector3& point) {
    for (const engine::RaycastHit& hit :
         engine::Physics::raycastAll(from, down, engine::Physics::infinity, mask)) {
        const engine::Transform& struck = hit.collider->transform();
        if (isInside(struck, a) || isInside(struck, b)) continue;
        point = hit.point;
        return true;
    }
    return false;
}
}  // namespace

void changeObjectsPositionPower::activatePower() {
    const engine::Transform* camera = mainCameraTransform.get();
    engine::Transform* player = playerTransform.get();
    if (!powerEnabled || !camera || !player) return;
    if (!engine::Physics::raycast(camera->position(), camera->forward(), hit,
                                  engine::Physics::infinity, layer.value) ||
        hit.collider->isTrigger())
        return;
    if (otherPowers* powers = powersManager.get()) powers->createShootParticles();
    SceneObject* struck = &hit.collider->sceneObject();
    SceneObject* target = applyDamage::getCharacterOrVehicle(struck);
    if (!target && hit.rigidbody) target = struck;
    if (!target) return;

    engine::Transform& other = target->transform();
    const Vector3 targetPlace = other.position();
    const Vector3 playerPlace = player->position();
    const Vector3 up = player->up();
    const gravitySystem* gravity = gravityManager.get();
    // Without a gravity system, down is the world's (0, -1, 0).
    const Vector3 down = -(gravity ? gravity->getCurrentNormal() : Vector3::up());

    // groundBelow writes its result only when it finds ground, so the target's old position
    // remains as the fallback.
    Vector3 playerDestination = targetPlace;
    groundBelow(targetPlace, down, groundLayer.value, other, *player, playerDestination);
    // This ray starts one unit higher so that ground level with the player's position still lies
    // below it. With player and floor at height 0, the ray starts at 1, hits 0, and the target is
    // placed at 1. If no ground is found, the target takes the player's exact position.
    Vector3 targetDestination = playerPlace;
    if (groundBelow(playerPlace + up, down, groundLayer.value, other, *player, targetDestination))
        targetDestination = targetDestination + up;

    other.setPosition(targetDestination);
    player->setPosition(playerDestination);
    if (engine::Transform* rig = playerCameraTransform.get()) rig->setPosition(playerDestination);
}
