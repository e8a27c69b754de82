/*
 * Casts one ray from the main camera and, when it meets a trigger whose object has an accepted
 * tag, uses that object through the player's devices system. Devices and pickups are first told
 * that the player's collider is in their trigger, so the character need not be near. What follows
 * depends on the components found on the object hit.
 */
#include "src/powers/powerEffects/useDevicesAtDistancePower.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "src/devices/doors/simpleSwitch.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/pickups/pickUpObject.h"

const engine::MessageTable* useDevicesAtDistancePower::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activatePower", &useDevicesAtDistancePower::activatePower);
    return &table;
}

void useDevicesAtDistancePower::activatePower() {
    const engine::Transform* camera = mainCameraTransform.get();
    if (!powerEnabled || !camera) return;
    const float reach = useInfiniteRaycastDistance ? engine::Physics::infinity : raycastDistance;
    // Only the trigger zones of devices answer; a solid collider in the way stops the ray.
    if (!engine::Physics::raycast(camera->position(), camera->forward(), hit, reach, layer.value,
                                  engine::QueryTriggerInteraction::Collide) ||
        !hit.collider->isTrigger())
        return;
    SceneObject* device = &hit.collider->sceneObject();
    // The hit is compared by exact tag, so an empty list accepts nothing.
    if (std::find(tagToCheck.begin(), tagToCheck.end(), device->tag()) == tagToCheck.end()) return;
    currentDeviceToUse = device;
    usingDevicesSystem* devices = usingDevicesManager.get();
    const auto use = [&] {
        // Without a devices system the use is skipped, though the trigger calls below still reach
        // the device or pickup.
        if (!devices) return;
        devices->useCurrentDevice(device);
        devices->objectToRemoveAferStopUse = device;
    };
    if (auto* electronic = device->getComponent<electronicDevice>()) {
        if (Collider* collider = playerCollider.get())
            electronic->checkTriggerInfo(*collider, true);
        use();
    }
    if (device->getComponent<simpleSwitch>()) use();
    // The pickup component may sit on a parent of the trigger, but the object used is still the
    // one the ray hit.
    if (device->getComponent<inventoryObject>())
        if (auto* pickup = device->getComponentInParent<pickUpObject>()) {
            if (Collider* collider = playerCollider.get()) pickup->checkTriggerInfo(*collider);
            use();
        }
}
