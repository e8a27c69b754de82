// Shot effects: muzzle particles and light, ejected shells and their clean-up, the shot, dry-fire
// and other sounds with their pool of audio sources, and the noise a shot makes.
#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/light.h"
#include "engine/render/texture.h"
#include "src/ai/noiseMeshSystem.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/projectiles/weaponShellSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/managers/mainManagerLookup.h"
#include "src/core/pooling/QRN_PoolingSystem.h"
#include "src/core/utils/QRN_Utils.h"

using Trelvik::Audio::AudioElement;
using Trelvik::Audio::AudioPlayer;

// ---- muzzle ----

void playerWeaponSystem::createMuzzleFlash() {
    const weaponInfo& w = weaponSettings;
    // The flag is only ever raised here, so the reference is fetched again below and may still
    // turn out null.
    if (!shootParticlesLocated) shootParticlesLocated = w.shootParticles != nullptr;
    SceneObject* particles = shootParticlesLocated ? w.shootParticles.get() : nullptr;
    if (!particles) return;
    for (const Ref<engine::Transform>& port : w.projectilePosition) {
        engine::Transform* muzzle = port.get();
        // An empty slot is skipped, so the remaining muzzles still flash.
        if (!muzzle) continue;
        // The two branches differ in kind: the pool returns a pointer that may be null, while
        // instantiate returns a reference whose address is taken.
        SceneObject* copy =
            projectilesPoolEnabled
                ? QRN_PoolingSystem::Spawn(particles, muzzle->position(), muzzle->rotation(),
                                           maxAmountOfPoolElementsOnWeapon)
                : &engine::instantiate(*particles, muzzle->position(), muzzle->rotation());
        if (!copy) continue;
        // In first person the flash is drawn with the weapons, when the weapon asks for it.
        if (w.setShootParticlesLayerOnFirstPerson && weaponsManager &&
            weaponsManager->isFirstPersonActive())
            weaponsManager->setWeaponPartLayer(*copy);
        // A new flash lives a second; a pooled one goes back by its own pool element.
        if (!projectilesPoolEnabled) destroy(copy, 1.0f);
        // Parenting comes after the copy is placed at the muzzle, so the flash then moves along
        // with the weapon.
        copy->transform().setParent(muzzle);
        // With several muzzles this ends up holding the copy of the last one.
        newMuzzleParticlesClone = copy;
    }
}

void playerWeaponSystem::enableMuzzleFlashLight() {
    if (!weaponSettings.useMuzzleFlash) return;
    // An earlier flash still counting down would otherwise switch the light off in the middle of
    // the new one.
    stopTask(muzzleFlashCoroutine);
    muzzleFlashCoroutine = startTask(enableMuzzleFlashCoroutine());
}

// Lights the muzzle, waits, then puts it out. The light is fetched from the settings again after
// the wait and skipped if it is null by then.
engine::Task playerWeaponSystem::enableMuzzleFlashCoroutine() {
    if (engine::Light* light = weaponSettings.muzzleFlahsLight.get()) light->setEnabled(true);
    const float duration = weaponSettings.muzzleFlahsDuration;
    if (duration > 0) {
        const float end = engine::Time::time() + duration;
        // The wait comes before the test, so the light stays on for at least one frame. With 0.04
        // s and frames of 0.0167 s it goes off on the third frame, at 0.05 s.
        do co_await engine::nextFrame();
        while (engine::Time::time() < end);
    } else {
        co_await engine::nextFrame();
    }
    if (engine::Light* light = weaponSettings.muzzleFlahsLight.get()) light->setEnabled(false);
    co_await engine::nextFrame();
}

// ---- shells ----

void playerWeaponSystem::createShells() {
    // Set before any delay has passed: shootWeapon clears the flag to ask for shells, and the
    // request counts as taken at once, not when the shells appear.
    shellCreated = true;
    if (weaponSettings.useShellDelay)
        createShellsWithDelay();
    else
        createShellsAtOnce();
}

// One ejection can be pending at a time. A call made during the delay replaces the waiting one and
// starts the delay over.
void playerWeaponSystem::createShellsWithDelay() {
    stopTask(shellCoroutine);
    shellCoroutine = startTask(createShellsWithDelayCoroutine());
}

