// The contact sphere of free climbing: a physics sphere that rolls over the climbable geometry
// under the climber's input and sticks to it by pressing, while the climbing body follows it.
// Its contacts are sorted each physics step into ground, steep and climbable by their angle to
// the character's gravity up, and reported back to the owner. It rides on moving platforms by
// measuring how the body it touches carried its contact point since the previous step.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
struct Collision;
}  // namespace engine
class freeClimbSystem;

class climbDetectionCollisionSystem : public engine::Behaviour {
  public:
    float maxSpeed = 10;
    float maxClimbSpeed = 4;
    float maxBoostClimbSpeed = 4;
    float maxAcceleration = 10;
    float maxAirAcceleration = 1;
    float maxClimbAcceleration = 40;
    float maxGroundAngle = 25;
    float maxStairsAngle = 50;
    float maxClimbAngle = 140;
    float maxSnapSpeed = 100;
    float probeDistance = 1;
    LayerMask probeMask = -1;
    LayerMask stairsMask = -1;
    LayerMask climbMask = -1;
    float sphereRadius = 0.5f;
    float sphereAlignSpeed = 45;
    float sphereAirRotation = 0.5f;
    Ref<freeClimbSystem> mainFreeClimbSystem;
    Ref<Rigidbody> mainRigidbody;
    Ref<Collider> mainCollider;
    Ref<engine::Transform> mainCameraTransform;
    Ref<Collider> mainPlayerCollider;
    Ref<engine::Transform> sphereTransform;

    // Run-time state. Counts and sums are filled by the contact callbacks after a physics step,
    // used by the next step and then cleared.
    bool climbDetectionActive = false;
    int climbContactCount = 0;
    int groundContactCount = 0;
    int steepContactCount = 0;
    Vector3 climbNormal;
    Vector3 contactNormal;
    Vector3 steepNormal;
    Vector3 lastClimbNormal;
    bool anyOnGround = false;
    int stepsSinceLastGrounded = 0;
    Vector3 velocity;
    Vector3 moveInput;
    Vector3 upAxis = Vector3::up();
    Vector3 rightAxis = Vector3::right();
    Vector3 forwardAxis = Vector3::forward();
    Ref<Rigidbody> connectedBody;
    Ref<Rigidbody> previousConnectedBody;
    Vector3 connectionVelocity;
    Vector3 connectionWorldPosition;
    Vector3 connectionLocalPosition;
    Vector3 lastContactNormal;
    Vector3 lastSteepNormal;
    Vector3 lastConnectionVelocity;
    float minGroundDotProduct = 0;
    float minStairsDotProduct = 0;
    float minClimbDotProduct = 0;

    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override {
        EvaluateCollision(collision);
    }
    void onCollisionStay(const engine::Collision& collision) override {
        EvaluateCollision(collision);
    }

    // Switched by the owner when a climb with this technique starts and ends.
    void enableOrDisableClimbDetection(bool state);
    void updateObjectPosition(Vector3 newPosition);
    void setNewParent(engine::Transform* newParent);

    Vector3 getMainRigidbodyPosition() const;
    Vector3 getMainRigidbodyVelocity() const;
    Vector3 getLastClimbNormal() const { return lastClimbNormal; }
    Vector3 getContactNormal() const { return contactNormal; }
    bool isOnGround() const { return groundContactCount > 0; }
    bool isOnSteep() const { return steepContactCount > 0; }
    bool climbSurfaceDetected() const { return climbContactCount > 0; }
    // The ground threshold of a layer: the stairs one for layers in `stairsMask`.
    float getMinDot(int layer) const;
    // The direction without its part along the normal, normalised (zero when degenerate).
    static Vector3 projectDirectionOnPlane(Vector3 direction, Vector3 normal);

    // The per-step task that follows each physics step: input, camera axes, the visual roll.
    engine::Task updateSystemCoroutine();
    void updateSystem();
    void stopUpdateCoroutine();

    void EvaluateCollision(const engine::Collision& collision);

  private:
    bool checkClimbing();
    bool snapToGround();
    bool checkSteepContacts();
    void updateConnectionState(float dt);
    void adjustVelocity(float dt);
    void clearState();
    void updateSphereRotation(float dt);

    engine::TaskHandle updateCoroutine;
};
