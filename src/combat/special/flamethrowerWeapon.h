// A flame on a fire weapon: while switched on it plays its particle effect and its repeating
// sound, and spends the weapon's magazine as fuel; with the magazine dry or the weapon reloading
// it goes out and waits for the reload to end. It deals no damage itself (the particles' own
// collisions do, where the scene wires them).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class ParticleSystem;
class Task;
}  // namespace engine
class playerWeaponSystem;

class flamethrowerWeapon : public engine::Behaviour {
  public:
    // ---- settings ----
    float useEnergyRate = 0;
    int amountEnergyUsed = 0;
    Ref<AudioClip> soundEffect;
    Trelvik::Audio::AudioElement soundEffectAudioElement;
    Ref<AudioSource> mainAudioSource;
    float playSoundRate = 0;
    float minDelayToPlaySound = 0;
    bool useEventsOnWeaponStateChange = false;
    Event<> eventOnWeaponEnabled;
    Event<> eventOnWeaponDisabled;
    bool configuredOnWeapon = true;
    Ref<playerWeaponSystem> weaponManager;
    Ref<engine::ParticleSystem> mainParticleSystem;

    // ---- run-time state ----
    bool weaponEnabled = false;
    bool reloading = false;
    float lastTimeUsed = 0;
    float lastTimeSoundPlayed = 0;
    bool initialSoundWaitChecked = false;

    void start() override;

    void enableWeapon() { setWeaponState(true); }
    void disableWeapon() { setWeaponState(false); }
    void setWeaponState(bool state);
    void stopUpdateCoroutine();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task updateCoroutine();
    void initializeComponents();
    // Particles, callbacks and sound follow the state; no task change.
    void applyState(bool state);
    engine::TaskHandle updateTask;
    float lastTimeEnabled = 0;
    bool componentsInitialized = false;
};
