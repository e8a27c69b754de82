/*
 * Casts the connected beam every frame and decides whether the connection holds. A receiver or
 * refraction cube in the way keeps it and sets the drawn length, a miss draws a long beam, and any
 * other hit ends it through disableRefractionState. That method also releases the cube, the device
 * and the receiver, so the references set for one connection do not carry over as a live link.
 */
#include "src/devices/props/laserConnector.h"

#include <limits>

#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lineRenderer.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "src/devices/props/laserDevice.h"
#include "src/devices/props/laserReceiver.h"
#include "src/devices/props/refractionCube.h"

void laserConnector::start() {
    startTask(laserAnimation());
}

void laserConnector::setColor() {
    SceneObject* device = currentLaser.get();
    // The colour is copied only when both renderers have a material; otherwise the beam keeps its
    // own.
    if (!device || !mainRenderer) return;
    auto* deviceRenderer = device->getComponent<engine::Renderer>();
    Material* from = deviceRenderer ? deviceRenderer->material() : nullptr;
    Material* to = mainRenderer->material();
    if (from && to) to->setColor("_TintColor", from->getColor("_TintColor"));
}

void laserConnector::update() {
    const bool found =
        engine::Physics::raycast(transform().position(), transform().forward(), hit,
                                 std::numeric_limits<float>::infinity(), layer.value);
    if (!found) {
        // A miss does not end the connection; the beam is just drawn 1000 units long.
        laserDistance = 1000;
    } else {
        SceneObject* object = hit.collider ? &hit.collider->sceneObject() : nullptr;
        if (object &&
            (object->getComponent<laserReceiver>() || object->getComponent<refractionCube>())) {
            // Runs once per connection, since laser2 stays set afterwards. The cube's first child
            // serves as its outgoing beam: it is switched on and tinted with the cube's own
            // "_Color". A cube without children gets no outgoing beam.
            if (!laser2 && cubeRefractionLaser) {
                Transform& cube = cubeRefractionLaser->transform();
                if (cube.childCount() > 0) {
                    laser2 = &cube.getChild(0)->sceneObject();
                    if (!laser2->activeSelf()) laser2->setActive(true);
                    auto* beamRenderer = laser2->getComponent<engine::Renderer>();
                    auto* cubeRenderer = cubeRefractionLaser->getComponent<engine::Renderer>();
                    if (beamRenderer && cubeRenderer && beamRenderer->material() &&
                        cubeRenderer->material())
                        beamRenderer->material()->setColor(
                            "_TintColor", cubeRenderer->material()->getColor("_Color"));
                }
            }
            laserDistance = hit.distance;
            // The first target hit is kept until the connection ends, and it is the one told about
            // the disconnection.
            if (!receiver) receiver = object;
        } else {
            disableRefractionState();
            // The connection is down and this object inactive, so nothing is left to draw.
            return;
        }
    }
    if (engine::LineRenderer* line = lRenderer.get()) {
        // Local coordinates let the line follow this object's transform: its start is the origin
        // and its end lies along local forward.
        line->useWorldSpace = false;
        if (line->positionCount() != 2) line->setPositionCount(2);
        line->setPosition(0, Vector3::zero());
        line->setPosition(1, Vector3::forward() * laserDistance);
    }
    animateLaser();
}

void laserConnector::disableRefractionState() {
    if (laser2 && laser2->activeSelf()) {
        laser2->setActive(false);
        // The cube must be told before its reference is cleared below.
        if (cubeRefractionLaser)
            if (auto* cube = cubeRefractionLaser->getComponent<refractionCube>())
                cube->setRefractingLaserState(false);
        cubeRefractionLaser = nullptr;
        laser2 = nullptr;
    }
    // Clears the device's assigned flag, which lets it catch and connect anew.
    if (currentLaser)
        if (auto* device = currentLaser->getComponent<laserDevice>())
            device->setAssignLaserState(false);
    // Deactivating this object does not leave the method, so the receiver is still told below.
    if (sceneObject().activeSelf()) sceneObject().setActive(false);
    // The target may be a refraction cube without a laserReceiver, which is then simply forgotten.
    // Clearing the reference keeps a second call from reporting the disconnection again.
    if (SceneObject* r = receiver.get()) {
        if (auto* target = r->getComponent<laserReceiver>()) target->laserDisconnected();
        receiver = nullptr;
    }
}
