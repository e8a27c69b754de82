/*
 * Runs a light that can draw its power from a weapon's ammunition. Switching goes through
 * setFlashlightState, which checks the battery, records the state, plays the sound and toggles the
 * light object. For a light used through a weapon, update then turns the lit beam, spends ammo
 * and, after a shutdown caused by an empty clip or a reload, switches the light back on. The
 * `reloading` flag marks such a shutdown, so a light switched off by hand does not come back by
 * itself. Indicator, meshes and intensity are handled apart from the on/off state.
 */
#include "src/combat/special/flashlight.h"

#include <algorithm>

#include "engine/audio/audioSource.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/light.h"
#include "engine/ui/slider.h"
#include "src/combat/firearm/playerWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/core/audio/AudioPlayer.h"
#include "src/core/utils/QRN_Utils.h"

// References set beforehand win; the gaps are filled from components on the same object.
// mainFlashlight has to be resolved before its intensity is read, because that reading is what
// changeLightIntensity(false) goes back to.
void flashlight::start() {
    if (!mainAudioSource) mainAudioSource = sceneObject().getComponent<AudioSource>();
    turnOnAudioElement.audioSource = mainAudioSource;
    turnOnAudioElement.clip = turnOnSound;
    turnOffAudioElement.audioSource = mainAudioSource;
    turnOffAudioElement.clip = turnOffSound;
    if (!weaponManager) weaponManager = sceneObject().getComponent<playerWeaponSystem>();
    if (!mainFlashlight && mainLight) mainFlashlight = mainLight->getComponent<engine::Light>();
    if (engine::Light* light = mainFlashlight.get()) originalIntensity = light->intensity;
    if (!flashlightEnabled) enableOrDisableFlashlightMeshes(false);
}

// Takes the manager from the weapon on first use and does not retry. The public switches call it
// too, so they work before the first update.
void flashlight::initializeComponents() {
    if (componentsInitialized) return;
    componentsInitialized = true;
    if (usedThroughWeaponSystem && !weaponsManager)
        if (playerWeaponSystem* weapon = weaponManager.get())
            weaponsManager = weapon->weaponsManager;
}

// Infinite energy, or use apart from a weapon, counts as a full battery. A light meant for a
// weapon but lacking one counts as empty.
bool flashlight::checkIfEnoughBattery() const {
    if (infiniteEnergy || !usedThroughWeaponSystem) return true;
    const playerWeaponSystem* weapon = weaponManager.get();
    return weapon && weapon->remainAmmoInClip();
}

void flashlight::setFlashlightState(bool state) {
    initializeComponents();
    // Only switching on can be refused; switching off goes through even with an empty battery or a
    // disabled flashlight.
    if (state && (!checkIfEnoughBattery() || !flashlightEnabled)) return;
    isActivated = state;
    playSound(state);
    if (SceneObject* light = mainLight.get()) light->setActive(isActivated);
}

void flashlight::changeFlashLightState() {
    // The input pause blocks this toggle alone; direct calls to setFlashlightState still work.
    if (flashLightInputPausedState) return;
    setFlashlightState(!isActivated);
}

// Has the same conditions as setFlashlightState(true), but changes only the flag and the sound and
// leaves the active state of mainLight as it is.
void flashlight::turnOn() {
    initializeComponents();
    if (!checkIfEnoughBattery() || !flashlightEnabled) return;
    isActivated = true;
    playSound(true);
}

void flashlight::turnOff() {
    isActivated = false;
    playSound(false);
}

void flashlight::changeLightIntensity(bool state) {
    if (!useHighIntentity) return;
    highIntensityActivated = state;
    if (engine::Light* light = mainFlashlight.get())
        light->intensity = state ? highIntensityAmount : originalIntensity;
}

// In full-body awareness the high beam needs the aim input held. Going back to the original
// intensity has no such condition, so the beam can be lowered after aiming ends.
void flashlight::setHighIntensity() {
    initializeComponents();
    if (usedThroughWeaponSystem)
        if (playerWeaponsManager* manager = weaponsManager.get())
            if (manager->fullBodyAwarenessActive && !manager->aimModeInputPressed) return;
    changeLightIntensity(true);
}

void flashlight::enableOrDisableFlashlightIndicator(bool state) {
    initializeComponents();
    // Recorded even when no panel is used; update reads it to decide whether the slider needs
    // refreshing.
    usingFlashlight = state;
    if (!useFlashlightIndicatorPanel) return;
    if (SceneObject* panel = flahslightIndicatorPanel.get()) panel->setActive(state);
    if (engine::Slider* slider = mainSlider.get()) {
        // The magazine size is the full mark and update supplies the rounds left, so 12 rounds in
        // a magazine of 30 show as 40%.
        if (usedThroughWeaponSystem)
            if (playerWeaponSystem* weapon = weaponManager.get())
                slider->setMaxValue(static_cast<float>(weapon->getMagazineSize()));
        indicatorSetUp = true;
    }
}

void flashlight::enableOrDisableFlashlightMeshes(bool state) {
    // A disabled flashlight can have its meshes hidden but not shown.
    if (state && !flashlightEnabled) return;
    if (SceneObject* meshes = flashlightMeshes.get()) meshes->setActive(state);
}

