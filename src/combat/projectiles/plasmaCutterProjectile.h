// A projectile that cuts what it hits along a plane instead of dealing an ordinary impact: a
// sliceable object is split or shattered, a living character is knocked down, killed and cut,
// and objects that cannot be cut take damage and a push. It may cut several objects in one
// flight. A shooter's special action switches between cutting and shattering.
#pragma once

#include <vector>

#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "engine/physics/physicsTypes.h"
#include "src/combat/projectiles/projectileSystem.h"

class surfaceToSlice;

class plasmaCutterProjectile : public projectileSystem {
  public:
    // ---- settings ----
    Ref<Material> defaultSliceMaterial;
    float forceToApplyToCutPart = 0;
    engine::ForceMode forceMode = engine::ForceMode::Force;
    bool cutMultipleTimesActive = false;
    bool useCutLimit = false;
    int cutLimit = 0;
    bool activateRigidbodiesOnNewObjects = true;
    bool shatterObjectActive = false;
    int shatterAmount = 0;
    bool applyForceOnShatter = false;
    bool addSliceComponentToPieces = true;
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
    float minDelayToSliceSameObject = 0.01f;
    float forceRadius = 0;
    Ref<Transform> cutPositionTransform;
    Vector3 cutOverlapBoxSize{5, 0.1f, 5};
    bool addRigidbodyToBothSlicedObjects = false;
    std::vector<Ref<SceneObject>> objectsDetected;
    bool showGizmo = false;
    engine::Color gizmoColor{1, 0, 0, 1};
    Ref<Transform> cutDirectionTransform;
    Ref<Transform> planeDefiner1;
    Ref<Transform> planeDefiner2;
    Ref<Transform> planeDefiner3;

    // ---- run-time state ----
    Ref<surfaceToSlice> currentSurfaceToSlice;
    int currentNumberOfCuts = 0;
    std::vector<Ref<SceneObject>> objectsToShatter;
    bool objectShattered = false;

    void resetProjectile() override;
    void setProjectileSpecialActionActiveState(bool state) override { shatterObjectActive = state; }
    void setShatterObjectActiveState(bool state) { shatterObjectActive = state; }
    void checkObjectDetected(Collider* col);

    const engine::MessageTable* messageTable() const override;

  private:
    void processObject(SceneObject* object, Collider* col, Vector3 slicePosition);
    void cutObject(SceneObject* object, Collider* col, surfaceToSlice& surface, Material* material,
                   Vector3 slicePosition);
    void shatterObject(SceneObject* object, Material* material);
    engine::Task cutCharacter(Ref<SceneObject> character);
    Transform& cutTransform();
    Transform& directionTransform();
};
