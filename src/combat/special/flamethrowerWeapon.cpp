/*
 * Burns a weapon's ammunition as flame fuel, one physics step at a time. setWeaponState is the
 * switch: it applies the visible state through applyState and starts or stops the task that spends
 * ammo and repeats the sound. When the fuel runs out, the task puts out the flame itself but keeps
 * running, with `reloading` set, until the weapon is ready again. The flame then stays off until
 * setWeaponState(true) is called.
 */
#include "src/combat/special/flamethrowerWeapon.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/particleSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/behaviours/motion/setObjectParentSystem.h"

// The clip and source override the audio element only when they are assigned, so values already
// set on the element survive empty references.
void flamethrowerWeapon::start() {
    if (soundEffect) soundEffectAudioElement.clip = soundEffect;
    if (mainAudioSource) soundEffectAudioElement.audioSource = mainAudioSource;
}

// A parent system on the flame without a parent follows the character's managers object.
void flamethrowerWeapon::initializeComponents() {
    if (componentsInitialized) return;
    // Set before the lookups, so they are tried once; a weapon reference that is still empty at
    // the first switch is not looked up again later.
    componentsInitialized = true;
    auto* parentSystem = sceneObject().getComponent<setObjectParentSystem>();
    playerWeaponSystem* weapon = weaponManager.get();
    if (!parentSystem || parentSystem->getParentTransform() || !weapon) return;
    playerWeaponsManager* manager = weapon->weaponsManager.get();
    auto* registry =
        manager ? manager->sceneObject().getComponent<playerComponentsManager>() : nullptr;
    playerController* controller = registry ? registry->getPlayerController() : nullptr;
    if (SceneObject* parent =
            controller ? controller->getPlayerManagersParentGameObject() : nullptr)
        parentSystem->setParentTransform(&parent->transform());
}

void flamethrowerWeapon::applyState(bool state) {
    weaponEnabled = state;
    if (engine::ParticleSystem* particles = mainParticleSystem.get()) {
        if (state)
            particles->play();
        else
            particles->stop();
    }
    if (useEventsOnWeaponStateChange) {
        if (state)
            eventOnWeaponEnabled.invoke();
        else
            eventOnWeaponDisabled.invoke();
    }
    if (!state) Trelvik::Audio::AudioPlayer::Stop(&soundEffectAudioElement, &sceneObject());
}

void flamethrowerWeapon::setWeaponState(bool state) {
    // While the task waits for a reload, requests are dropped rather than queued, and the task is
    // left alone because it is what clears `reloading`.
    if (reloading) {
        weaponEnabled = false;
        return;
    }
    initializeComponents();
    // Repeating the current state must not restart the task, the particles or the sound delay.
    if (state == weaponEnabled) return;
    applyState(state);
    // Restarts the sound timing for this burst. With minDelayToPlaySound 0.5 and a switch-on at 10
    // s, the first sound waits until after 10.5 s, and later ones follow playSoundRate alone.
    initialSoundWaitChecked = false;
    lastTimeSoundPlayed = 0;
    if (state) {
        lastTimeEnabled = Time::time();
        stopUpdateCoroutine();
        updateTask = startTask(updateCoroutine());
    } else {
        stopUpdateCoroutine();
    }
}

void flamethrowerWeapon::stopUpdateCoroutine() {
    stopTask(updateTask);
}

engine::Task flamethrowerWeapon::updateCoroutine() {
    while (true) {
        // The wait comes first, so each `continue` below still yields for a physics step instead
        // of spinning forever.
        co_await engine::waitForFixedUpdate();
        playerWeaponSystem* weapon = weaponManager.get();
        // Without a configured weapon this block is skipped, and the flame burns without using
        // fuel.
        if (configuredOnWeapon && weapon) {
            if (reloading) {
                if (weapon->remainAmmoInClip() && weapon->carryingWeapon() && !weapon->reloading)
                    reloading = false;
                continue;
            }
            if (!weaponEnabled) continue;
            if (Time::time() > lastTimeUsed + useEnergyRate) {
                if (weapon->remainAmmoInClip() && !weapon->reloading) {
                    // Caps the cost at what the clip holds: with amountEnergyUsed 5 and 3 rounds
                    // left, 3 are spent.
                    weapon->useAmmo(std::min(amountEnergyUsed, weapon->getWeaponClipSize()));
                    lastTimeUsed = Time::time();
                    if (playerWeaponsManager* manager = weapon->weaponsManager.get())
                        manager->checkToUpdateInventoryWeaponAmmoText();
                }
                // Dry or reloading: the flame goes out, and the task stays to see the reload end.
                if (!weapon->remainAmmoInClip() || weapon->reloading) {
                    // Uses applyState, not setWeaponState(false), which would stop this very task
                    // and leave nobody to notice the end of the reload.
                    applyState(false);
                    reloading = true;
                    continue;
                }
            }
        }
        if (!weaponEnabled) continue;
        // The first play may wait `minDelayToPlaySound` after switching on.
        const float now = Time::time();
        if (now > lastTimeSoundPlayed + playSoundRate &&
            (initialSoundWaitChecked || now > lastTimeEnabled + minDelayToPlaySound)) {
            lastTimeSoundPlayed = now;
            Trelvik::Audio::AudioPlayer::PlayOneShot(&soundEffectAudioElement, &sceneObject(), 1);
            initialSoundWaitChecked = true;
        }
    }
}

const engine::MessageTable* flamethrowerWeapon::messageTable() const {
    // Built once, on the first call, on top of the base class's entries. The names are plain
    // strings, so renaming a method does not rename its message.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableWeapon", &flamethrowerWeapon::enableWeapon)
            .add("disableWeapon", &flamethrowerWeapon::disableWeapon)
            .add("setWeaponState", &flamethrowerWeapon::setWeaponState)
            .add("stopUpdateCoroutine", &flamethrowerWeapon::stopUpdateCoroutine);
    return &table;
}
