// A rolling or sliding controller for a loose physical object under remote control: its own
// rigid body carries the object (the "mesh") as a child and pushes it with the player's
// movement input along the camera rig's axes; it jumps, brakes, runs, dashes and can damage what
// it hits.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/layerMask.h"
#include "src/prelude.h"

namespace engine {
class Task;
struct ContactPoint;
}  // namespace engine
class overrideInputManager;

class overrideController : public engine::Behaviour {
  public:
    float moveSpeedMultiplier = 0;
    float airControlAmount = 0;
    float jumpPower = 0;
    bool canJump = false;
    float brakeForce = 5;
    float timeToJumpOnCollidingExit = 0.4f;
    LayerMask layerMask;
    float raycastDistance = 0;
    bool useAngularVelocity = false;
    float angularVelocityRotationSpeed = 100;
    float angularVelocityRotationLerpSpeed = 5;
    bool applyForceOnAngularVelocity = false;
    float forceMultiplierOnAngularVelocity = 0;
    bool canRun = false;
    float runSpeed = 0;
    bool canImpulse = false;
    float impulseForce = 0;
    float impulseCoolDown = 0.5f;
    bool damageObjectsEnabled = false;
    float damageObjectsMultiplier = 0;
    bool ignoreShield = false;
    float collisionForceLimit = 0;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool damageCanBeBlocked = true;

    Ref<overrideInputManager> overrideInput;
    Ref<engine::Transform> overrideCameraTransform;
    Ref<engine::Transform> overrideCameraParentTransform;
    Ref<engine::Transform> controllerMeshParent;
    Ref<SceneObject> controllerMesh;
    Ref<engine::Transform> raycastPosition;
    Ref<Rigidbody> mainRigidbody;

    // Run-time state.
    bool controllerEnabled = false;
    bool onGround = false;
    float currentSpeed = 0;
    bool runActive = false;
    bool braking = false;
    float lastTimeImpulse = -1000;
    float horizontalAxis = 0;
    float verticalAxis = 0;
    Vector3 moveInput;
    Vector2 axisValues;
    float lastTimeOnGround = 0;
    Vector3 forceToApply;
    bool externalForceActivated = false;
    Vector3 externalForceValue;
    Vector3 currentContactPoint;
    Vector3 currentContactNormal;

    void start() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    const engine::MessageTable* messageTable() const override;

    void changeControllerState(bool state);
    void setControllerMesh(SceneObject* newControllerMesh);
    void removeControllerMesh();
    SceneObject* getControllerMesh() const { return controllerMesh.get(); }
    void inputJump();
    void inputSetBrakeState(bool state);
    void inputImpulse();
    void inputRunState(bool state);

    // One frame of the controller (public for the task and for tests).
    void updateController();

  private:
    engine::Task controllerTask();
    engine::TaskHandle controllerCoroutine;
};
