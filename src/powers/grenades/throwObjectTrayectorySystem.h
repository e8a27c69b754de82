// Throws an object along a ballistic arc: the aim finds the point where the camera looks, the
// object waits at the hold point, and the throw gives it the velocity that carries it along a
// parabola to that point (or along a transform's forward at a fixed speed).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/math/ray.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

class playerCamera;

class throwObjectTrayectorySystem : public engine::Behaviour {
  public:
    bool throwObjectEnabled = true;
    LayerMask layerToCheckThrowObject;
    float maxRaycastDistance = 30;
    bool useInfiniteRaycastDistance = false;
    bool useMaxDistanceWhenNoSurfaceFound = false;
    float maxDistanceWhenNoSurfaceFound = 0;
    // Created when nothing is held.
    Ref<SceneObject> objectToThrow;
    bool addLaunchObjectComponent = false;
    bool addGrabbedObjectStateComponent = false;
    bool rotateObjectTowardThrowDirection = false;
    bool checkIfLockedCameraActive = false;
    bool ignoreCollisionsWithPlayerEnabled = true;
    bool throwInCustomTransformDirection = false;
    Ref<Transform> customTransformDirection;
    float customThrowDirectionAmount = 400;
    bool showGizmo = false;
    Ref<playerCamera> mainPlayerCamera;
    Ref<SceneObject> playerControllerGameObject;
    // The hold point; this object when unset.
    Ref<Transform> throwPosition;
    // The fallback target and the second ray's origin.
    Ref<Transform> targetPositionTransform;
    // The camera rig: its up direction is up for the arc.
    Ref<SceneObject> playerCameraGameObject;
    Ref<Transform> mainCameraTransform;
    Ref<Collider> playerCollider;

    // Run-time state.
    Ref<SceneObject> currentObjectToThrow;
    Vector3 currentThrowSpeed;
    Ref<Rigidbody> newObjectToThrowRigidbody;
    engine::RaycastHit hit;
    Vector3 currentTargetPosition;
    Vector3 raycastDirection;
    Vector3 raycastOrigin;
    engine::Ray newRay;

    void inputCalculateThrowDirection() {
        if (throwObjectEnabled) calculateThrowDirection();
    }
    void inputInstantiateObject() {
        if (throwObjectEnabled) instantiateObject();
    }
    void inputThrowObject() {
        if (throwObjectEnabled) throwObject();
    }

    // Finds the target point under the aim.
    void calculateThrowDirection();
    // Creates `objectToThrow` at the hold point when nothing is held.
    void instantiateObject();
    void setCurrentObjectToThrow(SceneObject* newObject);
    void throwObject();
    // The launch velocity along the arc from `origin` to `target`, flying at about 20 m/s.
    Vector3 getParableSpeed(Vector3 origin, Vector3 target) const;

    // Where an object launched from `origin` with `velocity` is `seconds` later under the
    // physics gravity: the arc the throw will follow, for a preview.
    static Vector3 getTrajectoryPoint(Vector3 origin, Vector3 velocity, float seconds);
    Transform* holdPoint();
    Vector3 getCurrentTargetPosition() const { return currentTargetPosition; }
    SceneObject* getCurrentObjectToThrow() const { return currentObjectToThrow.get(); }

    const engine::MessageTable* messageTable() const override;

  private:
    // The arc's up direction: the camera rig's up, else world up.
    Vector3 arcUp() const;
};
