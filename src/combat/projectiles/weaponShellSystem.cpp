/*
 * Launches a shell and prepares its drop sound. setShellValues drives the rest: it sets the body
 * moving, turns off contact with the character, then stores the sound and has
 * InitializeAudioElements connect it to the shell's own audio source. A component that is absent
 * only skips its own step.
 */
#include "src/combat/projectiles/weaponShellSystem.h"

#include "engine/audio/audioSource.h"
#include "engine/core/sceneObject.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "src/core/audio/AudioElementHolder.h"

// A failed lookup is not remembered, so the next call searches again.
Rigidbody* weaponShellSystem::body() {
    if (!mainRigidbody) mainRigidbody = getComponent<Rigidbody>();
    return mainRigidbody.get();
}

Collider* weaponShellSystem::collider() {
    if (!mainCollider) mainCollider = getComponent<Collider>();
    return mainCollider.get();
}

void weaponShellSystem::setShellValues(Vector3 force, Collider* characterCollider,
                                       const Trelvik::Audio::AudioElement& dropSound) {
    if (Rigidbody* b = body()) {
        // Leftover velocity would otherwise add to the new launch.
        b->setVelocity(Vector3::zero());
        b->addForce(force, engine::ForceMode::Force);
        if (addRandomRotationToShells) {
            auto pick = [this](Vector2 range) {
                // A draw of 10 with a multiplier of 3 gives a torque of 30 on that axis.
                return engine::Random::range(range.x, range.y) * randomRotationMultiplier;
            };
            b->addTorque(Vector3(pick(randomRotationXRange), pick(randomRotationYRange),
                                 pick(randomRotationZRange)));
        }
    }
    setExtraColliderToIgnore(characterCollider);
    if (!dropSound.clip) return;
    if (!audioElementHolder)
        audioElementHolder = getComponent<Trelvik::Audio::AudioElementHolder>();
    if (Trelvik::Audio::AudioElementHolder* holder = audioElementHolder.get()) {
        holder->audioElement = dropSound;
        // The copied element replaces the one that had its source assigned, so without this reset
        // the next call would return early.
        InitializeAudioElementsAssigned = false;
        InitializeAudioElements();
    }
}

void weaponShellSystem::setExtraColliderToIgnore(Collider* other) {
    Collider* own = collider();
    if (own && other && own != other) engine::Physics::ignoreCollision(*own, *other);
}

void weaponShellSystem::InitializeAudioElements() {
    if (InitializeAudioElementsAssigned) return;
    // Set before the lookup, so later calls do not repeat a failed search.
    InitializeAudioElementsAssigned = true;
    if (!audioElementHolder)
        audioElementHolder = getComponent<Trelvik::Audio::AudioElementHolder>();
    Trelvik::Audio::AudioElementHolder* holder = audioElementHolder.get();
    if (!holder) return;
    if (AudioSource* source = mainAudioSource.get()) {
        holder->audioElement.audioSource = source;
        holder->audioElement.audioSourceAssigned = true;
    }
}
