/*
 * Casts the held beam every frame and draws it through a line renderer. update picks a mode by
 * laser type: the simple beam is one straight ray, and the refraction beam is a chain of rays,
 * each starting where the last one hit. Aim comes from the camera, but the line begins at this
 * object, which the simple mode therefore turns toward the hit. Without a camera nothing is cast.
 */
#include "src/powers/powerEffects/laserPlayer.h"

#include <algorithm>
#include <limits>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lineRenderer.h"
#include "src/combat/damage/applyDamage.h"

namespace {
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
constexpr float kFarDistance = 1000;
SceneObject* objectOf(const engine::RaycastHit& hit) {
    return hit.collider ? &hit.collider->sceneObject() : nullptr;
}
}  // namespace

void laserPlayer::start() {
    propertyNameIDTaken = true;
    startTask(laserAnimation());
    // Adds one segment to the configured number: the default 10 becomes 11, which gives 12 line
    // points in refractionBeam.
    reflactionLimit++;
}

void laserPlayer::setLaserInfo(laserDevice::laserType type, SceneObject* laser, Vector3 pos) {
    takeDeviceBeam(type, laser, pos);
}

void laserPlayer::update() {
    if (lasertype == laserDevice::laserType::simple)
        simpleBeam();
    else if (lasertype == laserDevice::laserType::refraction)
        refractionBeam();
}

void laserPlayer::damageTarget(SceneObject* target, Vector3 point) {
    // The target is null when the hit has no collider; the holder is skipped because a ray from
    // his own camera may strike him.
    if (!target || target == player.get()) return;
    applyDamage::checkHealth(&sceneObject(), target, laserDamage, -transform().forward(), point,
                             player.get(), true, true, ignoreShield, false, damageCanBeBlocked,
                             false, -1, damageTypeID);
}

void laserPlayer::simpleBeam() {
    animateLaser();
    const Transform* view = mainCameraTransform.get();
    if (!view) return;
    engine::LineRenderer* line = lRenderer.get();
    if (line) {
        line->useWorldSpace = true;
        line->setPositionCount(2);
    }
    if (engine::Physics::raycast(view->position(), view->forward(), hit, kUnlimited, layer.value)) {
        SceneObject* object = objectOf(hit);
        // Turned before the steps below, because damageTarget and the effect offset both use
        // forward as the beam's direction.
        transform().lookAt(hit.point);
        connectIfTarget(object);
        damageTarget(object, hit.point);
        laserDistance = hit.distance;
        // Moved 0.02 back along the beam so that the effect sits in front of the surface, not
        // inside it.
        showHitEffects(hit.point - transform().forward() * 0.02f, hit.normal);
        if (line) {
            line->setPosition(0, transform().position());
            line->setPosition(1, hit.point);
        }
        return;
    }
    transform().setRotation(Quaternion::lookRotation(view->forward(), Vector3::up()));
    hideHitEffects();
    laserDistance = kFarDistance;
    // The far end lies 1000 m along the beam from where it starts.
    if (line) {
        line->setPosition(0, transform().position());
        line->setPosition(1, transform().position() + transform().forward() * kFarDistance);
    }
}

void laserPlayer::refractionBeam() {
    const Transform* view = mainCameraTransform.get();
    if (!view) return;
    // At least one segment is cast even if the limit was set to zero or below.
    reflactionLimit = std::max(reflactionLimit, 1);
    const int limit = reflactionLimit;
    rayOrigin = view->position();
    rayDirection = view->forward().normalized();
    engine::LineRenderer* line = lRenderer.get();
    // Point 0 is the beam's start and point i + 1 the hit of segment i; the line holds one point
    // past the last segment so that every hit has its place.
    nPoints = limit + 1;
    if (line) {
        line->useWorldSpace = true;
        line->setPositionCount(nPoints);
        // Points not reached yet collapse onto the start, so no stale position from the last frame
        // is drawn.
        for (int i = 0; i < nPoints; ++i) line->setPosition(i, transform().position());
    }
    for (int i = 0; i < limit; ++i) {
        const bool found =
            engine::Physics::raycast(rayOrigin, rayDirection, hit, kUnlimited, layer.value);
        if (!found) {
            if (i == 0) {
                laserDistance = kFarDistance;
                transform().setRotation(view->rotation());
                hideHitEffects();
                if (line) {
                    line->setPositionCount(2);
                    line->setPosition(0, transform().position());
                    line->setPosition(
                        1, transform().position() + transform().forward() * kFarDistance);
                }
                return;
            }
            // A later segment that finds nothing leaves the rest of the line on its last hit.
            if (line)
                for (int p = i + 1; p < nPoints; ++p) line->setPosition(p, line->getPosition(i));
            return;
        }
        // Mirrors the ray at the surface by taking away twice its part along the normal. With
        // direction (0.6, -0.8, 0) and normal (0, 1, 0) the dot product is -0.8, so the result is
        // (0.6, 0.8, 0).
        inDirection = rayDirection - hit.normal * (2 * Vector3::dot(rayDirection, hit.normal));
        rayOrigin = hit.point;
        rayDirection = inDirection.normalized();
        if (line) line->setPosition(i + 1, hit.point);
        laserDistance = hit.distance;
        // Effects, hand-on and damage come only from the last permitted segment, index 10 at a
        // limit of 11; a beam that escapes earlier has returned above.
        if (i > 0 && i + 1 == limit) {
            SceneObject* object = objectOf(hit);
            showHitEffects(hit.point, hit.normal);
            connectIfTarget(object);
            damageTarget(object, hit.point);
        }
    }
    if (line)
        for (int p = limit + 1; p < nPoints; ++p) line->setPosition(p, line->getPosition(limit));
}
