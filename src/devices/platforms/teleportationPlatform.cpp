/*
 * Passes a traveller from one pad to another through objectInside, which each pad holds for
 * itself. onTriggerEnter filters what comes in and records it, activateTeleport finds the
 * destination and hands the traveller over, and sendObject runs on the destination, using that
 * pad's settings for landing, rotation and gravity. While objectInside is set a pad takes no
 * further entry; onTriggerExit or a completed send frees it.
 */
#include "src/devices/platforms/teleportationPlatform.h"

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/setGravity.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/grab/grabbedObjectState.h"
#include "src/core/utils/QRN_Utils.h"

void teleportationPlatform::onTriggerEnter(Collider& other) {
    if (!teleportEnabled || objectInside) return;
    SceneObject& entering = other.sceneObject();
    // The layer and vehicle filters look at the object that owns the touching collider, before it
    // is resolved to the whole character or vehicle below. The Rigidbody, in contrast, is required
    // on the resolved traveller.
    if (checkObjectLayerToTeleport && !objectLayerToTeleport.contains(entering.layer())) return;
    if (ignoreVehiclesToTeleport && applyDamage::isVehicle(&entering)) return;
    SceneObject* traveller = applyDamage::getCharacterOrVehicle(&entering);
    if (!traveller) traveller = &entering;
    if (!traveller->getComponent<Rigidbody>()) return;
    objectInside = traveller;

    currentGrabbedObject = traveller->getComponent<grabbedObjectState>();
    if (grabbedObjectState* held = currentGrabbedObject.get(); held && held->isGrabbed()) {
        // Carried in the hands it stays; floated before a holder it is let go and travels.
        if (held->isCarryingObjectPhysically()) {
            objectInside = nullptr;
            return;
        }
        QRN_Utils::dropObject(held->getCurrentHolder(), traveller);
    }
    if (!useButtonToActivate) activateTeleport();
}

void teleportationPlatform::onTriggerExit(Collider& other) {
    SceneObject* leaving = &other.sceneObject();
    SceneObject* inside = objectInside.get();
    if (!inside) return;
    // The collider that leaves may belong to a part of the traveller, so it is resolved the same
    // way as on entry before the comparison.
    if (leaving == inside || applyDamage::getCharacterOrVehicle(leaving) == inside) {
        objectInside = nullptr;
        currentGrabbedObject = nullptr;
    }
}

void teleportationPlatform::activateDevice() {
    // For a button pad, entry only records the traveller; it waits in objectInside until this
    // call.
    if (teleportEnabled && useButtonToActivate && objectInside) activateTeleport();
}

void teleportationPlatform::activateTeleport() {
    // Only a successful lookup is remembered, so a failed one is tried again at the next teleport.
    // After a success, a change of platformToMove has no effect while the flag stays set.
    if (!platformToMoveManagerLocated) {
        if (platformToMove)
            platformToMoveManager =
                platformToMove->sceneObject().getComponent<teleportationPlatform>();
        platformToMoveManagerLocated = static_cast<bool>(platformToMoveManager);
    }
    teleportationPlatform* destination = platformToMoveManager.get();
    // Without a destination the traveller stays on this pad.
    if (!destination) return;
    destination->sendObject(objectInside.get());
    objectInside = nullptr;
    // Without callEventOnEveryTeleport the event fires on the first teleport only, as eventCalled
    // stays set.
    if (callEventOnTeleport && (!eventCalled || callEventOnEveryTeleport)) {
        eventOnTeleport.invoke();
        eventCalled = true;
    }
}

void teleportationPlatform::sendObject(SceneObject* objectToTeleport) {
    if (!objectToTeleport) return;
    const Vector3 up = transform().up();
    Vector3 arrival;
    // The ray starts 2 units above the pad along its own up axis, so tilted pads work too. For an
    // upright pad at height 10 it starts at 12; a surface hit at 10.2 puts the arrival there,
    // while a miss gives 10.3.
    if (engine::Physics::raycast(transform().position() + up * 2, -up, hit,
                                 engine::Physics::infinity, layermask)) {
        arrival = hit.point;
    } else {
        arrival = transform().position() + up * 0.3f;
    }
    // The traveller counts as standing on this pad, ray hit or not, so that a linked pad does not
    // send it straight back: it is sendable again once it has stepped off and on.
    objectInside = objectToTeleport;

    Transform& moved = objectToTeleport->transform();
    if (applyDamage::isVehicle(objectToTeleport)) {
        const float radius = applyDamage::getVehicleRadius(objectToTeleport);
        // A radius of -1 counts as none and adds no lift. A radius of 2 with the multiplier at 0.5
        // raises the vehicle by 1, along the up axis it had on departure.
        if (radius != -1) arrival += moved.up() * (radius * vehicleRadiusMultiplier);
    }
    moved.setPosition(arrival);

    if (setObjectRotation && objectRotationTransform) {
        if (setFullObjectRotation) {
            moved.setRotation(objectRotationTransform->rotation());
        } else {
            // Uses just the angle between the two forward directions, measured about the
            // traveller's up axis, instead of copying the whole rotation.
            const float turn = Vector3::signedAngle(moved.forward(),
                                                    objectRotationTransform->forward(), moved.up());
            moved.rotate(moved.up() * turn, engine::Space::Self);
        }
        // Comes after the turn because the camera rig copies the traveller's new rotation. A pad
        // that sets no rotation leaves the camera alone.
        if (applyDamage::isCharacter(objectToTeleport) &&
            adjustPlayerCameraRotationIfPlayerTeleported)
            if (playerController* controller = objectToTeleport->getComponent<playerController>())
                if (SceneObject* rig = controller->getPlayerCameraGameObject())
                    rig->transform().setRotation(moved.rotation());
    }

    // Done last, with the traveller already in its new place. It needs a collider on the traveller
    // itself; one on a child object is not looked for.
    if (setGravityDirection)
        if (setGravity* volume = setGravityManager.get())
            if (Collider* col = objectToTeleport->getComponent<Collider>())
                volume->checkTriggerType(col, true);
}

const engine::MessageTable* teleportationPlatform::messageTable() const {
    using self = teleportationPlatform;
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateDevice", &self::activateDevice)
            .add("activateTeleport", &self::activateTeleport)
            .add("removeObjectInside", &self::removeObjectInside)
            .add("setTeleportEnabledState", &self::setTeleportEnabledState);
    return &table;
}
