/*
 * Blows up a barrel once, on a hard enough impact, on a direct call or after a delay, with the
 * exploded flag letting only the first of these through. The explosion hides the barrel, deals its
 * damage, spawns particles and optional pieces, and kills the barrel's own damage receiver. A task
 * then waits, fades the piece materials gathered in rendererParts and destroys the barrel. The
 * pieces hang under the barrel, so it has to live until they have faded and takes them along when
 * it goes.
 */
#include "src/items/containers/explosiveBarrel.h"

#include "engine/audio/audioSource.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshRenderer.h"
#include "engine/render/shader.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/items/containers/brokenPieces.h"
#include "src/items/menus/itemNumberText.h"

const engine::MessageTable* explosiveBarrel::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("explodeBarrel", &explosiveBarrel::explodeBarrel)
            .add("waitToExplode", &explosiveBarrel::waitToExplode);
    return &table;
}

void explosiveBarrel::start() {
    if (explosionSound) explosionAudioElement.clip = explosionSound;
    // A body assigned beforehand is kept; the component lookup only fills an empty reference.
    if (!mainRigidbody) mainRigidbody = sceneObject().getComponent<Rigidbody>();
}

void explosiveBarrel::setBarrelRigidbody(Rigidbody* body) {
    mainRigidbody = body;
}

void explosiveBarrel::onCollisionEnter(const engine::Collision& collision) {
    // canExplode holds back collisions only; explodeBarrel and waitToExplode do not look at it.
    if (!canExplode || exploded) return;
    const float relative = collision.relativeVelocity.magnitude();
    if (showDebugPrint) engine::Debug::log(itemNumberText(relative));
    // Either speed is enough and must exceed the limit: with a limit of 5, a relative speed of 6
    // explodes a barrel that the impact has already slowed to 0.5.
    if (relative > minVelocityToExplode ||
        (mainRigidbody && mainRigidbody->velocity().magnitude() > minVelocityToExplode))
        explodeBarrel();
}

// Each call with a delay starts its own timer. The first to run out explodes the barrel, and the
// later ones find it exploded and do nothing.
void explosiveBarrel::waitToExplode() {
    if (explosionDelay > 0)
        startTask(delayedExplosion());
    else
        explodeBarrel();
}

engine::Task explosiveBarrel::delayedExplosion() {
    co_await engine::waitForSeconds(explosionDelay);
    explodeBarrel();
}

void explosiveBarrel::explodeBarrel() {
    if (exploded) return;
    // Marked at once: killing the barrel's own damage receiver below fires its damage callbacks,
    // and one wired to explode the barrel must find it exploded, not blast again.
    exploded = true;
    // Without an owner the barrel answers for its own blast. The owner's transform is dereferenced
    // in the call below, so this must be filled first.
    if (!barrelOwner) barrelOwner = &sceneObject();
    // Hidden before the blast: with its collider on, the barrel would be among the objects its
    // own explosion finds, and a damage callback that explodes it would blast a second time.
    brokenPieces::hideIntact(sceneObject());
    // A kinematic body ignores forces, so neither gravity nor the blast moves the barrel and the
    // pieces placed under it.
    if (mainRigidbody) mainRigidbody->setIsKinematic(true);
    // The shader is looked up once and kept for the pieces below. One already assigned takes
    // precedence over both the custom and the default shader.
    if (fadeBrokenPieces && !transparentShader)
        transparentShader =
            useCustomShader ? customShader.get() : engine::Shader::find(defaultShaderName);
    const Vector3 position = transform().position();
    applyDamage::setExplosion(
        position, damageRadius, userLayerMask, layer, barrelOwner.get(),
        canDamageToExplosiveBarrelOwner, &sceneObject(), killObjectsInRadius, true, false,
        explosionDamage, pushCharacters, applyExplosionForceToVehicles,
        explosionForceToVehiclesMultiplier, explosionForce, explosionForceMode, true,
        &barrelOwner->transform(), ignoreShield, useRemoteEventOnObjectsFound, remoteEventName,
        damageTypeID, damageTargetOverTime, damageOverTimeDelay, damageOverTimeDuration,
        damageOverTimeAmount, damageOverTimeRate, damageOverTimeToDeath, removeDamageOverTimeState,
        damageCanBeBlocked, searchClosestWeakSpot);
    if (explosionParticles)
        engine::instantiate(*explosionParticles, position, transform().rotation(), &transform())
            .setActive(true);
    // Without breakInPieces or a template there are no pieces, and the barrel simply stays hidden
    // until it is removed.
    SceneObject* pieces =
        breakInPieces ? brokenPieces::placeBroken(sceneObject(), brokenBarrel.get()) : nullptr;
    if (pieces) {
        // The sound plays through a source found on the broken object, so it depends on pieces
        // having been placed.
        if (auto* source = pieces->getComponentInChildren<AudioSource>(true)) {
            explosionAudioElement.audioSource = source;
            if (explosionAudioElement.clip)
                Trelvik::Audio::AudioPlayer::PlayOneShot(&explosionAudioElement, pieces, 1);
        }
        for (engine::MeshRenderer* part : brokenPieces::parts(*pieces)) {
            SceneObject& piece = part->sceneObject();
            // Collider first, as for the crate's pieces.
            piece.addComponent<engine::BoxCollider>();
            auto& body = piece.addComponent<Rigidbody>();
            body.addExplosionForce(explosionForceToBarrelPieces, piece.transform().position(),
                                   explosionRadiusToBarrelPieces, 1, forceModeToBarrelPieces);
            if (fadeBrokenPieces)
                brokenPieces::makeFadable(*part, transparentShader.get(), rendererParts);
        }
    }
    // The receiver may already be dead when its death is what set off the explosion; the check
    // avoids killing it twice.
    if (!applyDamage::checkIfDead(&sceneObject())) applyDamage::killCharacter(&sceneObject());
    removal = startTask(removeTask());
    QRN_Utils::checkDropObject(&sceneObject());
}

// Counts timeToRemove down first, then either fades and destroys or, without fading, finishes in a
// single step.
engine::Task explosiveBarrel::removeTask() {
    while (true) {
        co_await engine::waitForFixedUpdate();
        if (timeToRemove > 0) {
            timeToRemove -= engine::Time::deltaTime();
            continue;
        }
        if (fadeBrokenPieces) {
            // Dividing by 5 makes an alpha of 1 last about five seconds. With no materials listed
            // the fade reports done at once, and the barrel goes as soon as the wait is over.
            if (brokenPieces::fade(rendererParts, engine::Time::deltaTime() / 5,
                                   colorPropertyName)) {
                SceneObject::destroy(sceneObject());
                co_return;
            }
            continue;
        }
        // This setting matters only without fading; a finished fade destroys the barrel
        // regardless. When it is off, the hidden barrel and its pieces stay in the scene.
        if (removeBrokenPiecesEnabled) SceneObject::destroy(sceneObject());
        co_return;
    }
}
