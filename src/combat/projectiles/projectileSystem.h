// The component of every projectile template and the base of the projectile kinds. A shooter
// takes a copy of the template (pooled or new), resets it, hands it a copy of its shot record and
// starts it either as a ray-cast shot at a known hit or as a physical projectile. What happens at
// a contact (acceptance, armor, break-through, damage, explosion, sticking, surface effects) is
// the impact road in projectileSystemImpact.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/physicsTypes.h"
#include "engine/physics/raycastHit.h"
#include "src/combat/projectiles/projectileInfo.h"
#include "src/prelude.h"

namespace engine {
class Task;
class TrailRenderer;
}  // namespace engine
class fakeProjectileTrailSystem;
class projectileImpactSystem;
class audioClipBip;
class healthManagement;
class mapObjectInformation;

class projectileSystem : public engine::Behaviour {
  public:
    // ---- settings ----
    bool setContinuousSpeculativeIngame = false;
    std::string abilityFunctionNameAtStart;
    std::string abilityFunctionName;
    bool useCustomValues = false;
    projectileInfo currentProjectileInfo;
    std::string armorSurfaceLayer = "Armor Surface";
    bool disableProjectileMeshOnImpact = true;
    bool useEventOnImpact = false;
    Event<> eventOnImpact;
    bool sendObjectDetectedOnImpactEvent = false;
    Event<SceneObject*> objectDetectedOnImpactEvent;
    bool useLayerMaskImpact = false;
    LayerMask layerMaskImpact;
    bool useEventOnExplosion = false;
    Event<> evenOnExplosion;
    bool useEventOnAdhereToSurface = false;
    Event<SceneObject*> eventOnAdhereToSurface;
    bool useEventOnProjectileFiredExternally = false;
    Event<> eventOnProjectileFiredExternally;
    Ref<engine::TrailRenderer> mainTrailRenderer;
    Ref<Collider> mainCollider;
    Ref<Collider> secondaryBulletMeshCollider;
    Ref<audioClipBip> audioClipBipManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<SceneObject> bulletMesh;
    Ref<SceneObject> secondaryBulletMesh;
    Ref<projectileImpactSystem> mainProjectileImpactSystem;
    Ref<fakeProjectileTrailSystem> fakeProjectileTrail;
    // The projectile's icon on the map and the on-screen markers, when it has one.
    Ref<mapObjectInformation> mainMapObjectInformation;
    float rotationSpeed = 10;
    float targetPositionOffset = 0.1f;

    // ---- run-time state ----
    Ref<SceneObject> objectToDamage;
    engine::RaycastHit hit;
    bool projectileUsed = false;
    bool projectilePaused = false;
    Vector3 projectileLocalRotation;
    bool explosionActivated = false;
    float currentRotationSpeed = 0;
    Quaternion currentRotation;
    Vector3 currentTargetDirection;
    Vector3 currentTargetPosition;
    float currentAngleWithTarget = 0;
    float currentDistanceToTarget = 0;
    Vector3 targetPosition;
    Vector3 velocityDirection;
    float orbitingTargetTime = 0;
    Ref<SceneObject> currentTarget;
    Ref<engine::Transform> currentTargetTransform;
    bool projectileCaptured = false;
    bool impactParticlesCreated = false;
    Ref<healthManagement> mainHealthManagement;
    bool projectileAttachedToSurface = false;
    bool ignoreParentDestroyed = false;
    int currentNumberOfImpacts = 0;
    std::vector<Ref<SceneObject>> objectsCounted;
    std::vector<Ref<Collider>> listOfColliderImpacts;
    bool projectileCanBreakThroughObjectResult = false;
    int loop = 0;
    bool checkSurfaceWithDelayActive = false;
    Vector3 originalProjectilePosition;
    Vector3 movementThisStep;
    float minimumExtent = 0;
    float sqrMinimumExtent = 0;
    Vector3 previousPosition;
    float lastTimeRaycastCheckingActive = 0;
    bool collisionDetectionChecked = false;
    bool pauseCheckTriggerActive = false;
    bool projectileRemovedPreviously = false;
    bool projectileInitialized = false;
    float lastTimeFired = -1;
    float noImpactDisableTimer = 0;
    bool ignoreProjectileWithAbilityState = false;
    bool projectileWaitingToExplodeActive = false;
    // Whether a record was handed over (or set in scene data) in this shot.
    bool projectileInfoAssigned = false;
    // Counts the shots this object has been fired in (each shooter hands it a record per
    // shot); a target's one-hit-per-projectile memory tells a pooled bullet's shots apart by it.
    int shotNumber = 0;

    // ---- virtual operations ----
    virtual void resetProjectile();
    virtual void setProjectileSpecialActionActiveState(bool state) { (void)state; }

