// A launch pad: a trigger that throws what enters it up along the pad's up axis, or along an arc
// that lands on a target point. It serves the player, characters run by the computer, vehicles
// and, when asked, any rigid body; in key mode it raises a character's jump power while the
// character stands on it instead. Launched objects may be sent named remote events. The pad
// remembers what it launched and does not launch it again until it has left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Animation;
}

class playerController;
class grabbedObjectState;
class vehicleHUDManager;
class parentAssignedSystem;

class jumpPlatform : public engine::Behaviour {
  public:
    bool platformEnabled = true;
    float jumpForce = 0;
    bool useWithPlayer = false;
    bool useWithNPC = false;
    bool useWithVehicles = false;
    bool useWithAnyRigidbody = false;
    bool useKeyToJumpWithPlayer = false;
    bool useKeyToJumpWithVehicles = false;
    std::string playerTag = "Player";
    std::string friendTag = "friend";
    std::string enemyTag = "enemy";
    std::string vehicleTag = "vehicle";
    bool useParableLaunch = false;
    Ref<Transform> targetPosition;
    bool playJumpPlatformAnimation = true;
    std::string platformAnimation;
    Ref<SceneObject> objectToImpulse;
    std::vector<Ref<SceneObject>> objectToImpulseList;
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> removeEventNameList;
    Ref<engine::Animation> mainAnimation;
    Ref<playerController> playerControllerManager;
    Ref<grabbedObjectState> currentGrabbedObject;
    Ref<vehicleHUDManager> currentVehicleHUDManager;
    Ref<Rigidbody> currentRigidbody;
    Ref<parentAssignedSystem> currentParentAssignedSystem;

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void setPlatformEnabledState(bool state) { platformEnabled = state; }
    // The launch velocity that lands on `target` from `origin` under the physics gravity, before
    // the factor `jumpForce`; the flight takes one second per 20 m of straight distance.
    Vector3 getParableSpeed(Vector3 origin, Vector3 target) const;
    void checkRemoteEventsOnObjectFound(SceneObject* object);

    bool isListed(SceneObject* object) const;

    const engine::MessageTable* messageTable() const override;

  private:
    bool isHandledCharacter(const SceneObject& object) const;
    void launchCharacter(SceneObject& character);
    void launchObject(Collider& other);
    SceneObject* leavingObject(Collider& other) const;
};
