// A blade that cuts by contact: while armed, every collider entering its trigger on the target
// layers is cut by the blade's plane, or damaged and pushed when it cannot be cut. It is the one
// cutter that handles the two pieces of a cut (placed, marked, given bodies and colliders,
// pushed apart; the cut object destroyed), and it disarms itself shortly after a contact.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "engine/physics/physicsTypes.h"
#include "src/prelude.h"

class surfaceToSlice;
namespace engine {
class Collider;
}

class sliceObject : public engine::Behaviour {
  public:
    bool sliceActive = false;
    bool disableSliceAfterFirstCutEnabled = true;
    Ref<Material> defaultSliceMaterial;
    Vector3 cutOverlapBoxSize{5, 0.1f, 5};
    float minDelayToSliceSameObject = 0.3f;
    bool activateRigidbodiesOnNewObjects = true;
    bool activateDamageOnSlice = false;
    float damageAmountToApplyOnSlice = 0;
    bool ignoreShieldOnDamage = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool updateLastObjectSpeed = false;
    float forceToApplyToCutPart = 0;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float forceRadius = 0;
    float forceUp = 0;
    float disableTimeAfterCollision = 0;
    LayerMask targetToDamageLayer;
    bool applyForcesOnObjectsDetected = false;
    float addForceMultiplier = 0;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool checkObjectLayerAndTagToApplyForces = false;
    LayerMask targetToApplyForceLayer;
    std::vector<std::string> tagetToApplyForceTagList;
    bool cutMultipleTimesActive = true;
    bool ignoreObjectsAlreadySlice = false;
    float minWaitTimeToActivateSlice = 0.4f;
    bool ignoreTimeBulletOnRegularSlice = false;
    bool showDebugPrint = false;
    bool showGizmo = false;
    Color gizmoColor = Color::red();
    Ref<engine::Collider> mainCollider;
    Ref<engine::Collider> triggerCollider;
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    // Run-time state.
    std::vector<Ref<SceneObject>> objectsDetected;
    Ref<surfaceToSlice> currentSurfaceToSlice;
    float lastTimeSlice = -1000;
    Vector3 currentCutPosition;
    Quaternion currentCutRotation;
    Vector3 currentCutUp;
    Vector3 currentCutForward;
    Vector3 currentCutDirection;
    Vector3 currentPlaneDefiner1;
    Vector3 currentPlaneDefiner2;
    Vector3 currentPlaneDefiner3;
    Vector3 currentCutOverlapBoxSize;
    engine::TaskHandle disableSliceCoroutine;
    engine::TaskHandle characterCoroutine;

    void onTriggerEnter(engine::Collider& other) override;
    // Arms (trigger on, solid collider off) or disarms the blade.
    void setSliceActiveState(bool state);
    void disableSliceActiveWithDelay();
    void stopDisableSliceActiveWithDelay();
    // Ragdolls the character and, at the end of the frame, cuts its body part under the blade.
    void processCharacter(SceneObject* currentCharacter);
    void setCurrentCutTransformValues();

    const engine::MessageTable* messageTable() const override;

  private:
    void processObject(SceneObject* obj, engine::Collider* objectCollider, Vector3 slicePosition);
    void sliceCurrentObject(SceneObject* obj, engine::Collider* objectCollider,
                            Material* crossSectionMaterial, Vector3 slicePosition);
    void cleanUp();
    Vector3 planePosition() const;
    Vector3 planeNormal() const;
    engine::Task disableSliceTask();
    engine::Task characterTask(Ref<SceneObject> character);
};
