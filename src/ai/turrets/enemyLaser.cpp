/*
 * Casts a ray forward from the beam's origin in each update, hurts and marks what it meets, then
 * redraws the line to the measured length. The hit branch decides through damageDealt and
 * lastTimeDamage whether damage is due, and the miss branch restarts that wait. Both set
 * laserDistance, which the line drawing after them depends on.
 */
#include "src/ai/turrets/enemyLaser.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "engine/render/lineRenderer.h"
#include "src/combat/damage/applyDamage.h"

using engine::Time;

void enemyLaser::start() {
    startTask(laserAnimation());
    // Chosen once here, so a custom position assigned later has no effect until start runs again.
    origin =
        useCustomLaserPosition && customLaserPosition ? customLaserPosition.get() : &transform();
}

void enemyLaser::update() {
    Transform* from = origin ? origin.get() : &transform();
    engine::RaycastHit hit;
    if (engine::Physics::raycast(from->position(), from->forward(), hit, engine::Physics::infinity,
                                 layer)) {
        const float now = Time::time();
        // Without useDamageRate, damage is dealt on each update with contact. With it, a hit at
        // 10.0 s and a rate of 0.3 allow the next after 10.3 s. While damageDealt is still false,
        // a beam that touches something on its first update hurts at once.
        if (!useDamageRate || !damageDealt || now > lastTimeDamage + damageRate) {
            if (engine::Collider* c = hit.collider.get())
                applyDamage::checkHealth(&sceneObject(), &c->sceneObject(), laserDamage,
                                         -from->forward(), hit.point - hit.normal * 0.25f,
                                         owner.get(), true, true, ignoreShield, false,
                                         damageCanBeBlocked, false, -1, damageTypeID);
            damageDealt = true;
            lastTimeDamage = now;
        }
        laserDistance = hit.distance;
        if (SceneObject* sparks = hitSparks.get()) {
            sparks->setActive(true);
            sparks->transform().setRotation(
                engine::Quaternion::lookRotation(hit.normal, from->up()));
            sparks->transform().setPosition(hit.point);
        }
        if (SceneObject* particles = hitParticles.get()) {
            particles->setActive(true);
            // Two hundredths of the way back to the origin: a hit 10 units away puts the particles
            // 0.2 units in front of it.
            particles->transform().setPosition(hit.point + (from->position() - hit.point) * 0.02f);
            particles->transform().setRotation(engine::Quaternion::identity());
        }
    } else {
        if (SceneObject* sparks = hitSparks.get()) sparks->setActive(false);
        if (SceneObject* particles = hitParticles.get()) particles->setActive(false);
        // Length to draw when nothing is hit; the ray itself has no limit.
        laserDistance = 1000;
        // The first damage comes a full rate after the beam first touches something.
        damageDealt = true;
        lastTimeDamage = Time::time();
    }
    if (engine::LineRenderer* line = lRenderer.get()) {
        line->setPositionCount(2);
        // The far end lies the beam's length along the local forward axis.
        const Vector3 end = Vector3::forward() * laserDistance;
        line->setPosition(0, line->useWorldSpace ? transform().position() : Vector3::zero());
        line->setPosition(1, line->useWorldSpace ? transform().transformPoint(end) : end);
    }
    animateLaser();
}