engine::Task playerWeaponSystem::createShellsWithDelayCoroutine() {
    // The view is read once, when the task starts, so changing between first and third person
    // during the wait does not alter the delay.
    const float delay = carryingWeaponInFirstPerson ? weaponSettings.shellDelayFirsPerson
                                                    : weaponSettings.shellDelayThirdPerson;
    if (delay > 0) {
        const float end = engine::Time::time() + delay;
        while (engine::Time::time() < end) co_await engine::nextFrame();
    } else {
        // Even a delay of 0 puts the shells off by one frame.
        co_await engine::nextFrame();
    }
    createShellsAtOnce();
}

void playerWeaponSystem::createShellsAtOnce() {
    const weaponInfo& w = weaponSettings;
    // Ammo is read at the moment of ejection, so with a delay the answer reflects what is left
    // then, not when the shot was fired.
    if (w.checkToCreateShellsIfNoRemainAmmo && !hasAnyAmmo()) return;
    if (!weaponShellLocated) weaponShellLocated = w.shell != nullptr;
    SceneObject* shellTemplate = weaponShellLocated ? w.shell.get() : nullptr;
    if (!shellTemplate) return;
    for (const Ref<engine::Transform>& portRef : w.shellPosition) {
        engine::Transform* port = portRef.get();
        if (!port) continue;
        SceneObject* copy =
            projectilesPoolEnabled
                ? QRN_PoolingSystem::Spawn(shellTemplate, port->position(), port->rotation(),
                                           maxAmountOfPoolElementsOnWeapon)
                : &engine::instantiate(*shellTemplate, port->position(), port->rotation());
        if (!copy) continue;
        newShellClone = copy;
        // Starts from an empty element for each shell, so an empty sound list does not hand over
        // the previous shell's sound.
        newClipToShell = AudioElement{};
        // The pick relies on the integer range leaving out its upper bound: with 3 sounds the
        // index is 0, 1 or 2.
        if (!w.shellDropAudioElements.empty())
            newClipToShell = w.shellDropAudioElements[size_t(
                engine::Random::range(0, int(w.shellDropAudioElements.size())))];
        newWeaponShellSystem = copy->getComponent<weaponShellSystem>();
        if (weaponShellSystem* shell = newWeaponShellSystem.get()) {
            // The push goes along the port's right axis, so turning the port turns the ejection. A
            // force of 200 with a scale factor of 0.5 becomes 100. The character's collider is
            // passed along for the shell to ignore.
            shell->setShellValues(
                port->right() * (w.shellEjectionForce * QRN_Utils::getCurrentScaleTime()),
                playerCollider.get(), newClipToShell);
            // Nor does it hit the colliders the body carries in full-body awareness.
            if (playerWeaponsManager* manager = weaponsManager.get()) {
                if (Collider* weaponCollider = manager->getExtraColliderOnFireWeaponOnFBA())
                    shell->setExtraColliderToIgnore(weaponCollider);
                if (Collider* head = manager->getHeadColliderOnFBA())
                    shell->setExtraColliderToIgnore(head);
            }
        }
        // Shells that are not to be removed are left out of the list, so neither the limit below
        // nor the timed clean-up reaches them.
        if (!w.removeDroppedShellsAfterTime) continue;
        shells.emplace_back(copy);
        // The list is in order of ejection, so the front is the oldest. With a limit of 10, the
        // eleventh shell is appended first and then the first one is removed, which leaves 10.
        if (int(shells.size()) > w.maxAmountOfShellsBeforeRemoveThem) {
            removeShell(shells.front().get());
            shells.erase(shells.begin());
        }
        // The two flags change together; checkDroppedShellsRemoval does nothing until shellsActive
        // is set and lowers both once the list is cleared.
        shellsActive = shellsOnSceneToRemove = true;
    }
}

// The removal has to match the way the copy was made: a pooled shell goes back to the pool, an
// instantiated one is destroyed. Both ends decide by projectilesPoolEnabled, so that flag must not
// change while shells lie around. Null is accepted, as a shell in the list may already be gone.
void playerWeaponSystem::removeShell(SceneObject* shell) {
    if (!shell) return;
    if (projectilesPoolEnabled)
        QRN_PoolingSystem::Despawn(shell);
    else
        destroy(shell);
}

