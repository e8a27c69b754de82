/*
 * Lets a held beam take on the tint of a caught laser device and pass that beam to a target.
 * takeDeviceBeam stores the device, hit point and tint source; connectIfTarget filters what the
 * beam hits and calls connectLasers, which swaps this beam for the device's connector, aimed at
 * the target. A completed hand-over clears the stored device, so takeDeviceBeam must run again
 * before the next one.
 */
#include "src/devices/heldLaserBeam.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "src/devices/props/laserConnector.h"
#include "src/devices/props/laserReceiver.h"
#include "src/devices/props/refractionCube.h"

void heldLaserBeam::takeDeviceBeam(laserDevice::laserType type, SceneObject* device,
                                   Vector3 position) {
    currentLaser = device;
    laserHitPosition = position;
    if (!currentLaserRenderer && device)
        currentLaserRenderer = device->getComponent<engine::Renderer>();
    setColor();
    lasertype = type;
    if (lasertype == laserDevice::laserType::simple)
        if (engine::LineRenderer* line = lRenderer.get()) {
            // Two points make a straight line: the start is fixed here and the far end is left to
            // the derived beam.
            line->setPositionCount(2);
            line->setPosition(0, Vector3::zero());
        }
}

void heldLaserBeam::setColor() {
    engine::Renderer* from = currentLaserRenderer.get();
    engine::Renderer* to = mainRenderer.get();
    if (!from || !to || !from->material() || !to->material()) return;
    if (from->material()->hasProperty("_TintColor"))
        to->material()->setColor("_TintColor", from->material()->getColor("_TintColor"));
}

void heldLaserBeam::hideHitEffects() {
    if (SceneObject* s = hitSparks.get()) s->setActive(false);
    if (SceneObject* s = hitSmoke.get()) s->setActive(false);
}

void heldLaserBeam::showHitEffects(Vector3 smokePosition, Vector3 normal) {
    if (SceneObject* s = hitSparks.get()) {
        s->setActive(true);
        // The sparks face along the surface normal; the beam's own up direction settles the roll
        // around it.
        s->transform().setRotation(Quaternion::lookRotation(normal, transform().up()));
    }
    if (SceneObject* s = hitSmoke.get()) {
        s->setActive(true);
        s->transform().setPosition(smokePosition);
        s->transform().setRotation(Quaternion::identity());
    }
}

void heldLaserBeam::connectIfTarget(SceneObject* object) {
    if (object && (object->getComponent<laserReceiver>() || object->getComponent<refractionCube>()))
        connectLasers(object);
}

void heldLaserBeam::connectLasers(SceneObject* hitObject) {
    if (!hitObject) return;
    Material* beam = mainRenderer && mainRenderer->material() ? mainRenderer->material() : nullptr;
    // Without a material on this beam, a receiver is asked to match transparent black.
    const engine::Color tint = beam ? beam->getColor("_TintColor") : engine::Color{0, 0, 0, 0};
    auto* receiver = hitObject->getComponent<laserReceiver>();
    auto* cube = hitObject->getComponent<refractionCube>();
    // A receiver refuses a tint that does not match; an object without a receiver must be a cube
    // that is not refracting yet.
    if (receiver) {
        if (!receiver->colorMatches(tint)) return;
        receiver->laserConnected(tint);
    } else if (!cube || cube->isRefracting()) {
        return;
    }
    // Without a caught device beam there is nothing to hand on.
    SceneObject* device = currentLaser.get();
    laserDevice* deviceLaser = device ? device->getComponent<laserDevice>() : nullptr;
    SceneObject* connectorObject = deviceLaser ? deviceLaser->laserConnector.get() : nullptr;
    if (!connectorObject) return;
    sceneObject().setActive(false);
    connectorObject->setActive(true);
    connectorObject->transform().setPosition(laserHitPosition);
    // Needs the position set just before, since the aim runs from there to the target. The cube's
    // device copies this rotation further down.
    connectorObject->transform().lookAt(hitObject->transform().position());
    auto* connector = connectorObject->getComponent<laserConnector>();
    if (cube) {
        // Reached by an object that is both cube and receiver: a refracting cube without a
        // receiver has already returned above.
        if (cube->isRefracting()) {
            connectorObject->setActive(false);
            cube->setRefractingLaserState(false);
            return;
        }
        if (connector) connector->setCubeRefractionLaser(hitObject);
        if (SceneObject* cubeDevice = cube->cubeLaserDeviceGameObject.get())
            cubeDevice->transform().setRotation(connectorObject->transform().rotation());
        cube->setRefractingLaserState(true);
    }
    device->sendMessage("assignLaser", {}, engine::SendMessageOptions::RequireReceiver);
    if (connector) {
        connector->setCurrentLaser(device);
        connector->setColor();
    }
    // With no device stored, a further call stops at the connector check until another beam is
    // caught.
    currentLaser = nullptr;
}
