// A light carried on a fire weapon. Switched on, it turns toward the camera's aim while the
// weapon is aimed (back to its rest rotation otherwise), spends the weapon's magazine as its
// battery, switches itself off when the magazine runs dry and on again after the reload. It can
// switch to a high intensity and show a battery indicator on the HUD.
#pragma once

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Light;
class Slider;
}  // namespace engine
class playerWeaponSystem;
class playerWeaponsManager;

class flashlight : public engine::Behaviour {
  public:
    // ---- settings ----
    bool flashlightEnabled = true;
    bool infiniteEnergy = false;
    float useEnergyRate = 0;
    int amountEnergyUsed = 0;
    float lightRotationSpeed = 10;
    bool usedThroughWeaponSystem = true;
    bool useHighIntentity = false;
    float highIntensityAmount = 0;
    bool useSound = false;
    Ref<AudioClip> turnOnSound;
    Trelvik::Audio::AudioElement turnOnAudioElement;
    Ref<AudioClip> turnOffSound;
    Trelvik::Audio::AudioElement turnOffAudioElement;
    bool useFlashlightIndicatorPanel = false;
    Ref<engine::Slider> mainSlider;
    Ref<SceneObject> flahslightIndicatorPanel;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<playerWeaponSystem> weaponManager;
    Ref<SceneObject> mainLight;
    Ref<engine::Light> mainFlashlight;
    Ref<AudioSource> mainAudioSource;
    Ref<SceneObject> flashlightMeshes;

    // ---- run-time state ----
    bool isActivated = false;
    bool reloading = false;
    bool usingFlashlight = false;
    bool flashLightInputPausedState = false;
    bool highIntensityActivated = false;
    float lastTimeUsed = 0;
    // The aim the light follows; taken from the carrying weapon's manager when left empty.
    Ref<Transform> mainCameraTransform;
    float originalIntensity = 0;

    void start() override;
    void update() override;

    void setFlashlightState(bool state);
    void changeFlashLightState();
    bool checkIfEnoughBattery() const;
    void turnOn();
    void turnOff();
    void changeLightIntensity(bool state);
    void setHighIntensity();
    void setOriginalIntensity() { changeLightIntensity(false); }
    void setFlashLightInputPausedState(bool state) { flashLightInputPausedState = state; }
    void enableOrDisableFlashlightIndicator(bool state);
    void enableOrDisableFlashlightMeshes(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    void initializeComponents();
    void playSound(bool on);
    void turnLight();
    void useEnergy();
    bool reloadEnded() const;
    Quaternion targetRotation;
    bool indicatorSetUp = false;
    bool componentsInitialized = false;
};
