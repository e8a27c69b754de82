/*
 * Breaks an object once: hides its intact shape, optionally sets off an explosion, throws out
 * physical pieces and later fades or removes what is left. A hard collision, `waitToBreak` or an
 * engine message leads to `activateBreakObject`, which does all of this in one call and then
 * starts `removalCoroutine` for the delayed part. The two share `piecesList`, `rendererParts`,
 * `fadeInProcess` and the countdown. The `broken` flag blocks further breaks until
 * `fixBrokenObject` clears it.
 */
#include "src/combat/damage/simpleBreakObject.h"

#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/containers/brokenPieces.h"

// The table is built once and starts from the base class's entries, so inherited messages still
// resolve. Senders use these strings, so renaming a method must not change its entry.
const engine::MessageTable* simpleBreakObject::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activateBreakObject", &simpleBreakObject::activateBreakObject)
            .add("waitToBreak", &simpleBreakObject::waitToBreak)
            .add("fixBrokenObject", &simpleBreakObject::fixBrokenObject);
    return &table;
}

// A body assigned beforehand is kept. The separate source and clip fields override the audio
// element only when they are set, so one configured directly on the element survives.
void simpleBreakObject::start() {
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
    if (mainAudioSource) explosionAudioElement.audioSource = mainAudioSource;
    if (explosionSound) explosionAudioElement.clip = explosionSound;
}

void simpleBreakObject::onCollisionEnter(const engine::Collision&) {
    if (!canBreakWithCollisionsEnabled || canBreakStatePaused || broken) return;
    // The second lookup covers a body that was missing when `start` ran. Without any body there is
    // no speed to compare, and the collision breaks nothing.
    Rigidbody* body = mainRigidbody ? mainRigidbody.get() : sceneObject().getComponent<Rigidbody>();
    if (body && body->velocity().magnitude() > minVelocityToBreak) activateBreakObject();
}

void simpleBreakObject::waitToBreak() {
    if (explosionDelay > 0) {
        // Calling again restarts the countdown: with a delay of 3, a second call after 2 seconds
        // breaks the object at 5 seconds, not 3. A zero or negative delay breaks it at once.
        stopTask(delayTask);
        delayTask = startTask(delayCoroutine());
    } else {
        activateBreakObject();
    }
}

engine::Task simpleBreakObject::delayCoroutine() {
    co_await engine::waitForSeconds(explosionDelay);
    // The guards are evaluated after the wait, so an object that was broken or switched off in the
    // meantime is left alone.
    activateBreakObject();
}

