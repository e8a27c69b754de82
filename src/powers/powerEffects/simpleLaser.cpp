/*
 * Drives a laser beam that can follow the camera's aim, with damage over time, contact callbacks,
 * remote events and a dot at the end point. Each update casts a ray from the camera to find the
 * aim, a second from the laser to find the surface it strikes, and a third from the laser toward
 * the aim point. If camera and laser see different objects, the beam is drawn at full length and
 * turned back to rest. That comparison is stored and decides how the next update turns the laser.
 */
#include "src/powers/powerEffects/simpleLaser.h"

#include <algorithm>
#include <limits>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lineRenderer.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/weaponHUD/laserDotOnScreenSystem.h"
#include "src/core/events/remoteEventSystem.h"

namespace {
// Stands in for the end of the beam when nothing is hit, as an unlimited ray has no point to draw
// to.
constexpr float kFarDistance = 1000;
SceneObject* objectOf(const engine::RaycastHit& hit) {
    return hit.collider ? &hit.collider->sceneObject() : nullptr;
}
}  // namespace

const engine::MessageTable* simpleLaser::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(laser::messageTable())
            .add("setLaserEnabledState", &simpleLaser::setLaserEnabledState);
    return &table;
}

bool simpleLaser::ignored(const SceneObject* object) const {
    // A null object counts as not ignored, so callers test for null themselves.
    if (!useObjectsToIgnoreList || !object) return false;
    return std::any_of(objectsToIgnoreList.begin(), objectsToIgnoreList.end(),
                       [&](const Ref<SceneObject>& o) { return o.get() == object; });
}

void simpleLaser::turnToward(Quaternion target, bool local) {
    // This is a share of the remaining turn, not a fixed angle: a frame of 0.02 s at speed 10
    // covers 0.2 of it, so the motion slows as it nears the target.
    const float t = engine::Time::deltaTime() * laserRotationSpeed;
    if (local)
        transform().setLocalRotation(Quaternion::slerp(transform().localRotation(), target, t));
    else
        transform().setRotation(Quaternion::slerp(transform().rotation(), target, t));
}

void simpleLaser::showDot(bool state) {
    // The state is stored even if no dot is linked, which stops update from asking for the same
    // change every frame.
    laserDotActive = state;
    if (useLaserDotIconOnScreen) {
        if (laserDotOnScreenSystem* dot = mainLaserDotOnScreenSystem.get())
            dot->setLasetDotIconActiveState(state);
    } else if (SceneObject* dot = laserDot.get()) {
        dot->setActive(state);
    }
}

void simpleLaser::setLaserEnabledState(bool state) {
    laserEnabled = state;
    if (engine::LineRenderer* line = lRenderer.get()) line->setEnabled(state);
    transform().setLocalRotation(Quaternion::identity());
    if (!state && useLaserDot) showDot(false);
    // Clearing the time lets a newly enabled laser do damage at once, provided the game clock is
    // already past the damage rate.
    lastTimeDamageApplied = 0;
}

