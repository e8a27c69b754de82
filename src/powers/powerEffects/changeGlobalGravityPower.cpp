/*
 * Points gravity into the surface the camera is aimed at. Both uses first call aimAtSurface, which
 * leaves its result in the shared hit, and do nothing if it fails. The primary use changes only
 * the world's gravity, while the secondary one applies each effect whose flag is set. The first
 * world change saves the old gravity, and onDestroy puts it back.
 */
#include "src/powers/powerEffects/changeGlobalGravityPower.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "src/vehicles/controllers/vehicleGravityControl.h"

const engine::MessageTable* changeGlobalGravityPower::messageTable() const {
    using self = changeGlobalGravityPower;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activatePower", &self::activatePower)
            .add("activateSecondaryPower", &self::activateSecondaryPower);
    return &table;
}

bool changeGlobalGravityPower::aimAtSurface() {
    const engine::Transform* camera = mainCameraTransform.get();
    if (!powerEnabled || !camera) return false;
    if (!engine::Physics::raycast(camera->position(), camera->forward(), hit,
                                  engine::Physics::infinity, layer.value))
        return false;
    return !hit.collider->isTrigger() && !hit.rigidbody;
}

void changeGlobalGravityPower::setGlobalGravity(Vector3 normal) {
    // Saved only once: on a second shot the current value is already this power's own, and the
    // scene's gravity would be lost.
    if (!originalGravity) originalGravity = engine::Physics::gravity();
    // The normal points away from the surface, so its negative pulls toward it: a wall with normal
    // (1, 0, 0) gives gravity (-9.8, 0, 0).
    engine::Physics::setGravity(normal * -9.8f);
}

void changeGlobalGravityPower::activatePower() {
    if (!aimAtSurface()) return;
    if (otherPowers* powers = powersManager.get()) powers->createShootParticles();
    setGlobalGravity(hit.normal);
}

void changeGlobalGravityPower::activateSecondaryPower() {
    if (!aimAtSurface()) return;
    if (otherPowers* powers = powersManager.get()) powers->createShootParticles();
    const Vector3 normal = hit.normal;
    if (changeGlobalGravityOnSecondaryPowerActive) setGlobalGravity(normal);
    if (changeGravityOnCharacter)
        if (gravitySystem* gravity = gravityManager.get())
            gravity->changeGravityDirectionDirectly(normal, true);
    if (changeGravityOnVehicles) {
        // Rebuilt on each use, so vehicles spawned since the last one are included.
        vehicleGravityControlList.clear();
        for (vehicleGravityControl* vehicle : engine::findObjectsOfType<vehicleGravityControl>())
            vehicleGravityControlList.push_back(vehicle);
        for (Ref<vehicleGravityControl>& vehicle : vehicleGravityControlList)
            if (vehicle) vehicle->rotateVehicleToLandSurface(normal);
    }
    if (pushNPCS)
        for (playerController* character : engine::findObjectsOfType<playerController>()) {
            const SceneObject& object = character->sceneObject();
            // Exclusion goes by exact tag; with an empty list every character found is sent the
            // normal.
            if (std::find(ignoreTagList.begin(), ignoreTagList.end(), object.tag()) ==
                ignoreTagList.end())
                object.sendMessage(messageNameToSend, normal);
        }
}

void changeGlobalGravityPower::onDestroy() {
    // Empty if this power never changed the world's gravity, in which case the current value is
    // left alone.
    if (originalGravity) engine::Physics::setGravity(*originalGravity);
}
