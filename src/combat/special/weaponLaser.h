// A laser beam on a fire weapon: while on it draws a beam along the camera's aim, spends the
// weapon's magazine as energy, damages what it hits (never its own character), and in refraction
// mode bounces off surfaces up to its limit. A laser device's beam handed to it is passed on to a
// receiver of that colour or a free refraction cube through the device's connector (the hand-on,
// the tint and the hit effects are the held beam's).
#pragma once

#include "engine/core/behaviour.h"
#include "src/core/audio/AudioElement.h"
#include "src/devices/heldLaserBeam.h"
#include "src/devices/props/laserDevice.h"

class playerWeaponSystem;

class weaponLaser : public heldLaserBeam {
  public:
    // ---- settings ----
    bool weaponLaserEnabled = false;
    float laserDamage = 0.3f;
    LayerMask layer;
    int reflactionLimit = 10;
    float useEnergyRate = 0;
    int amountEnergyUsed = 0;
    bool useMinTimeToUseLaserDamageRate = false;
    float minTimeToUseLaserDamageRate = 0;
    float laserDamageRate = 0;
    Ref<AudioClip> laserEffect;
    Trelvik::Audio::AudioElement laserEffectAudioElement;
    Ref<AudioSource> mainAudioSource;
    float playSoundRate = 0;
    Ref<playerWeaponSystem> weaponManager;
    Ref<SceneObject> laserLight;

    // ---- run-time state ----
    bool reloading = false;
    Ref<SceneObject> playerControllerGameObject;
    Ref<Transform> mainCameraTransform;
    float lastTimeLaserActive = 0;
    bool laserActivePreviously = false;
    float lastTimeLaserDamage = 0;
    Vector3 inDirection;
    Vector3 rayOrigin;
    Vector3 rayDirection;
    int nPoints = 0;
    float lastTimeUsed = 0;
    float lastTimeSoundPlayed = 0;
    bool canDamage = false;

    void start() override;
    void update() override;

    void enableWeaponLaser() { setWeaponLaserState(true); }
    void disableWeaponLaser() { setWeaponLaserState(false); }
    void setWeaponLaserState(bool state);
    void setLaserInfo(int type, SceneObject* device, Vector3 position);
    void removeLaserInfo() { currentLaserRenderer = nullptr; }
    void damageTarget(SceneObject* target, Vector3 laserDirection, Vector3 hitPoint);
    void initializeComponents();

    const engine::MessageTable* messageTable() const override;

  private:
    bool isOwnCharacter(SceneObject* object) const;
    void refractionBeam();
    void simpleBeam();
    bool componentsInitialized = false;
};