void simpleBreakObject::activateBreakObject() {
    if (!breakObjectEnabled || broken) return;
    SceneObject& self = sceneObject();
    Transform& t = transform();
    // Without an assigned owner the object is credited with its own explosion, and the field keeps
    // that value afterwards.
    if (!objectOwner) objectOwner = &self;
    // 2. The intact shape goes.
    if (disableMainObject) {
        // Hiding only collider and mesh leaves this object active; the alternative switches off a
        // separately assigned object instead.
        if (disableMainObjectMesh) {
            if (auto* c = self.getComponent<Collider>()) c->setEnabled(false);
            if (auto* m = self.getComponent<engine::MeshRenderer>()) m->setEnabled(false);
        } else if (SceneObject* intact = mainObjectToDisable.get()) {
            intact->setActive(false);
        }
    }
    // Holds the body still once the object is broken; `fixBrokenObject` puts the configured state
    // back.
    if (!objectIsKinematic)
        if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(true);
    // Must come before the pieces are made, because `makeFadable` receives this shader for each of
    // them.
    if (fadePiecesEnabled && !transparentShader)
        transparentShader = engine::Shader::find(defaultShaderName);
    // 5. The explosion around.
    if (useExplosionAroundEnabled) {
        SceneObject* owner = objectOwner.get();
        applyDamage::setExplosion(
            t.position(), damageRadius, userLayerMask, layer, owner, canDamageToObjectOwner, &self,
            killObjectsInRadius, true, false, explosionDamage, pushCharacters,
            applyExplosionForceToVehicles, explosionForceToVehiclesMultiplier, explosionForce,
            explosionForceMode, true, owner ? &owner->transform() : &t, ignoreShield,
            useRemoteEventOnObjectsFound, remoteEventName, damageTypeID, damageTargetOverTime,
            damageOverTimeDelay, damageOverTimeDuration, damageOverTimeAmount, damageOverTimeRate,
            damageOverTimeToDeath, removeDamageOverTimeState, damageCanBeBlocked,
            searchClosestWeakSpot);
    }
    if (SceneObject* particles = explosionParticles.get())
        engine::instantiate(*particles, t.position(), t.rotation(), &t);
    if (explosionAudioElement.clip)
        Trelvik::Audio::AudioPlayer::PlayOneShot(&explosionAudioElement, &self, 1);
    // 7. The pieces, each thrown upward away from its own position.
    piecesList.clear();
    if (breakInPieces)
        if (SceneObject* prepared = brokenObjectPiecesParent.get()) {
            SceneObject* root = prepared;
            // Spawning copies the prepared pieces and leaves the originals untouched for another
            // break; otherwise the prepared object itself is activated and thrown apart.
            if (spawnBrokenObjectPiecesEnabled) {
                root = &engine::instantiate(*prepared, t.position(), t.rotation());
                if (!root->activeSelf()) root->setActive(true);
            } else {
                root->setActive(true);
            }
            // Detached pieces outlive the object when it is destroyed; pieces parented to it are
            // destroyed along with it.
            root->transform().setParent(removePiecesParent ? nullptr : &t, true);
            for (engine::MeshRenderer* mesh :
                 root->getComponentsInChildren<engine::MeshRenderer>()) {
                SceneObject& piece = mesh->sceneObject();
                // A collider and a body are added only where missing, so pieces prepared with
                // their own shape or mass keep them.
                if (!piece.getComponent<Collider>()) piece.addComponent<engine::BoxCollider>();
                Rigidbody* body = piece.getComponent<Rigidbody>();
                if (!body) body = &piece.addComponent<Rigidbody>();
                body->addExplosionForce(explosionForceToPieces, piece.transform().position(),
                                        explosionRadiusToPieces, 1, forceModeToPieces);
                if (fadePiecesEnabled)
                    brokenPieces::makeFadable(*mesh, transparentShader.get(), rendererParts);
                piecesList.emplace_back(&piece);
            }
        }
    // The dead check matters when the object's own death started the break: it is then not killed
    // a second time.
    if (applyDamage::objectCanBeDamaged(&self) && !applyDamage::checkIfDead(&self))
        applyDamage::killCharacter(&self);
    if (useEventOnObjectBroken) eventOnObjectBroken.invoke();
    broken = true;
    // Both values must be set before the task starts, since `removalCoroutine` loops only while
    // `fadeInProcess` is true and counts down from this time.
    fadeInProcess = true;
    currentTimeToRemovePieces = timeToRemovePieces;
    // The removal runs whenever something is to be removed: a fade, or the object or its pieces
    // going after the wait (without a fade they would otherwise never go).
    if (fadePiecesEnabled || destroyObjectAfterFade || destroyFadedPieces) {
        stopTask(removalTask);
        removalTask = startTask(removalCoroutine());
    }
    QRN_Utils::checkDropObject(&self);
}

engine::Task simpleBreakObject::removalCoroutine() {
    while (fadeInProcess) {
        // Waiting comes before any work, so the first countdown or fade step follows a fixed
        // update.
        co_await engine::waitForFixedUpdate();
        const float dt = engine::Time::deltaTime();
        // With 0.05 seconds to wait and steps of 0.02, the time left goes 0.03, 0.01, -0.01, and
        // the fourth step is the first to fade.
        if (currentTimeToRemovePieces > 0) {
            currentTimeToRemovePieces -= dt;
            continue;
        }
        // The setting divides the step, so a larger value fades more slowly: at a step of 0.02, a
        // value of 2 passes on 0.01. Zero or less counts as 1, which also avoids dividing by zero.
        const float speed = fadePiecesSpeed > 0 ? fadePiecesSpeed : 1;
        if (!brokenPieces::fade(rendererParts, dt / speed, "_Color")) continue;
        fadeInProcess = false;
        if (destroyFadedPieces)
            for (const Ref<SceneObject>& piece : piecesList)
                if (SceneObject* p = piece.get()) SceneObject::destroy(*p);
        // Destroying the owner of this task comes last, after the pieces have been handled.
        if (destroyObjectAfterFade) SceneObject::destroy(sceneObject());
        co_return;
    }
}

// Brings back the intact shape through the same choice of mesh or separate object that hid it.
// Clearing `broken` at the end is what lets `activateBreakObject` run again.
void simpleBreakObject::fixBrokenObject() {
    SceneObject& self = sceneObject();
    if (disableMainObjectMesh) {
        if (auto* c = self.getComponent<Collider>()) c->setEnabled(true);
        if (auto* m = self.getComponent<engine::MeshRenderer>()) m->setEnabled(true);
    } else if (SceneObject* intact = mainObjectToDisable.get()) {
        intact->setActive(true);
    }
    if (Rigidbody* body = mainRigidbody.get()) body->setIsKinematic(objectIsKinematic);
    broken = false;
}
