/*
 * Runs a laser beam that follows the aim and damages what it meets. Each update chooses a ray,
 * from a custom ray handed over for that frame, else the vehicle camera, else the weapon itself,
 * then turns the weapon to the hit and draws the line between them. Switching on restarts the
 * damage clock and looks up the driver, who is then passed along with each hit. A custom ray lasts
 * for one update, so it has to be supplied again before each one.
 */
#include "src/vehicles/weapons/vehicleLaser.h"

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lineRenderer.h"
#include "src/combat/damage/applyDamage.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"

void vehicleLaser::start() {
    changeLaserState(false);
}

void vehicleLaser::setEffectsActive(bool state) {
    // Either effect may be unset, and one already in the wanted state is not switched again.
    for (SceneObject* effect : {hitSparks.get(), hitParticles.get()})
        if (effect && effect->activeSelf() != state) effect->setActive(state);
}

void vehicleLaser::changeLaserState(bool state) {
    if (engine::LineRenderer* line = lRenderer.get()) line->setEnabled(state);
    laserActive = state;
    if (!state) {
        setEffectsActive(false);
        return;
    }
    startTask(laserAnimation());
    // The first hit of a beam lands at once.
    lastTimeDamageActive = 0;
    // The driver is looked up once per switch-on, so a change of driver during a beam shows at the
    // next one.
    if (vehicleHUDManager* hub = vehicleHUD.get()) currentDriver = hub->getCurrentDriver();
}

void vehicleLaser::updateCustomRayPosition(Vector3 newPosition, Vector3 newDirection) {
    customRayPosition = newPosition;
    customRayDirection = newDirection;
    usingCustomRayPosition = true;
}

void vehicleLaser::update() {
    if (!laserActive) return;
    // Read again each frame, so a switch between camera states moves the aim with it.
    if (vehicleCameraController* camera = vehicleCameraManager.get())
        mainCameraTransform = camera->getCurrentCameraTransform();
    Vector3 origin = transform().position(), direction = transform().forward();
    if (usingCustomRayPosition) {
        // The ray starts 0.2 behind the given point, so a surface lying right at that point is
        // still ahead of the ray and can be hit.
        origin = customRayPosition - customRayDirection * 0.2f;
        direction = customRayDirection;
    } else if (const Transform* camera = mainCameraTransform.get()) {
        origin = camera->position();
        direction = camera->forward();
    }
    Transform& beam = transform();
    if (engine::Physics::raycast(origin, direction, hit, engine::Physics::infinity, layer.value) &&
        hit.collider) {
        // The ray may start at the camera while the line starts at the weapon, so the weapon is
        // turned to the point that was hit rather than along the ray.
        beam.lookAt(hit.point);
        const float now = Time::time();
        // laserDamageRate is a pause in seconds, not a frequency: 0.5 allows at most two hits a
        // second, or 0.6 damage a second at 0.3 each.
        if (now > lastTimeDamageActive + laserDamageRate) {
            applyDamage::checkHealth(&sceneObject(), &hit.collider->sceneObject(), laserDamage,
                                     -beam.forward(), hit.point - hit.normal * 0.25f,
                                     currentDriver.get(), true, true, ignoreShield, false,
                                     damageCanBeBlocked, false, -1, damageTypeID);
            lastTimeDamageActive = now;
        }
        // Measured from the start of the ray, which need not be the weapon.
        laserDistance = hit.distance;
        setEffectsActive(true);
        // The particles sit 2% of the way back toward the weapon, 0.2 off the surface at a
        // distance of 10, so they are not buried in it.
        if (SceneObject* particles = hitParticles.get())
            particles->transform().setPositionAndRotation(
                hit.point + (beam.position() - hit.point) * 0.02f, Quaternion::identity());
        if (SceneObject* sparks = hitSparks.get())
            sparks->transform().setRotation(Quaternion::lookRotation(hit.normal, beam.up()));
        laserPosition = hit.point;
    } else {
        setEffectsActive(false);
        // With nothing hit the beam is drawn 1000 units along the aim.
        laserDistance = 1000;
        beam.setRotation(Quaternion::lookRotation(direction, Vector3::up()));
        laserPosition = beam.position() + beam.forward() * 1000;
    }
    // Dropping the custom ray here returns the aim to the camera as soon as nobody supplies a new
    // one.
    usingCustomRayPosition = false;
    if (engine::LineRenderer* line = lRenderer.get()) {
        line->setPositionCount(2);
        line->setPosition(0, beam.position());
        line->setPosition(1, laserPosition);
    }
    animateLaser();
}