    // ---- shooter interface (lifecycle and flight) ----
    void checkToResetProjectile();
    // Removes the projectile's map icon; createMapIconInfo registers it again.
    void checkMapIcon();
    void createMapIconInfo();
    void setProjectileLocalRotation(Vector3 value) { projectileLocalRotation = value; }
    void setProjectileInfo(const projectileInfo& info);
    void setProjectileOnwer(SceneObject* owner) { currentProjectileInfo.owner = owner; }
    void setTargetToDamageLayer(LayerMask layer) {
        currentProjectileInfo.targetToDamageLayer = layer;
    }
    void setUseCustomIgnoreTags(bool state, projectileInfo::StringList tags);
    void setNewProjectileDamage(float value) { currentProjectileInfo.projectileDamage = value; }
    void setProjectileDamageMultiplier(float factor) {
        currentProjectileInfo.projectileDamage *= factor;
    }
    void setEnemy(SceneObject* target);
    void initializeProjectile();
    void rayCastShoot(Collider* surface, Vector3 position, Vector3 forwardDirection);
    void creatFakeProjectileTrail(Vector3 targetPosition);
    void setFakeProjectileTrailSpeedMultiplier(float value);
    void setDestroyTrailAfterTimeState(bool state);
    void destroyProjectile();

    bool isProjectileUsed() const { return projectileUsed; }
    // Whether the projectile flies on its own velocity with its body and collider out of the
    // physics world (guarded fast shots); the body takes over again at the end of the flight.
    bool isFlyingWithoutBody() const { return sweptFlightActive; }
    // The flight velocity: the swept flight's own while it lasts, otherwise the body's.
    void setFlightVelocity(Vector3 velocity);
    void setProjectileUsedState(bool state) { projectileUsed = state; }
    void setIgnoreProjectileWithAbilityState(bool state) {
        ignoreProjectileWithAbilityState = state;
    }
    void setIgnoreParentDestroyedState(bool state) { ignoreParentDestroyed = state; }
    void setKinematicState(bool state);
    void setUseGravityState(bool state);
    void enableOrDisableMainTrailRenderer(bool state);
    void enableOrDisableSecondaryMeshCollider(bool state);
    void setProjectileParent(engine::Transform* parent);
    Rigidbody* getProjectileRigibody();
    void enableOrDisableProjectileCollider(bool state);
    void checkProjectilesParent();
    void parentDestroyed();
    void checkEventOnProjectileFiredExternally();
    // The named remote events on the projectile's own remote event system, when it has one.
    void checkRemoteEventOnProjectile(const std::string& remoteEventName);
    void checkRemoteEventsOnProjectile(const std::vector<std::string>& remoteEventNames);
    void getProjectileComponents(bool calledFromEditor);

    // ---- impact road (projectileSystemImpact.cpp) ----
    void checkSurface(Collider* col);
    bool canActivateEffect(Collider* col);
    void setProjectileScorch();
    void creatImpactParticles();
    void createImpactSound(Trelvik::Audio::AudioElement& sound);
    void disableBullet(float time);
    void checkExplodeProjectile();
    void explodeProjectileFunction();
    void explodeProjectile();
    void attachProjectileToSurface();
    void projectimeImpactState(SceneObject* object);
    void checkSliceObjectDetected(Collider* col);
    void callEventOnImpact(SceneObject* object);
    void returnBullet(Vector3 direction, SceneObject* owner, bool ignoreProjectileOwner);
    // The record's remote events on `object` (the object hit when null), in list order.
    void checkRemoteEvents(SceneObject* object);

    // ---- engine steps ----
    void update() override;
    void fixedUpdate() override;
    void onTriggerEnter(Collider& other) override;
    void onDisable() override;

  protected:
    // Found-once lookups of the parts; a reference set in scene data stays in use.
    Rigidbody* findRigidbody();
    Collider* findCollider();
    engine::TrailRenderer* findTrailRenderer();
    fakeProjectileTrailSystem* findTracer();
    mapObjectInformation* findMapObjectInformation();
    projectileImpactSystem* findImpactSystem();
    audioClipBip* findBip();
    void findMeshes();
    void setCollisionDetectionMode();
    int armorLayer();
    void cancelDelayedImpact();
    bool canFlyWithoutBody() const;
    void startFlightWithoutBody(Vector3 velocity, bool gravity);
    void endFlightWithoutBody();
    void flyWithoutBody();

  private:
    engine::Task checkSurfaceWithDelay(Ref<Collider> surface);
    engine::Task searchTarget(Ref<SceneObject> target, float wait);
    engine::Task explodeWithDelay();
    void updateHoming();

    engine::TaskHandle surfaceCoroutine;
    engine::TaskHandle explosionCoroutine;
    engine::TaskHandle targetCoroutine;
    bool rigidbodyAssigned = false, colliderAssigned = false, trailAssigned = false,
         tracerAssigned = false, impactSystemAssigned = false, bipAssigned = false,
         meshesAssigned = false, mapObjectInformationAssigned = false;
    bool removing = false;
    // The guard's query buffer, kept between steps.
    std::vector<engine::RaycastHit> guardHits;
    int armorSurfaceLayerId = -1;
    // The swept flight: no body is simulated, the projectile moves by this velocity each physics
    // step and looks along the way with one ray.
    bool sweptFlightActive = false;
    bool sweptFlightGravity = false;
    Vector3 sweptFlightVelocity;
};
