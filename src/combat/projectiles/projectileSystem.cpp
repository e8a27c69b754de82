// Lifecycle and flight: reuse, record hand-over, start, ray-cast shots with their delayed impact,
// homing, the disable countdown, the tunnelling guard and removal.
#include "src/combat/projectiles/projectileSystem.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/trailRenderer.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/healthManagement.h"
#include "src/combat/projectiles/audioClipBip.h"
#include "src/combat/projectiles/fakeProjectileTrailSystem.h"
#include "src/combat/projectiles/projectileImpactSystem.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/progression/map/mapObjectInformation.h"

// ---- part lookups ----

Rigidbody* projectileSystem::findRigidbody() {
    // The flag records that a search was made, even one that found nothing, so a missing part is
    // not searched for on every call. A reference assigned beforehand is kept, and a body added
    // after the first call is not picked up. The other lookups below follow the same pattern.
    if (!rigidbodyAssigned && !mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    rigidbodyAssigned = true;
    return mainRigidbody.get();
}

Collider* projectileSystem::findCollider() {
    if (!colliderAssigned && !mainCollider) {
        mainCollider = getComponent<Collider>();
        // The projectile's own collider wins; the children, inactive ones included, are searched
        // if it has none.
        if (!mainCollider) mainCollider = sceneObject().getComponentInChildren<Collider>(true);
    }
    colliderAssigned = true;
    return mainCollider.get();
}

engine::TrailRenderer* projectileSystem::findTrailRenderer() {
    if (!trailAssigned && !mainTrailRenderer)
        mainTrailRenderer = getComponent<engine::TrailRenderer>();
    trailAssigned = true;
    return mainTrailRenderer.get();
}

fakeProjectileTrailSystem* projectileSystem::findTracer() {
    if (!tracerAssigned && !fakeProjectileTrail) {
        fakeProjectileTrail = getComponent<fakeProjectileTrailSystem>();
        if (!fakeProjectileTrail)
            fakeProjectileTrail =
                sceneObject().getComponentInChildren<fakeProjectileTrailSystem>(true);
    }
    tracerAssigned = true;
    return fakeProjectileTrail.get();
}

projectileImpactSystem* projectileSystem::findImpactSystem() {
    if (!impactSystemAssigned && !mainProjectileImpactSystem)
        mainProjectileImpactSystem =
            sceneObject().getComponentInChildren<projectileImpactSystem>(true);
    impactSystemAssigned = true;
    return mainProjectileImpactSystem.get();
}

audioClipBip* projectileSystem::findBip() {
    if (!bipAssigned && !audioClipBipManager)
        audioClipBipManager = sceneObject().getComponentInChildren<audioClipBip>(true);
    bipAssigned = true;
    return audioClipBipManager.get();
}

void projectileSystem::findMeshes() {
    if (meshesAssigned) return;
    meshesAssigned = true;
    engine::Transform& t = transform();
    // Meshes that were not assigned are taken by child order, the first child as the main mesh and
    // the second as the secondary one. Reordering the children of a prefab therefore changes which
    // object is hidden on impact.
    if (!bulletMesh && t.childCount() > 0) bulletMesh = &t.getChild(0)->sceneObject();
    if (!secondaryBulletMesh && t.childCount() > 1)
        secondaryBulletMesh = &t.getChild(1)->sceneObject();
    if (!secondaryBulletMeshCollider && secondaryBulletMesh)
        secondaryBulletMeshCollider =
            secondaryBulletMesh->getComponentInChildren<engine::MeshCollider>(true);
}

int projectileSystem::armorLayer() {
    // A negative id means not resolved yet, so the name is normally looked up once and the number
    // reused in the per-step loops.
    if (armorSurfaceLayerId < 0) armorSurfaceLayerId = LayerMask::nameToLayer(armorSurfaceLayer);
    return armorSurfaceLayerId;
}

void projectileSystem::setCollisionDetectionMode() {
    if (!setContinuousSpeculativeIngame || collisionDetectionChecked) return;
    if (Rigidbody* body = findRigidbody())
        body->setCollisionDetectionMode(engine::CollisionDetectionMode::ContinuousSpeculative);
    // Set even when there is no body, so the work is done once per use; resetProjectile opens it
    // again for the next shot.
    collisionDetectionChecked = true;
}

// ---- reuse and record ----

void projectileSystem::resetProjectile() {
    // Brings a used projectile back to the state before its first shot. The meshes are found
    // first, because the main one may have been hidden on impact and has to be shown again.
    findMeshes();
    if (disableProjectileMeshOnImpact && bulletMesh && !bulletMesh->activeSelf())
        bulletMesh->setActive(true);
    if (secondaryBulletMesh && secondaryBulletMesh->activeSelf())
        secondaryBulletMesh->setActive(false);
    projectileInitialized = false;
    // A projectile with custom values keeps its record, since setProjectileInfo will not supply
    // another. Otherwise the record is blanked, and update and fixedUpdate stand still until a new
    // one is handed over.
    if (!useCustomValues) {
        currentProjectileInfo = projectileInfo{};
        projectileInfoAssigned = false;
    }
    objectToDamage = nullptr;
    ignoreProjectileWithAbilityState = false;
    explosionActivated = false;
    // Homing doubles this value while the projectile circles its target, so it goes back to its
    // starting value for the next flight.
    rotationSpeed = 10;
    hit = engine::RaycastHit{};
    projectileUsed = false;
    projectilePaused = false;
    projectileCaptured = false;
    impactParticlesCreated = false;
    mainHealthManagement = nullptr;
    projectileAttachedToSurface = false;
    currentNumberOfImpacts = 0;
    objectsCounted.clear();
    listOfColliderImpacts.clear();
    orbitingTargetTime = 0;
    // A delayed impact that is still pending belongs to the old shot; left running, it would
    // strike during the next one.
    cancelDelayedImpact();
    loop = 0;
    collisionDetectionChecked = false;
    pauseCheckTriggerActive = false;
    projectileRemovedPreviously = false;
    // Swept flight switches the body and the collider off. They are brought back here, or a reused
    // projectile that needs the physics simulation would neither move nor touch anything.
    endFlightWithoutBody();
    previousPosition = Vector3::zero();
    currentTargetTransform = nullptr;
    if (transform().parent()) transform().setParent(nullptr);
    // Cleared after the projectile is detached; old trail points would otherwise still be drawn
    // from the previous flight.
    if (engine::TrailRenderer* trail = findTrailRenderer()) trail->clear();
    projectileCanBreakThroughObjectResult = false;
    projectileWaitingToExplodeActive = false;
    currentTarget = nullptr;
    stopTask(explosionCoroutine);
    stopTask(targetCoroutine);
}

mapObjectInformation* projectileSystem::findMapObjectInformation() {
    if (!mapObjectInformationAssigned && !mainMapObjectInformation)
        mainMapObjectInformation = getComponent<mapObjectInformation>();
    mapObjectInformationAssigned = true;
    return mainMapObjectInformation.get();
}

void projectileSystem::checkMapIcon() {
    if (mapObjectInformation* icon = findMapObjectInformation()) icon->removeMapObject();
}

void projectileSystem::createMapIconInfo() {
    if (mapObjectInformation* icon = findMapObjectInformation()) icon->createMapIconInfo();
}

void projectileSystem::checkToResetProjectile() {
    // Just a projectile that came back through the pooled removal is reset; a fresh one has
    // nothing to clear but the captured mark. Call this before setProjectileInfo, because the
    // reset blanks the record unless custom values are in use.
    if (projectileRemovedPreviously) {
        resetProjectile();
        projectileRemovedPreviously = false;
        // A pooled projectile fired again shows its icon again.
        createMapIconInfo();
    } else {
        projectileCaptured = false;
    }
}

void projectileSystem::setProjectileInfo(const projectileInfo& info) {
    // Counts every hand-over, including those whose record is ignored in favour of custom values.
    ++shotNumber;
    if (useCustomValues) {
        projectileInfoAssigned = true;
        return;
    }
    // A copy, so later changes to the shooter's plain settings do not reach a projectile in
    // flight. The countdown gets its own variable, which update lowers while the record keeps the
    // full time.
    currentProjectileInfo = info;
    projectileInfoAssigned = true;
    noImpactDisableTimer = currentProjectileInfo.noImpactDisableTimer;
    lastTimeFired = engine::Time::time();
}

void projectileSystem::setUseCustomIgnoreTags(bool state, projectileInfo::StringList tags) {
    // Call this after setProjectileInfo, which overwrites both fields. The list pointer is
    // replaced and the old list is not edited, so other records sharing that one are unaffected.
    currentProjectileInfo.useCustomIgnoreTags = state;
    currentProjectileInfo.customTagsToIgnoreList = std::move(tags);
}

// ---- homing target ----

void projectileSystem::setEnemy(SceneObject* target) {
    // Each call starts its own search; the last one to finish wins.
    startTask(searchTarget(target, currentProjectileInfo.waitTimeToSearchTarget));
}

engine::Task projectileSystem::searchTarget(Ref<SceneObject> target, float wait) {
    // A zero wait still lets one frame pass.
    if (wait > 0)
        co_await engine::waitForSeconds(wait);
    else
        co_await engine::nextFrame();
    // The target is looked at again after the wait, since it may have been destroyed in the
    // meantime; then the projectile keeps whatever target it had.
    if (SceneObject* t = target.get()) {
        currentTarget = t;
        engine::Transform* aim = applyDamage::getPlaceToShoot(t);
        // Without a special place to aim at, the target's own transform is used.
        currentTargetTransform = aim ? aim : &t->transform();
    }
}

// ---- start ----

void projectileSystem::initializeProjectile() {
    // Runs once per shot, however often it is called; destroyProjectile and resetProjectile open
    // it again.
    if (projectileInitialized) return;
    projectileInitialized = true;
    if (useCustomValues) projectileInfoAssigned = true;
    Rigidbody* body = findRigidbody();
    findTracer();
    findMeshes();
    const projectileInfo& info = currentProjectileInfo;
    if (info.setProjectileMeshRotationToFireRotation && bulletMesh)
        bulletMesh->transform().setLocalRotation(Quaternion::euler(projectileLocalRotation));
    enableOrDisableMainTrailRenderer(true);
    if (body) {
        // A launched projectile gets gravity but no velocity here. A straight shot gets its
        // forward speed, and a ray-cast shot gets neither, since rayCastShoot has already put it
        // at the point of impact.
        if (info.launchProjectile) {
            body->setUseGravity(true);
        } else if (!info.useRayCastShoot) {
            if (info.useGravityOnLaunch) body->setUseGravity(true);
            body->setVelocity(transform().forward() * info.projectileSpeed);
        }
    }
    if (SceneObject* particles = info.projectileParticles.get()) {
        // The copy becomes a child of the projectile, so it has to come after findMeshes, which
        // picks the meshes by child order and might otherwise take the particles for one.
        SceneObject& copy = engine::instantiate(*particles, transform().position(),
                                                transform().rotation(), &transform());
        (void)copy;
    }
    if (info.projectileWithAbility && !abilityFunctionNameAtStart.empty())
        sceneObject().sendMessage(abilityFunctionNameAtStart);
    if (info.useRaycastCheckingOnRigidbody) {
        previousPosition = Vector3::zero();
        if (Collider* col = findCollider()) {
            const Vector3 e = col->bounds().extents;
            // The smallest half size of the collider is the longest step that needs no ray.
            // Extents of 0.05, 0.05 and 0.2 give 0.05, kept squared as 0.0025 so that fixedUpdate
            // can compare without a square root.
            minimumExtent = std::min(std::min(e.x, e.y), e.z);
            sqrMinimumExtent = minimumExtent * minimumExtent;
        }
    }
    // Last, because it reads the gravity setting made above and then switches the body off.
    if (body && canFlyWithoutBody())
        startFlightWithoutBody(transform().forward() * info.projectileSpeed, body->useGravity());
}

// ---- swept flight ----

bool projectileSystem::canFlyWithoutBody() const {
    // Guarded straight shots only: a thrown or homing projectile, a ray-cast shot and one whose
    // abilities may drive the body keep the simulated body.
    const projectileInfo& info = currentProjectileInfo;
    return info.useRaycastCheckingOnRigidbody && !info.launchProjectile && !info.useRayCastShoot &&
           !info.isHommingProjectile && !info.isSeeker && !info.projectileWithAbility;
}

void projectileSystem::startFlightWithoutBody(Vector3 velocity, bool gravity) {
    sweptFlightActive = true;
    sweptFlightVelocity = velocity;
    sweptFlightGravity = gravity;
    previousPosition = transform().position();
    // Out of the physics world: no simulated body and no trigger shape to keep in the broadphase.
    if (Collider* col = findCollider()) col->setEnabled(false);
    if (Rigidbody* body = findRigidbody()) body->setEnabled(false);
}

void projectileSystem::endFlightWithoutBody() {
    // Does nothing outside a swept flight, so callers need not check first.
    if (!sweptFlightActive) return;
    sweptFlightActive = false;
    // The body comes back where the flight ended, moving on as it would have flown.
    if (Rigidbody* body = findRigidbody()) {
        body->setEnabled(true);
        // Velocity goes to a body that is enabled and simulated; a kinematic one is left where it
        // is.
        if (!body->isKinematic()) body->setVelocity(sweptFlightVelocity);
    }
    if (Collider* col = findCollider()) col->setEnabled(true);
}

void projectileSystem::setFlightVelocity(Vector3 velocity) {
    // While the flight is swept the body is disabled, so the new velocity has to go into the value
    // that flyWithoutBody integrates.
    if (sweptFlightActive)
        sweptFlightVelocity = velocity;
    else if (Rigidbody* body = findRigidbody())
        body->setVelocity(velocity);
}

// Moves the projectile by one physics step and checks the way ahead with a ray. Gravity changes
// the velocity first, and the step then uses the new velocity. At speed 50 and a step of 0.02 s
// the way is 1 unit, and with the default extra distance of 0.1 the ray is 1.1 long.
void projectileSystem::flyWithoutBody() {
    if (projectileUsed || projectilePaused) {
        endFlightWithoutBody();
        return;
    }
    const float dt = engine::Time::fixedDeltaTime();
    if (sweptFlightGravity) sweptFlightVelocity += engine::Physics::gravity() * dt;
    const Vector3 from = transform().position();
    movementThisStep = sweptFlightVelocity * dt;
    const float distance = movementThisStep.magnitude();
    // A zero step has no direction, and the division for the ray below would fail.
    if (distance <= 0) return;
    const projectileInfo& info = currentProjectileInfo;
    // The nearest surface on the way, leaving out the projectile's own colliders and those a
    // break-through shot has already passed.
    guardHits.resize(8);
    const int count = engine::Physics::raycastNonAlloc(
        from, movementThisStep / distance, guardHits, distance + info.customRaycastCheckingDistance,
        info.targetToDamageLayer.value);
    const engine::RaycastHit* nearest = nullptr;
    // Hits arrive nearest first, so the first one that is not skipped is the nearest that counts.
    // Skipped colliders still take up places in the buffer of eight.
    for (int i = 0; i < count && !nearest; ++i) {
        Collider* c = guardHits[size_t(i)].collider.get();
        if (!c || c->transform().isChildOf(transform())) continue;
        // A projectile thrown back passes the armor surfaces: none catches it again (the
        // impact road ignores them), and stopping on one would hold it there for good.
        if (projectileCaptured && c->sceneObject().layer() == armorLayer()) continue;
        if (std::any_of(listOfColliderImpacts.begin(), listOfColliderImpacts.end(),
                        [&](const Ref<Collider>& seen) { return seen.get() == c; }))
            continue;
        nearest = &guardHits[size_t(i)];
    }
    lastTimeRaycastCheckingActive = engine::Time::time();
    if (!nearest) {
        transform().setPosition(from + movementThisStep);
        previousPosition = from + movementThisStep;
        return;
    }
    hit = *nearest;
    // The projectile is put on the surface before checkSurface, so the impact is handled from the
    // point of contact. If it breaks through, the next step starts from here and the rest of this
    // step is dropped.
    transform().setPosition(hit.point);
    previousPosition = hit.point;
    checkSurface(hit.collider.get());
    // Spent or caught: the body takes over from the point of impact.
    if (projectileUsed || projectilePaused) endFlightWithoutBody();
}

// ---- ray-cast shots ----

void projectileSystem::rayCastShoot(Collider* surface, Vector3 position, Vector3 forwardDirection) {
    // Saved before the move to the impact point, because the delay by distance is measured from
    // here.
    originalProjectilePosition = transform().position();
    transform().setPosition(position);
    findCollider();
    // Must be set before initializeProjectile, which otherwise gives the body a forward velocity
    // and may start a swept flight.
    currentProjectileInfo.useRayCastShoot = true;
    initializeProjectile();
    // A direction close to zero gives no usable rotation, so the projectile then keeps the one it
    // has.
    if (forwardDirection.sqrMagnitude() > 1e-10f)
        transform().setRotation(Quaternion::lookRotation(forwardDirection));
    if (currentProjectileInfo.useRaycastShootDelay) {
        findMeshes();
        if (disableProjectileMeshOnImpact && bulletMesh) bulletMesh->setActive(false);
        // The projectile already sits at the impact point while the delay runs. Without this
        // pause, a trigger contact there would set off the impact early.
        pauseCheckTriggerActive = true;
        cancelDelayedImpact();
        surfaceCoroutine = startTask(checkSurfaceWithDelay(surface));
        return;
    }
    checkSurface(surface);
    // Nothing else stops a tracer after an immediate impact: it ends by its own time limit, so a
    // tracer that is not pooled does not stay in the scene.
    if (currentProjectileInfo.useFakeProjectileTrails)
        if (fakeProjectileTrailSystem* tracer = findTracer())
            if (tracer->trailActive) tracer->setDestroyTrailAfterTimeState(true);
}

engine::Task projectileSystem::checkSurfaceWithDelay(Ref<Collider> surface) {
    checkSurfaceWithDelayActive = true;
    const projectileInfo& info = currentProjectileInfo;
    fakeProjectileTrailSystem* tracer = info.useFakeProjectileTrails ? findTracer() : nullptr;
    float delay = info.raycastShootDelay;
    if (info.getDelayWithDistance) {
        // The delay imitates the travel time: 30 units at a speed of 100 give 0.3 s, cut to 0.2 s
        // if maxDelayWithDistance is 0.2. A speed of 0 gives no delay, and a maximum of 0 means no
        // limit.
        const float distance = (transform().position() - originalProjectilePosition).magnitude();
        delay = info.delayWithDistanceSpeed != 0 ? distance / info.delayWithDistanceSpeed : 0;
        if (info.maxDelayWithDistance > 0)
            delay = std::clamp(delay, 0.0f, info.maxDelayWithDistance);
    }
    if (tracer) tracer->setSpeedMultiplier(delay);
    // The wait is checked once per frame, so the impact comes in the first frame at or after the
    // end of the delay. Without a delay it still comes one frame later, not within rayCastShoot.
    const float start = engine::Time::time();
    if (delay > 0) {
        while (engine::Time::time() < start + delay) co_await engine::nextFrame();
    } else {
        co_await engine::nextFrame();
    }
    // Contacts are let in again before the impact, so a projectile that survives it can react to
    // triggers afterwards.
    pauseCheckTriggerActive = false;
    checkSurface(surface.get());
    if (tracer && currentProjectileInfo.useFakeProjectileTrails) tracer->stopTrailMovement();
    checkSurfaceWithDelayActive = false;
}

void projectileSystem::cancelDelayedImpact() {
    // With no impact pending the tracer is left alone, so a tracer from an immediate shot goes on
    // by itself.
    if (!checkSurfaceWithDelayActive) return;
    stopTask(surfaceCoroutine);
    checkSurfaceWithDelayActive = false;
    if (fakeProjectileTrailSystem* tracer = findTracer()) tracer->stopTrailMovement();
}

void projectileSystem::creatFakeProjectileTrail(Vector3 target) {
    fakeProjectileTrailSystem* tracer = findTracer();
    if (!tracer) return;
    // The order matters: the tracer is told how it will be removed, reset, moved to the
    // projectile, and then sent off from that position.
    tracer->changeDestroyForSetActiveFunction(currentProjectileInfo.projectilesPoolEnabled);
    tracer->resetFakeProjectileTrail();
    tracer->transform().setPosition(transform().position());
    tracer->instantiateFakeProjectileTrail(target);
}

void projectileSystem::setFakeProjectileTrailSpeedMultiplier(float value) {
    if (fakeProjectileTrailSystem* tracer = findTracer()) tracer->setSpeedMultiplier(value);
}

void projectileSystem::setDestroyTrailAfterTimeState(bool state) {
    if (fakeProjectileTrailSystem* tracer = findTracer())
        tracer->setDestroyTrailAfterTimeState(state);
}

// ---- removal ----

void projectileSystem::destroyProjectile() {
    checkMapIcon();
    projectileInitialized = false;
    // The pool setting is read now because resetProjectile, further down, blanks the record. A
    // projectile that is not pooled is destroyed and needs no reset.
    if (!currentProjectileInfo.projectilesPoolEnabled) {
        destroy(&sceneObject());
        return;
    }
    // The deactivation done by the pool itself must not start a second removal.
    removing = true;
    QRN_PoolingSystem::Despawn(&sceneObject());
    removing = false;
    transform().setPosition(Vector3(0, -1000, 0));
    resetProjectile();
    // The impact may have frozen the body; a kinematic body would not move on the next shot.
    if (Rigidbody* body = findRigidbody()) body->setIsKinematic(false);
    transform().setPosition(Vector3(0, 3000, 0));
    // Set after resetProjectile, which clears this flag. It tells checkToResetProjectile that this
    // is a reused projectile, and it keeps onDisable from removing it again.
    projectileRemovedPreviously = true;
}

void projectileSystem::onDisable() {
    // Switched off while waiting to explode: the projectile goes back as if removed.
    if (removing || projectileRemovedPreviously || !projectileWaitingToExplodeActive) return;
    // Cleared before the removal, so that a further onDisable caused by it stops at the test
    // above.
    projectileWaitingToExplodeActive = false;
    destroyProjectile();
}

// ---- plain setters ----

void projectileSystem::setKinematicState(bool state) {
    if (Rigidbody* body = findRigidbody()) body->setIsKinematic(state);
}

void projectileSystem::setUseGravityState(bool state) {
    if (Rigidbody* body = findRigidbody()) body->setUseGravity(state);
}

void projectileSystem::enableOrDisableMainTrailRenderer(bool state) {
    if (engine::TrailRenderer* trail = findTrailRenderer()) trail->setEnabled(state);
}

void projectileSystem::enableOrDisableSecondaryMeshCollider(bool state) {
    if (Collider* col = secondaryBulletMeshCollider.get()) col->setEnabled(state);
}

void projectileSystem::setProjectileParent(engine::Transform* parent) {
    transform().setParent(parent);
}

Rigidbody* projectileSystem::getProjectileRigibody() {
    return findRigidbody();
}

void projectileSystem::enableOrDisableProjectileCollider(bool state) {
    setCollisionDetectionMode();
    if (Rigidbody* body = findRigidbody()) {
        // True lets the projectile move and fall freely, false freezes it in place; kinematic and
        // gravity therefore get opposite values.
        body->setIsKinematic(!state);
        body->setUseGravity(state);
    }
    findMeshes();
    if (secondaryBulletMesh) enableOrDisableSecondaryMeshCollider(state);
}

void projectileSystem::checkProjectilesParent() {
    // Call this after the projectile has been parented to what it hit: the health component is
    // read from the direct parent, and update watches it to notice when that object dies.
    projectileAttachedToSurface = true;
    if (engine::Transform* parent = transform().parent())
        mainHealthManagement = parent->sceneObject().getComponent<healthManagement>();
}

void projectileSystem::parentDestroyed() {
    // Without a secondary mesh collider the projectile has no shape to drop with and is removed.
    // Otherwise it is detached and falls as a physical object.
    if (!secondaryBulletMeshCollider) {
        destroyProjectile();
        return;
    }
    transform().setParent(nullptr);
    enableOrDisableProjectileCollider(true);
}

void projectileSystem::checkEventOnProjectileFiredExternally() {
    if (useEventOnProjectileFiredExternally) eventOnProjectileFiredExternally.invoke();
}

void projectileSystem::checkRemoteEventOnProjectile(const std::string& remoteEventName) {
    if (remoteEventSystem* events = sceneObject().getComponent<remoteEventSystem>())
        events->callRemoteEvent(remoteEventName);
}

void projectileSystem::checkRemoteEventsOnProjectile(const std::vector<std::string>& names) {
    remoteEventSystem* events = sceneObject().getComponent<remoteEventSystem>();
    if (!events) return;
    for (const std::string& name : names) events->callRemoteEvent(name);
}

void projectileSystem::getProjectileComponents(bool calledFromEditor) {
    (void)calledFromEditor;
    // Runs all the lookups at once, so later calls use the stored parts.
    findRigidbody();
    findCollider();
    findTrailRenderer();
    findTracer();
    findImpactSystem();
    findBip();
    findMeshes();
}

// ---- per frame ----

void projectileSystem::updateHoming() {
    Rigidbody* body = findRigidbody();
    // A kinematic body is stuck or held, so it is neither driven nor turned.
    if (!body || body->isKinematic()) return;
    const float dt = engine::Time::deltaTime();
    const Vector3 position = transform().position();
    // The velocity is laid along the forward axis again each frame, so turning the transform is
    // what steers the projectile. A rotation set further down shows in the velocity one frame
    // later.
    body->setVelocity(transform().forward() * currentProjectileInfo.projectileSpeed);
    if (engine::Transform* target = currentTargetTransform.get()) {
        targetPosition = target->position();
        currentTargetPosition = targetPosition + target->up() * targetPositionOffset;
        currentAngleWithTarget = Vector3::angle(transform().up(), currentTargetDirection);
        // Collects the time spent at 80 to 100 degrees, which suggests circling the target. After
        // more than 0.8 s in total the turning rate doubles, from 10 to 20, then to 40, which
        // tightens the curve until the circle breaks.
        if (currentAngleWithTarget > 80 && currentAngleWithTarget < 100) orbitingTargetTime += dt;
        if (orbitingTargetTime > 0.8f) {
            orbitingTargetTime = 0;
            rotationSpeed *= 2;
        }
        currentDistanceToTarget = Vector3::distance(position, targetPosition);
        currentTargetDirection = currentTargetPosition - position;
        // The turn gets quicker close to the target: with rotationSpeed 10, a distance of 5 gives
        // 10.2 and a distance of 0.5 gives 12. At a frame time of 0.02 s that is a blend of about
        // 0.2 and 0.24 towards the target direction, with 1 as the upper limit.
        currentRotationSpeed = 1 / currentDistanceToTarget + rotationSpeed;
        if (currentTargetDirection.sqrMagnitude() > 1e-10f) {
            currentRotation = Quaternion::lookRotation(currentTargetDirection);
            transform().setRotation(
                Quaternion::lerp(transform().rotation(), currentRotation,
                                 std::clamp(dt * currentRotationSpeed, 0.0f, 1.0f)));
        }
    }
    // A captured projectile without a target picks the nearest collider on the damage layers,
    // within the explosion radius. Squared distances are enough for the comparison.
    if (projectileCaptured && !currentTarget) {
        const Vector3 p = transform().position();
        Collider* nearest = nullptr;
        float best = 0;
        for (Collider* c :
             engine::Physics::overlapSphere(p, currentProjectileInfo.explosionRadius,
                                            currentProjectileInfo.targetToDamageLayer.value)) {
            const float d = (c->transform().position() - p).sqrMagnitude();
            if (!nearest || d < best) {
                nearest = c;
                best = d;
            }
        }
        if (nearest) {
            currentTarget = &nearest->sceneObject();
            currentTargetTransform = &nearest->transform();
        }
    }
}

void projectileSystem::update() {
    if (!projectileInfoAssigned) return;
    const projectileInfo& info = currentProjectileInfo;
    if (info.isHommingProjectile || info.isSeeker) updateHoming();
    if (info.useDisableTimer && !projectilePaused && noImpactDisableTimer > 0) {
        noImpactDisableTimer -= engine::Time::deltaTime();
        if (noImpactDisableTimer < 0) {
            if ((info.isExplosive || info.isImplosive) && !projectileUsed) {
                // Marked as used before exploding, so that the timeout is handled as the one
                // effect of this shot.
                projectileUsed = true;
                checkExplodeProjectile();
            } else {
                destroyProjectile();
                // The projectile has been destroyed or reset at this point, so nothing below may
                // work with its state.
                return;
            }
        }
    }
    // The last velocity that was not zero is kept, so the direction of flight is still known after
    // the projectile has come to rest.
    if (info.launchProjectile)
        if (Rigidbody* body = findRigidbody())
            if (body->velocity() != Vector3::zero()) velocityDirection = body->velocity();
    // A projectile stuck to something with health checks each frame whether that object has died,
    // and then drops or disappears through parentDestroyed.
    if (projectileUsed && projectileAttachedToSurface && !ignoreParentDestroyed)
        if (healthManagement* h = mainHealthManagement.get())
            if (h->checkIfDeadWithHealthManagement()) parentDestroyed();
}

void projectileSystem::fixedUpdate() {
    if (!projectileInfoAssigned) return;
    // A swept flight does its own ray check and has its body switched off, so the guard below is
    // for simulated bodies.
    if (sweptFlightActive) {
        flyWithoutBody();
        return;
    }
    const projectileInfo& info = currentProjectileInfo;
    if (!info.useRaycastCheckingOnRigidbody || projectilePaused || projectileUsed) return;
    Rigidbody* body = findRigidbody();
    const Vector3 position = body ? body->position() : transform().position();
    // The zero vector stands for no earlier position. The first step merely records where the
    // projectile is, because there is no path to check yet.
    if (previousPosition == Vector3::zero()) {
        previousPosition = position;
        return;
    }
    movementThisStep = position - previousPosition;
    const float sqrMove = movementThisStep.sqrMagnitude();
    // A step no longer than the smallest half size is left to the ordinary contacts. With the
    // limit of 0.0025, a step of 0.04 (0.0016 squared) is skipped and one of 1 is checked. A
    // custom rate above 0 forces a check of short steps too, once that much time has passed.
    if (sqrMove <= sqrMinimumExtent &&
        !(info.customRaycastCheckingRate > 0 &&
          engine::Time::time() > lastTimeRaycastCheckingActive + info.customRaycastCheckingRate)) {
        previousPosition = position;
        return;
    }
    const float length = std::sqrt(sqrMove) + info.customRaycastCheckingDistance;
    // The nearest surface on the path, leaving out the projectile's own colliders. Hits come
    // nearest first into a small fixed buffer, so the guard allocates nothing per step.
    const engine::RaycastHit* nearest = nullptr;
    guardHits.resize(4);
    // A projectile that has not moved has no direction for a ray; this happens when the custom
    // rate forces a check while it stands still.
    const int count = sqrMove > 0 ? engine::Physics::raycastNonAlloc(
                                        previousPosition, movementThisStep / std::sqrt(sqrMove),
                                        guardHits, length, info.targetToDamageLayer.value)
                                  : 0;
    for (int i = 0; i < count && !nearest; ++i) {
        Collider* c = guardHits[size_t(i)].collider.get();
        if (c && !c->transform().isChildOf(transform())) nearest = &guardHits[size_t(i)];
    }
    if (nearest) {
        hit = *nearest;
        // The step carried the projectile past what it crossed: the impact happens where the
        // path met the surface, not behind it.
        transform().setPosition(hit.point);
        // The body is moved along with the transform, so that the simulation does not carry on
        // from the position behind the surface.
        if (body) body->setPosition(hit.point);
        checkSurface(hit.collider.get());
    }
    lastTimeRaycastCheckingActive = engine::Time::time();
    previousPosition = position;
}

void projectileSystem::onTriggerEnter(Collider& other) {
    // Physical contacts share the road of the ray checks through checkSurface. They are ignored
    // while a ray-cast shot waits for its delayed impact.
    if (pauseCheckTriggerActive) return;
    checkSurface(&other);
}