void playerWeaponSystem::checkDroppedShellsRemoval() {
    if (!shellsActive || !weaponSettings.removeDroppedShellsAfterTime) return;
    // Every shot sets the timer back to 0: shells lie until 3 s after the last shot.
    destroyShellsTimer += engine::Time::deltaTime();
    // When the time is up the whole list goes at once, the newest shells together with the oldest.
    if (destroyShellsTimer <= 3) return;
    for (const Ref<SceneObject>& shell : shells) removeShell(shell.get());
    shells.clear();
    destroyShellsTimer = 0;
    shellsActive = shellsOnSceneToRemove = false;
}

// ---- sounds ----

AudioSource* playerWeaponSystem::getAudioSourceFromPool() {
    weaponInfo& w = weaponSettings;
    // Sources are reused only once the list is full. With a limit of 4 the first four calls each
    // create a source, even if an earlier one is idle; the fifth looks for one that is not
    // playing.
    if (int(weaponEffectsSourceList.size()) >= w.maxSoundsPoolAmount) {
        for (const Ref<AudioSource>& source : weaponEffectsSourceList)
            if (source && !source->isPlaying()) return source.get();
        // All busy: the pool grows by one.
        ++w.maxSoundsPoolAmount;
    }
    createNewWeaponEffectSource = true;
    SceneObject* object = nullptr;
    if (SceneObject* prefab = w.weaponEffectSourcePrefab.get()) {
        // The pooled source is placed at the weapon but not parented here, while the instantiated
        // one gets the settings' parent.
        object =
            projectilesPoolEnabled
                ? QRN_PoolingSystem::Spawn(prefab, transform().position(), transform().rotation(),
                                           maxAmountOfPoolElementsOnWeapon)
                : &engine::instantiate(*prefab, transform().position(), Quaternion::identity(),
                                       w.weaponEffectSourceParent.get());
    } else {
        // No template: a bare source beside the weapon.
        object = &SceneObject::create("Weapon Effect Source");
        object->transform().setPosition(transform().position());
        object->transform().setParent(w.weaponEffectSourceParent.get());
    }
    createNewWeaponEffectSource = false;
    newWeaponEffectSource = object;
    // The pool may give nothing; the list then stays as it was and the caller has to cope with a
    // null source.
    if (!object) return nullptr;
    AudioSource* source = object->getComponent<AudioSource>();
    if (!source) {
        source = &object->addComponent<AudioSource>();
        // Keeps the added source silent until a caller starts a sound on it.
        source->playOnAwake = false;
    }
    currentAudioSource = source;
    weaponEffectsSourceList.emplace_back(source);
    return source;
}

void playerWeaponSystem::playWeaponSoundEffect(bool hasAmmo) {
    weaponInfo& w = weaponSettings;
    // With the pool on, a source is chosen for this call; with it off, the one already held is
    // used, and it may be null.
    if (w.useSoundsPool) {
        currentWeaponEffectsSource = getAudioSourceFromPool();
        currentWeaponEffectsSourceLocated = currentWeaponEffectsSource != nullptr;
    }
    AudioSource* source = currentWeaponEffectsSource.get();
    if (!hasAmmo) {
        // The click is spaced like shots, so a held trigger does not rattle, and it counts as
        // one: the next shot waits a fire interval after it.
        const float now = engine::Time::time();
        // shootWeapon comes here for an empty magazine before its own fire-rate test, so the
        // interval has to be tested again. With an interval of 0.2 s and the last shot at 10.0, a
        // click at 10.1 is dropped and one at 10.25 is heard.
        if (!(now > lastShoot + getFireRate())) return;
        lastShoot = now;
        lastDryFire = now;
        ++dryFireCount;
        // The plain clip only fills a gap; a clip already set in the element wins.
        if (outOfAmmo && !outOfAmmoAudioElement.clip) outOfAmmoAudioElement.clip = outOfAmmo;
        if (source) {
            source->setPitch(weaponSpeed);
            outOfAmmoAudioElement.audioSource = source;
            outOfAmmoAudioElement.audioSourceAssigned = true;
        }
        AudioPlayer::PlayOneShot(&outOfAmmoAudioElement, &sceneObject(), 1);
        return;
    }
    if (!shootAudioElementLocated)
        shootAudioElementLocated = w.shootAudioElement.clip || w.shootSoundEffect;
    if (!shootAudioElementLocated) return;
    AudioElement* element = &w.shootAudioElement;
    Ref<AudioClip> clip = w.shootSoundEffect;
    // The silencer's sound takes precedence over the random list, and the random list over the
    // single shot clip.
    if (silencerActive) {
        element = &w.silencerShootAudioElement;
        clip = w.silencerShootEffect;
    } else if (w.useRandomShootSound && !w.randomShootSoundList.empty()) {
        clip = w.randomShootSoundList[size_t(
            engine::Random::range(0, int(w.randomShootSoundList.size())))];
    }
    if (source) {
        source->setClip(clip.get());
        // Written on every use, because a source that is used again keeps the pitch it was last
        // given.
        source->setPitch(weaponSpeed);
        // The element lives in the weapon's settings, so the source and clip written here stay in
        // it after the call.
        element->audioSource = source;
        element->audioSourceAssigned = true;
        element->clip = clip;
    }
    AudioPlayer::Play(element, &sceneObject());
}

