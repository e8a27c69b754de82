// The rolling ball: the driver steers it relative to the camera, and each physics step the ball's
// velocity is set from the input with its own treatment of ground, steep slopes, stairs, moving
// platforms, water (submergence, buoyancy, swimming) and climbable walls. Contacts and water are
// gathered from the contact and trigger reports between two steps and cleared after each step.
// A separate visual sphere rolls by the distance travelled.
#pragma once

#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

namespace engine {
struct Collision;
}

class sphereController : public vehicleController {
  public:
    struct otherVehicleParts {
        Ref<Transform> COM;
        Ref<SceneObject> chassis;
    };
    struct vehicleSettings {
        LayerMask layer;
        // The free camera whose axes steer.
        Ref<SceneObject> vehicleCamera;
        float brakeForce = 5;
    };

    otherVehicleParts vehicleParts;
    vehicleSettings settings;
    float maxSpeed = 10;
    float maxClimbSpeed = 4;
    float maxBoostClimbSpeed = 4;
    float maxSwimSpeed = 5;
    float maxAcceleration = 10;
    float maxAirAcceleration = 1;
    float maxClimbAcceleration = 40;
    float maxSwimAcceleration = 5;
    int maxAirJumps = 0;
    // Degrees between upAxis and a contact's normal. The cone limits are computed from these, so
    // call updateMinDotProducts after changing one at run time.
    float maxGroundAngle = 25;
    float maxStairsAngle = 50;
    float maxClimbAngle = 140;
    // A faster ball is not snapped down, so it can fly off crests.
    float maxSnapSpeed = 100;
    // Measured from the body's position, so it must reach past the ball's bottom: 1 ends 0.5 below
    // a centred ball of radius 0.5.
    float probeDistance = 1;
    float submergenceOffset = 0.5f;
    float submergenceRange = 1;
    // A value of 1 cancels gravity at full submergence; more than 1 pushes the ball up.
    float buoyancy = 1;
    float waterDrag = 1;
    // Must be above 0: submergence is divided by it, and at 0 a dry ball would count as swimming.
    float swimThreshold = 0.5f;
    LayerMask probeMask = LayerMask(-1), stairsMask = LayerMask(-1), climbMask = LayerMask(-1);
    LayerMask waterMask = LayerMask(0);
    float sphereRadius = 0.5f;
    float sphereAlignSpeed = 45;
    float sphereAirRotation = 0.5f;
    float sphereSwimRotation = 2;
    bool useClimbEnabled = true;

    // ---- run-time state ----
    bool anyOnGround = false;
    int stepsSinceLastJump = 0, stepsSinceLastGrounded = 0;
    // Filled by the collision reports, then adjusted by updateState: climbing, a snap or a wedge
    // between slopes sets groundContactCount to 1.
    int climbContactCount = 0, groundContactCount = 0, steepContactCount = 0;
    bool desiresClimbing = false;
    // A working copy: loaded from the body at the start of a step and written back near its end,
    // so changes made to it between steps are lost.
    Vector3 velocity;
    Vector3 moveInput;
    Ref<Transform> sphereTransform;
    float originalJumpPower = 0;
    Ref<Transform> vehicleCameraTransform;
    // The body touched in this step and the one before; connectionVelocity is computed only when
    // they match.
    Ref<Rigidbody> connectedBody, previousConnectedBody;
    Vector3 connectionVelocity, connectionWorldPosition, connectionLocalPosition;
    Vector3 upAxis{0, 1, 0}, rightAxis, forwardAxis;
    bool desiredJump = false;
    // Sums over several contacts, not unit vectors, until the step normalizes the one it uses.
    Vector3 contactNormal, steepNormal, climbNormal;
    Vector3 lastClimbNormal;
    Vector3 lastContactNormal, lastSteepNormal, lastConnectionVelocity;
    // 0 is dry and 1 fully under; a negative value, from a surface far below, reads as dry.
    float submergence = 0;
    // Counts the jumps used since the last reset; an air jump is allowed while it is at most
    // maxAirJumps.
    int jumpPhase = 0;
    float minGroundDotProduct = 0, minStairsDotProduct = 0, minClimbDotProduct = 0;

    void awake() override;
    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;
    void onCollisionStay(const engine::Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;

    void vehicleUpdate() override;
    void updateMovingState() override { moving = verticalAxis != 0 || horizontalAxis != 0; }
    void changeVehicleState() override;
    void disableVehicle() override;
    float getCurrentSpeed() override { return currentSpeed; }
    void inputJump() override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    void inputHoldOrReleaseBrake(bool holdingButton) override;
    void setTurnOnState() override {}
    void setTurnOffState(bool previouslyTurnedOn) override;
    void usingBoosting() override {}
    bool isDrivingActive() override { return driving; }
    bool isVehicleOnGround() override { return anyOnGround; }

    bool isOnGround() const { return groundContactCount > 0; }
    bool isOnSteep() const { return steepContactCount > 0; }
    // The first steps after a jump do not count as climbing, or the pull into the wall would work
    // against the jump.
    bool isClimbingActive() const { return climbContactCount >= 1 && stepsSinceLastJump > 2; }
    bool isSwimmingActive() const { return submergence >= swimThreshold; }
    bool insideWater() const { return submergence > 0; }

    const engine::MessageTable* messageTable() const override;
    void inputSetClimbState(bool state);
    void inputToggleClimbState();
    void setDesiresClimbingState(bool state);
    // Blocks snapping for three steps: the count reads 0, 1 and 2 there and must exceed 2.
    void preventSnapToGround() { stepsSinceLastJump = -1; }
    float getMinDot(int layer) const;
    static Vector3 projectDirectionOnPlane(Vector3 direction, Vector3 normal);
    void useVehicleJumpPlatform(Vector3 direction);
    void useJumpPlatformParable(Vector3 direction);
    void setNewJumpPower(float value) { vehicleControllerSettings.jumpPower = value * 100; }
    void setOriginalJumpPower() { vehicleControllerSettings.jumpPower = originalJumpPower; }
    // The three cone limits from their angles (also after a setting changes).
    void updateMinDotProducts();

  private:
    void updateState(float dt);
    bool snapToGround();
    bool checkSteepContacts();
    void adjustVelocity(float dt);
    void jump(Vector3 gravity);
    void applyGravity(Vector3 gravity, float dt);
    void clearState();
    void evaluateCollision(const engine::Collision& collision);
    void evaluateSubmergence(Collider& other);
    void rollVisualSphere(float dt);
};
