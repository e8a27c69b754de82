/*
 * Casts the beam every frame and moves between a free and a connected state. While free, the ray
 * is unlimited, and a player in it raises the force field and has his distance recorded in
 * hitDistance. assignLaser then shortens the ray to that distance, so a hit other than the catcher
 * near the catch point means the beam was interrupted and ends the connection. The members
 * assigned, forceFieldEnabled, rayDistance and hitDistance carry this state from frame to frame.
 */
#include "src/devices/props/laserDevice.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/lineRenderer.h"
#include "src/combat/damage/applyDamage.h"
#include "src/devices/props/laserConnector.h"

namespace {
constexpr float kUnlimited = std::numeric_limits<float>::infinity();
// How far before the catch point the catcher's own body may stand in the beam, metres.
constexpr float kCatcherStep = 0.75f;
}  // namespace

void laserDevice::start() {
    rayDistance = kUnlimited;
    startTask(laserAnimation());
}

void laserDevice::disableLaser() {
    laserEnabled = false;
    if (engine::LineRenderer* line = lRenderer.get()) line->setEnabled(false);
}

// Relies on the hitDistance that update recorded while the force field was up. With a catch at 4
// the ray becomes 3.95 long; a catch nearer than 0.05 is held at 0 so that the length cannot turn
// negative.
void laserDevice::assignLaser() {
    assigned = true;
    // The shortened beam stops just short of the catch point: the surface it rests on there
    // (the catching player) is not something that came in between.
    rayDistance = std::max(0.0f, hitDistance - 0.05f);
    if (enablePlayerShield) shieldDeactivate();
}

void laserDevice::switchOffForceField() {
    forceFieldEnabled = false;
    if (enablePlayerShield) shieldDeactivate();
}

void laserDevice::endConnection() {
    // The member laserConnector hides the class of the same name here, so the class needs the
    // leading "::". The connector answers by calling setAssignLaserState(false) on its current
    // device, and that is how assigned is cleared when a connection ends.
    if (SceneObject* connector = laserConnector.get())
        if (auto* c = connector->getComponent<::laserConnector>()) c->disableRefractionState();
}

void laserDevice::update() {
    // No ray is cast while the laser is off, so the hit state stays as the last active frame left
    // it.
    if (!laserEnabled) return;
    engine::LineRenderer* line = lRenderer.get();
    const Vector3 origin = transform().position();
    const Vector3 forward = transform().forward();
    if (line) {
        line->useWorldSpace = true;
        if (line->positionCount() != 2) line->setPositionCount(2);
        line->setPosition(0, origin);
    }
    if (engine::Physics::raycast(origin, forward, hit, rayDistance, layer.value)) {
        hittingSurface = true;
        laserDistance = hit.distance;
        hitPointPosition = hit.point;
        SceneObject* object = hit.collider ? &hit.collider->sceneObject() : nullptr;
        // Compared with the last object so that the contact callbacks do not fire every frame
        // while the beam rests on one thing.
        if (object != lastObjectDetected.get()) {
            lastObjectDetected = object;
            if (sendMessageOnContact && contantFunctions.persistentListenerCount() > 0)
                contantFunctions.invoke();
            playerDetected = hit.transform && hit.transform->compareTag("Player");
        }
        if (!currentPlayer && playerDetected && hit.transform) {
            currentPlayer = &hit.transform->sceneObject();
            findShield(*currentPlayer);
        }
        // The catcher still standing at the catch point is not something that came in
        // between: the beam ends on him there, and a step of his back toward the device keeps
        // the connection. Anything else, or the catcher walked into the beam, ends it.
        const bool catcherAtCatchPoint = assigned && currentPlayer && hit.transform &&
                                         &hit.transform->sceneObject() == currentPlayer.get() &&
                                         hit.distance > hitDistance - kCatcherStep;
        // With hitDistance 4, the catcher hit at 3.5 keeps the connection, but at 3.2 he is past
        // the 0.75 margin and ends it. The ray must become unlimited again, or the free beam would
        // stay cut at the old catch point.
        if (assigned && !catcherAtCatchPoint) {
            switchOffForceField();
            rayDistance = kUnlimited;
            endConnection();
        } else if (!assigned) {
            // Only a solid collider raises the field; triggers on the player do not.
            // forceFieldEnabled limits shieldSetLaser to one call per catch.
            if (playerDetected && hit.collider && !hit.collider->isTrigger() &&
                !forceFieldEnabled) {
                shieldSetLaser();
                forceFieldEnabled = true;
            }
            if (forceFieldEnabled) {
                // Refreshed each frame while the field is up, so assignLaser works with the
                // distance of the latest catch.
                hitDistance = hit.distance;
                if (enablePlayerShield) shieldActivate(hit.point);
                // The beam has passed from the player straight to another object, so the field
                // goes down in the same frame.
                if (!playerDetected) switchOffForceField();
            }
        }
        SceneObject* target = hit.transform ? &hit.transform->sceneObject() : object;
        // Evaluated anew for each hit, so a changed setting takes effect on the next frame.
        // canDamageEverything overrides the three kinds of target.
        damageCurrentSurface = (canDamagePlayer && playerDetected) ||
                               (canDamageCharacters && applyDamage::isCharacter(object)) ||
                               (canDamageVehicles && applyDamage::isVehicle(object)) ||
                               canDamageEverything;
        // This runs on every frame with a hit, and damageAmount is passed as it is, not scaled by
        // frame time. The direction given is -forward, from the surface back toward the device.
        if (damageCurrentSurface && target) {
            if (canKillWithOneHit)
                applyDamage::killCharacter(&sceneObject(), target, -forward, hit.point,
                                           &sceneObject(), false);
            else
                applyDamage::checkHealth(&sceneObject(), target, damageAmount, -forward, hit.point,
                                         &sceneObject(), true, true, ignoreShield, false,
                                         damageCanBeBlocked, false, -1, damageTypeID);
        }
        if (line) line->setPosition(1, hitPointPosition);
    } else {
        hittingSurface = false;
        playerDetected = false;
        // A miss is the normal case while connected, because the shortened ray ends just before
        // the catcher. The line then keeps its last end point, and the field stays up.
        if (!assigned) {
            // The beam is free and the player has left it, with nothing else in its way.
            if (forceFieldEnabled) {
                switchOffForceField();
                rayDistance = kUnlimited;
            }
            laserDistance = 1000;
            if (line) line->setPosition(1, origin + forward * 1000);
        }
    }
    animateLaser();
}

void laserDevice::onDisable() {
    // Only a connected device has a connector to take down.
    if (!assigned) return;
    forceFieldEnabled = false;
    if (currentPlayer) {
        if (enablePlayerShield) shieldDeactivate();
        // Restored so that the beam has its full reach when the device is enabled again.
        rayDistance = kUnlimited;
        endConnection();
    }
}

const engine::MessageTable* laserDevice::messageTable() const {
    // Messages arrive by these strings, "assignLaser" from the connecting beam among them, so a
    // renamed method must keep its string.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("assignLaser", &laserDevice::assignLaser)
            .add("setAssignLaserState", &laserDevice::setAssignLaserState)
            .add("disableLaser", &laserDevice::disableLaser);
    return &table;
}