void playerWeaponSystem::playSound(AudioElement& clipSound) {
    // A sound asked for while paused is dropped, not kept for later.
    if (playSoundPaused) return;
    // The weapon object's own source is looked up until one is found; the sound plays once
    // either way, through that source when there is one.
    if (!weaponEffectsSourceAssigned) {
        if (!weaponEffectsSource) weaponEffectsSource = getComponent<AudioSource>();
        weaponEffectsSourceAssigned = static_cast<bool>(weaponEffectsSource);
    }
    if (weaponEffectsSourceAssigned) {
        // The element is the caller's own, taken by reference, so it keeps this source after the
        // call.
        clipSound.audioSource = weaponEffectsSource;
        clipSound.audioSourceAssigned = true;
    }
    AudioPlayer::PlayOneShot(&clipSound, &sceneObject(), 1);
}

void playerWeaponSystem::checkWeaponCameraShake() {
    if (playerWeaponsManager* manager = weaponsManager.get())
        manager->checkWeaponCameraShake(usingRightHandDualWeapon);
}

// ---- noise ----

void playerWeaponSystem::checkWeaponShootNoise() {
    const weaponInfo& w = weaponSettings;
    // The silencer suppresses both the signal to listeners and the visible ring.
    if (silencerActive || !w.useNoise) return;
    SceneObject* character = playerControllerGameObject.get();
    // The noise starts at the character, not at the muzzle; a weapon without a character uses its
    // own position.
    const Vector3 position = character ? character->transform().position() : transform().position();
    if (w.useNoiseDetection)
        applyDamage::sendNoiseSignal(w.noiseRadius, position, w.noiseDetectionLayer,
                                     w.noiseDecibels, w.forceNoiseDetection,
                                     w.showNoiseDetectionGizmo, w.noiseID);
    // The ring that shows the shot's noise grows from above the character's feet.
    if (w.useNoiseMesh)
        if (noiseMeshSystem* rings = getNoiseMeshManager())
            rings->addNoiseMesh(w.noiseRadius, position + Vector3::up(), w.noiseExpandSpeed);
}

noiseMeshSystem* playerWeaponSystem::getNoiseMeshManager() {
    // The flag alone is not enough: if the reference has gone null since, the manager is looked up
    // or created again.
    if (noiseMeshManagerFound && noiseMeshManager) return noiseMeshManager.get();
    noiseMeshSystem* manager = findOrCreateMainManager<noiseMeshSystem>(mainNoiseMeshManagerName);
    noiseMeshManager = manager;
    noiseMeshManagerFound = manager != nullptr;
    return manager;
}

void playerWeaponSystem::setWeaponInventorySlotIcon(Texture* newIcon) {
    // Null leaves the current icon in place, so this cannot be used to clear it.
    if (newIcon) weaponSettings.weaponInventorySlotIcon = newIcon;
}
