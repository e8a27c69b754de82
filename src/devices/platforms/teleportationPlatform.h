// A pad that sends what steps on it to another pad. The sending pad decides what may travel and
// when (at once on entry, or when the player uses it as a device); the receiving pad decides
// where the traveller lands (on its surface, found by a ray), how it is turned, and whether it
// enters a gravity volume. Two pads naming each other make a two-way link.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/physics/layerMask.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class setGravity;
class grabbedObjectState;

class teleportationPlatform : public engine::Behaviour {
  public:
    bool teleportEnabled = true;
    Ref<Transform> platformToMove;
    engine::LayerMask layermask;
    bool useButtonToActivate = false;
    bool checkObjectLayerToTeleport = false;
    engine::LayerMask objectLayerToTeleport;
    bool ignoreVehiclesToTeleport = false;
    float vehicleRadiusMultiplier = 0.5f;
    bool setObjectRotation = false;
    bool setFullObjectRotation = false;
    bool adjustPlayerCameraRotationIfPlayerTeleported = false;
    Ref<Transform> objectRotationTransform;
    bool setGravityDirection = false;
    Ref<setGravity> setGravityManager;
    Ref<SceneObject> objectInside;
    bool callEventOnTeleport = false;
    Event<> eventOnTeleport;
    bool callEventOnEveryTeleport = false;
    Ref<teleportationPlatform> platformToMoveManager;
    bool platformToMoveManagerLocated = false;
    bool eventCalled = false;
    engine::RaycastHit hit;
    Ref<grabbedObjectState> currentGrabbedObject;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    // Answers the device-use message: sends the object waiting on a pad used by button.
    void activateDevice();
    void activateTeleport();
    // Receiving side: places the traveller on this pad.
    void sendObject(SceneObject* objectToTeleport);
    void removeObjectInside() { objectInside = nullptr; }
    void setTeleportEnabledState(bool state) { teleportEnabled = state; }

    const engine::MessageTable* messageTable() const override;
};
