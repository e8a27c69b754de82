// Custom gravity of one rigid body: a pull along a direction or toward a centre point in place of
// the engine's gravity, a ground ray that lets the body rest on a high-friction material, a
// zero-gravity state, and the sticking turn of turrets thrown against a wall.
//
// `normal` is the direction of the pull (not an up). `gravityForce` is an acceleration along
// it. The component removes itself when its object has no rigid body.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/prelude.h"

namespace engine {
class PhysicMaterial;
class Task;
}  // namespace engine

class artificialObjectGravity : public engine::Behaviour {
  public:
    // ---- Settings ----
    LayerMask layer;
    float rayDistance = 0;
    Ref<engine::PhysicMaterial> highFrictionMaterial;
    float gravityForce = 9.8f;
    bool active = true;
    float groundAdherence = 10;
    Ref<Rigidbody> mainRigidbody;
    Ref<Collider> mainCollider;

    // ---- State ----
    bool onGround = false;
    Vector3 normal;
    Vector3 hitPoint;
    bool normalAssigned = false;
    bool zeroGravityActive = false;
    bool useCenterPointActive = false;
    Ref<Transform> currentCenterPoint;
    bool useInverseDirectionToCenterPoint = false;
    bool useCenterPointListForRigidbodies = false;
    std::vector<Ref<Transform>> centerPointList;
    engine::RaycastHit hit;
    bool onGroundChecked = false;
    bool objectActivated = false;
    float originalGravityForce = 0;
    Vector3 currentNormalDirection;
    float downVelocity = 0;
    bool useGravityActive = false;
    Vector3 currentPosition;
    bool mainRigidbodyLocated = false;

    void fixedUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

    // Gravity along `normalDirection` until the first solid contact, which replaces it.
    void enableGravity(LayerMask newLayer, engine::PhysicMaterial* frictionMaterial,
                       Vector3 normalDirection);
    // Gravity along `newNormal`, fixed: contacts no longer change it.
    void setCurrentGravity(Vector3 newNormal);
    void setZeroGravityActiveState(bool state);
    void setActiveState(bool state) { active = state; }
    void setUseInverseDirectionToCenterPointState(bool state) {
        useInverseDirectionToCenterPoint = state;
    }
    void setUseCenterPointActiveState(bool state, Transform* newCenterPoint);
    void setUseCenterPointListForRigidbodiesState(bool state,
                                                  const std::vector<Ref<Transform>>& newList);
    void setGravityForceValue(bool setOriginal, float newValue);
    // Back to the engine's gravity; the component goes.
    void removeGravity();
    // The component goes, leaving the engine's gravity as it is.
    void removeGravityComponent();
    void removeJustGravityComponent();

  private:
    void locateReferences();
    engine::Task stickToSurface();
    engine::TaskHandle stickTask;
};