void simpleLaser::update() {
    if (!laserEnabled) return;
    animateLaser();
    currentTransformPosition = transform().position();
    const Transform* view = mainCameraTransform.get();
    // Without a camera the laser's own position and forward stand in, so the values stay usable.
    currentCameraPosition = view ? view->position() : currentTransformPosition;
    const Vector3 cameraForward = view ? view->forward() : transform().forward();
    currentRaycastDistance =
        useInfiniteRaycastDistance ? std::numeric_limits<float>::infinity() : raycastDistance;

    // Aiming.
    if (laserCanBeUsed && view) {
        if (engine::Physics::raycast(currentCameraPosition, cameraForward, hit,
                                     currentRaycastDistance, layer.value)) {
            // The direction runs from the laser, not the camera, so the beam meets the aimed point
            // despite the gap between them. A laser at (1, 0, 0) aiming at (0, 0, 10) points along
            // (-1, 0, 10), normalised.
            direction = (hit.point - currentTransformPosition).normalized();
            targetRotation = Quaternion::lookRotation(direction, Vector3::up());
            // The object is taken out now because the next cast writes into the same hit.
            objectDetectedByCamera = objectOf(hit);
            hitPointCameraDirection = direction;
            currentHitNormal = hit.normal;
        } else {
            targetRotation = Quaternion::lookRotation(cameraForward, Vector3::up());
            objectDetectedByCamera = nullptr;
            // Without a camera hit the beam aims at the point far along the camera's view.
            hitPointCameraDirection =
                (currentCameraPosition + cameraForward * kFarDistance - currentTransformPosition)
                    .normalized();
        }
        // This reads the comparison made in the previous update, so the laser turns toward the aim
        // only after both rays agreed.
        if (sameObjectFound) turnToward(targetRotation, false);
    } else {
        if (sameObjectFound) {
            targetRotation = Quaternion::identity();
            turnToward(targetRotation, true);
        }
        objectDetectedByCamera = nullptr;
    }

    engine::LineRenderer* line = lRenderer.get();
    if (line) {
        // The points set below are world positions, so the line must not apply its own transform
        // to them.
        line->useWorldSpace = true;
        if (line->positionCount() != 2) line->setPositionCount(2);
        line->setPosition(0, currentTransformPosition);
    }
    // Without camera aiming there is no aim direction: the beam goes where the component faces.
    currentForwardDirection =
        useForwardDirection || !laserCanBeUsed ? transform().forward() : hitPointCameraDirection;

    if (engine::Physics::raycast(currentTransformPosition, currentForwardDirection, hit,
                                 currentRaycastDistance, layer.value)) {
        hittingSurface = true;
        hitPointPosition = hit.point;
        if (const Transform* reference = offsetReference.get();
            reference && hitPointOffset != Vector3::zero()) {
            const Vector3 up = reference->up();
            // The offset is scaled axis by axis by the reference's up vector: with up (0, 1, 0),
            // an offset of (5, 0.5, 5) moves the point by (0, 0.5, 0).
            hitPointPosition +=
                Vector3(up.x * hitPointOffset.x, up.y * hitPointOffset.y, up.z * hitPointOffset.z);
        }
        SceneObject* object = objectOf(hit);
        // Callbacks fire when the object changes, not on each frame of contact. A miss does not
        // clear the memory here, so returning to the same object stays silent.
        if (object != lastObjectDetected.get()) {
            lastObjectDetected = object;
            if (sendMessageOnContact && contactFunctions.hasBoundCallbacks())
                contactFunctions.invoke();
        }
        currentHitNormal = hit.normal;
        // With a rate of 0.5 and the last damage at 10.0, the next is due once the clock passes
        // 10.5.
        if (applyDamageActive && engine::Time::time() > lastTimeDamageApplied + applyDamageRate) {
            if (object && !ignored(object))
                applyDamage::checkHealth(&sceneObject(), object, damageAmount,
                                         -transform().forward(), hit.point, &sceneObject(), false,
                                         false, ignoreShield, false, damageCanBeBlocked, false, -1,
                                         damageTypeID);
            // The time advances even when the object is ignored, so moving off it can still mean
            // waiting out the interval.
            lastTimeDamageApplied = engine::Time::time();
        }
    } else {
        hittingSurface = false;
    }

    // The beam's view of the camera's aim point; without camera aiming it sees nothing, as the
    // camera does.
    engine::RaycastHit second;
    objectDetectedByLaser = laserCanBeUsed && engine::Physics::raycast(
                                                  currentTransformPosition, hitPointCameraDirection,
                                                  second, currentRaycastDistance, layer.value)
                                ? objectOf(second)
                                : nullptr;
    // Two nulls count as equal, so aiming at empty space, or not aiming at all, is treated as
    // agreement.
    sameObjectFound = objectDetectedByCamera.get() == objectDetectedByLaser.get();

    // Seeing nothing is remembered too, so looking away and back calls the remote events again,
    // unlike the contact callbacks above.
    if (objectDetectedByLaser.get() != lastSurfaceDetected.get()) {
        lastSurfaceDetected = objectDetectedByLaser.get();
        SceneObject* found = lastSurfaceDetected.get();
        if (useRemoteEventOnObjectsFound && found && !ignored(found))
            if (auto* events = found->getComponent<remoteEventSystem>())
                for (const std::string& name : remoteEventNameList) events->callRemoteEvent(name);
    }

    if (!sameObjectFound) {
        // Something stands between the laser and the aim point, or only one ray found an object.
        // Dropping the hit sends the drawing to the full-length case below; damage has already
        // been handled by then.
        hittingSurface = false;
        turnToward(Quaternion::identity(), true);
    }

    if (hittingSurface) {
        if (line) line->setPosition(1, hitPointPosition);
        if (useLaserDot) {
            if (!laserDotActive) showDot(true);
            if (SceneObject* dot = laserDot.get(); dot && !useLaserDotIconOnScreen) {
                // The small step along the surface normal keeps the dot from lying in the same
                // plane as the surface and flickering.
                dot->transform().setPosition(hitPointPosition + currentHitNormal * 0.01f);
                dot->transform().setRotation(
                    Quaternion::lookRotation(currentHitNormal, transform().up()));
            }
            if (useLaserDotIconOnScreen)
                if (laserDotOnScreenSystem* dot = mainLaserDotOnScreenSystem.get())
                    dot->updateLaserDotPosition(hitPointPosition);
        }
        return;
    }
    laserDistance = kFarDistance;
    // While aiming, the far end lies on the camera's line of view, so the beam appears to run to
    // the centre of the view. Otherwise it runs straight ahead of the laser.
    if (line)
        line->setPosition(1, laserCanBeUsed && view
                                 ? currentCameraPosition + cameraForward * kFarDistance
                                 : currentTransformPosition + transform().forward() * kFarDistance);
    if (useLaserDot && laserDotActive) showDot(false);
}