void flashlight::playSound(bool on) {
    if (!useSound) return;
    QRN_Utils::checkAudioSourcePitch(mainAudioSource.get());
    Trelvik::Audio::AudioPlayer::PlayOneShot(on ? &turnOnAudioElement : &turnOffAudioElement,
                                             &sceneObject(), 1);
}

// Ammo alone is not enough: the weapon must also be in the character's hands and no longer
// reloading, or the light would come on in the middle of the reload.
bool flashlight::reloadEnded() const {
    const playerWeaponSystem* weapon = weaponManager.get();
    return weapon && weapon->remainAmmoInClip() && weapon->carryingWeapon() && !weapon->reloading;
}

// Rest rotation while the weapon is drawn, put away, lowered or being fitted; the camera's aim
// while it is aimed in third person or carried in first person.
void flashlight::turnLight() {
    playerWeaponSystem* weapon = weaponManager.get();
    // Without a light object, this component's own transform is turned instead.
    Transform* lightTransform = mainLight ? &mainLight->transform() : &transform();
    // The frame that fetches the camera does no turning; rotation starts on the next call that
    // finds the reference filled.
    if (!mainCameraTransform) {
        if (playerWeaponsManager* manager = weapon ? weapon->weaponsManager.get() : nullptr)
            mainCameraTransform = manager->getMainCameraTransform();
        return;
    }
    const playerWeaponsManager* manager = weaponsManager.get();
    const bool rest = !weapon || weapon->weaponIsMoving() ||
                      !(weapon->aimingInThirdPerson || weapon->carryingWeaponInFirstPerson) ||
                      (manager && manager->editingWeaponAttachments);
    // The share of the remaining turn covered this frame: at 60 frames per second and speed 10 it
    // is about 0.17, so the beam moves fast at first and settles gently.
    const float blend = Time::deltaTime() * lightRotationSpeed;
    if (rest) {
        // Rest is the identity in local space, so the beam lines up with its parent. The aiming
        // branch works in world space because the camera's forward vector is a world direction.
        targetRotation = Quaternion::identity();
        lightTransform->setLocalRotation(
            Quaternion::slerp(lightTransform->localRotation(), targetRotation, blend));
    } else {
        targetRotation = Quaternion::lookRotation(mainCameraTransform->forward(), Vector3::up());
        lightTransform->setRotation(
            Quaternion::slerp(lightTransform->rotation(), targetRotation, blend));
    }
}

void flashlight::useEnergy() {
    playerWeaponSystem* weapon = weaponManager.get();
    // With useEnergyRate 2 and the last use at 10 s, nothing is spent until the clock has passed
    // 12 s.
    if (!weapon || Time::time() <= lastTimeUsed + useEnergyRate) return;
    if (weapon->remainAmmoInClip() && !weapon->reloading) {
        weapon->useAmmo(std::min(amountEnergyUsed, weapon->getWeaponClipSize()));
        lastTimeUsed = Time::time();
        if (playerWeaponsManager* manager = weapon->weaponsManager.get())
            manager->checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey(
                weapon->weaponSettings.numberKey);
    }
    // Checked again after spending, so the light goes out in the same call that uses the last
    // round. A reload that starts with rounds left puts it out too.
    if (!weapon->remainAmmoInClip() || weapon->reloading) {
        setFlashlightState(false);
        reloading = true;
    }
}

// A light not used through a weapon needs no work per frame. For the others, useEnergy may switch
// the light off here, and the relight branch is then considered from the next frame on.
void flashlight::update() {
    if (!usedThroughWeaponSystem) return;
    initializeComponents();
    if (isActivated) {
        turnLight();
        if (!infiniteEnergy) useEnergy();
    } else if (reloading && reloadEnded()) {
        // The saved shutdown ends here whether or not the light comes on; a flashlight disabled
        // meanwhile stays dark.
        setFlashlightState(true);
        reloading = false;
    }
    if (usingFlashlight && useFlashlightIndicatorPanel && !infiniteEnergy && indicatorSetUp)
        if (engine::Slider* slider = mainSlider.get())
            if (playerWeaponSystem* weapon = weaponManager.get())
                slider->setValue(static_cast<float>(weapon->getWeaponClipSize()));
}

const engine::MessageTable* flashlight::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("setFlashlightState", &flashlight::setFlashlightState)
            .add("changeFlashLightState", &flashlight::changeFlashLightState)
            .add("turnOn", &flashlight::turnOn)
            .add("turnOff", &flashlight::turnOff)
            .add("changeLightIntensity", &flashlight::changeLightIntensity)
            .add("setHighIntensity", &flashlight::setHighIntensity)
            .add("setOriginalIntensity", &flashlight::setOriginalIntensity)
            .add("setFlashLightInputPausedState", &flashlight::setFlashLightInputPausedState)
            .add("enableOrDisableFlashlightIndicator",
                 &flashlight::enableOrDisableFlashlightIndicator)
            .add("enableOrDisableFlashlightMeshes", &flashlight::enableOrDisableFlashlightMeshes);
    return &table;
}
