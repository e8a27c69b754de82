// A character's cutter: one cut is an overlap box across a plane given by three points; every
// collider in the box is cut when it carries a sliceable marker that may be cut now, and damaged
// and pushed otherwise. A living character's body part first turns the character into a ragdoll
// and kills it. The melee attack runner, the throw system, cutting mode and the laser power cut
// through it; callers from outside may set one-shot custom cut values first.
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

class sliceSystem : public engine::Behaviour {
  public:
    // One named cut set-up.
    struct sliceTransformValuesInfo {
        std::string Name;
        bool sliceInfoEnabled = true;
        Vector3 cutOverlapBoxSize{5, 0.1f, 5};
        Ref<Transform> cutPositionTransform;
        Ref<Transform> cutDirectionTransform;
        Ref<Transform> planeDefiner1;
        Ref<Transform> planeDefiner2;
        Ref<Transform> planeDefiner3;
    };

    Vector3 cutOverlapBoxSize{5, 0.1f, 5};
    bool activateRigidbodiesOnNewObjects = false;
    float minDelayToSliceSameObject = 0.3f;
    LayerMask targetToDamageLayer;
    bool useObjectsToIgnoreList = false;
    std::vector<Ref<SceneObject>> objectsToIgnoreList;
    float forceToApplyToCutPart = 0;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    float forceRadius = 0;
    float forceUp = 0;
    bool activateDamageOnSlice = false;
    float damageAmountToApplyOnSlice = 0;
    bool ignoreShieldOnDamage = true;
    bool canActivateReactionSystemTemporally = false;
    int damageReactionID = -1;
    int damageTypeID = -1;
    bool updateLastObjectSpeed = false;
    bool applyForcesOnObjectsDetected = false;
    float addForceMultiplier = 0;
    bool applyImpactForceToVehicles = false;
    float impactForceToVehiclesMultiplier = 0;
    bool checkObjectLayerAndTagToApplyForces = false;
    LayerMask targetToApplyForceLayer;
    std::vector<std::string> tagetToApplyForceTagList;
    std::vector<sliceTransformValuesInfo> sliceTransformValuesInfoList;
    bool ignoreTimeBulletOnRegularSlice = false;
    // The character's root, owner of the damage (this object when not set).
    Ref<SceneObject> playerGameObject;
    Ref<Material> defaultSliceMaterial;
    Ref<Transform> cutPositionTransform;
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;
    bool showGizmo = false;
    Color gizmoColor = Color::red();
    bool showDebugPrint = false;

    // Run-time state.
    bool usingCustomCutValues = false;
    Vector3 currentCutPosition;
    Quaternion currentCutRotation;
    Vector3 currentCutUp;
    Vector3 currentCutForward;
    Vector3 currentCutDirection;
    Vector3 currentPlaneDefiner1;
    Vector3 currentPlaneDefiner2;
    Vector3 currentPlaneDefiner3;
    Vector3 currentCutOverlapBoxSize;
    Ref<surfaceToSlice> currentSurfaceToSlice;
    std::vector<Ref<engine::Collider>> hits;
    std::vector<Ref<SceneObject>> collidersListDetected;
    bool collidersListSent = false;
    bool objectsDetectedOnLastSlice = false;
    float lastTimeSliceActivated = 0;
    bool currentSliceActivatedExternally = false;

    void activateCut();
    void activateCutExternally();
    // The next cut uses these values instead of the cutter's own transforms.
    void setCustomCutTransformValues(Vector3 newCutOverlapBoxSize,
                                     Transform* newcutPositionTransform,
                                     Transform* newCutDirectionTransform,
                                     Transform* newPlaneDefiner1, Transform* newPlaneDefiner2,
                                     Transform* newPlaneDefiner3);
    // Cuts with the enabled set-up of that name; nothing for an unknown name.
    void setCustomSliceTransformValues(const std::string& sliceInfoName);
    // The objects of the last cut, handed out once; empty until the next cut.
    std::vector<SceneObject*> getLastCollidersListDetected();
    bool anyObjectDetectedOnLastSlice() const { return objectsDetectedOnLastSlice; }
    // Ragdolls the character and, at the end of the frame, cuts its body part nearest the cut.
    void processCharacter(SceneObject* currentCharacter);

    const engine::MessageTable* messageTable() const override;

  private:
    void processObject(SceneObject* obj, engine::Collider* objectCollider, Vector3 slicePosition);
    void sliceCurrentObject(SceneObject* obj, engine::Collider* objectCollider,
                            Vector3 slicePosition);
    void takeOwnCutValues();
    Vector3 planePosition() const;
    Vector3 planeNormal() const;
    engine::Task characterTask(Ref<SceneObject> character);
    engine::TaskHandle characterCoroutine;
};
