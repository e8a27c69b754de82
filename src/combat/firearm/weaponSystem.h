// A second fire weapon mounted on a character's firearm as an attachment (a grenade launcher
// under a rifle's barrel). It fires through the character's weapons manager and the main
// weapon's held-weapon object (its recoil and shot shake) with the firearm's projectiles, keeps
// its own settings, and either its own magazine and reserve or the main firearm's. It works only
// while the main weapon is aimed in third person or carried in first person.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/combat/firearm/weaponInfo.h"
#include "src/combat/projectiles/projectileInfo.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class IKWeaponSystem;
class launchTrayectory;
class noiseMeshSystem;
class playerWeaponSystem;
class playerWeaponsManager;
namespace engine {
class Animation;
class Task;
struct RaycastHit;
}  // namespace engine

class weaponSystem : public engine::Behaviour {
  public:
    // The firearm's settings with the mounted weapon's own spread, reload and icon.
    struct weaponInfo : ::weaponInfo {
        float reloadTime = 0;
        float spreadAmount = 0;
        bool sameSpreadInThirdPerson = false;
        float thirdPersonSpreadAmount = 0;
        bool useSpreadAming = false;
        bool useLowerSpreadAiming = false;
        float lowerSpreadAmount = 0;
        Ref<Texture> weaponIconHUD;
    };

    // ---- settings ----
    weaponInfo weaponSettings;
    Ref<AudioClip> outOfAmmo;
    Trelvik::Audio::AudioElement outOfAmmoAudioElement;
    Ref<SceneObject> weaponProjectile;
    LayerMask layer = ~(1 << 2);
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;
    std::string mainDecalManagerName = "Decal Manager";
    int impactDecalIndex = 0;
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;
    bool useAmmoFromMainPlayerWeaponSystem = false;
    Ref<playerWeaponSystem> mainPlayerWeaponSystem;
    Ref<IKWeaponSystem> IKWeaponManager;
    float weaponSpeed = 1;
    // Filled by `getWeaponComponents`.
    Ref<SceneObject> playerControllerGameObject;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<SceneObject> playerCameraGameObject;
    Ref<Transform> mainCameraTransform;
    Ref<Camera> mainCamera;
    Ref<AudioSource> weaponsEffectsSource;
    Ref<engine::Animation> weaponAnimation;
    Ref<launchTrayectory> parable;
    Ref<Collider> playerCollider;
    // The scene's noise rings, found on the first shot that shows one.
    Ref<noiseMeshSystem> noiseMeshManager;

    // ---- run-time state ----
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool usingWeapon = false;
    bool reloading = false;
    float lastShoot = 0;
    bool shootingBurst = false;
    int currentBurstAmount = 0;
    bool aimingHommingProjectile = false;
    std::vector<Ref<SceneObject>> locatedEnemies;
    Ref<SceneObject> closestEnemy;
    Vector3 aimedZone;
    bool objectiveFound = false;
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool weaponHasAnimation = false;
    bool shellCreated = false;
    std::vector<Ref<SceneObject>> shells;
    float destroyShellsTimer = 0;
    bool shellsActive = false;
    Vector3 forceDirection;
    projectileInfo newProjectileInfo;
    bool projectileInfoAssigned = false;
    float originalWeaponSpeed = 1;
    bool usingScreenSpaceCamera = false;
    int ammoPerClip = 0;
    int auxRemainAmmo = 0;

    void start() override;
    void update() override;

    // ---- fire handlers (bound in scene data) ----
    void inputShootWeaponOnPressDown();
    void inputShootWeaponOnPress();
    void inputShootWeaponOnPressUp();
    void shootWeapon(bool state);
    void setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry);
    void setWeaponAimState(bool thirdPersonAim, bool firstPersonAim);
    void checkCarryAndAimStates();
    void setUsingWeaponState(bool state) { usingWeapon = state; }
    void getWeaponComponents(playerWeaponsManager* newPlayerWeaponsManager);
    void setProjectileInfoAssignedValue(bool state) { projectileInfoAssigned = state; }
    void setReducedVelocity(float multiplierValue) { weaponSpeed *= multiplierValue; }
    void setNormalVelocity() { weaponSpeed = originalWeaponSpeed; }
    // Removes the marker of each locked target, in order, and forgets the locks.
    void removeLocatedEnemiesIcons();
    // Random scatter angles for the current view.
    Vector3 setProjectileSpread() const;

    // ---- ammunition (the magazine and reserve this weapon sees) ----
    void manualReload();
    // The shot's shells drop from each shell place, pushed out to the side; kept ones are
    // removed 3 s after the last shot, or the oldest as soon as there are too many.
    void createShells();
    void removeShells(bool all);
    void reloadWeapon(float waitTimeAmount);
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount) { getAmmo(amount); }
    void useAmmo() { useAmmo(1); }
    void useAmmo(int amount);
    int getClipSize() const { return ammoPerClip; }
    int getWeaponClipSize() const;
    int getRemainAmmo() const;
    bool infiniteAmmoActive() const { return weaponSettings.infiniteAmmo; }
    bool canIncreaseRemainAmmo() const { return auxRemainAmmo < weaponSettings.ammoLimit; }
    bool hasMaximumAmmoAmount() const {
        return weaponSettings.useAmmoLimit && getRemainAmmo() >= weaponSettings.ammoLimit;
    }
    bool hasAmmoLimit() const { return weaponSettings.useAmmoLimit; }
    int ammoAmountToMaximumLimit() const { return weaponSettings.ammoLimit - auxRemainAmmo; }
    void addAuxRemainAmmo(int amount) { auxRemainAmmo += amount; }
    bool hasAnyAmmo() const {
        return getRemainAmmo() > 0 || getWeaponClipSize() > 0 || weaponSettings.infiniteAmmo;
    }
    bool remainAmmoInClip() const { return getWeaponClipSize() > 0; }
    std::string getCurrentAmmoText() const;
    const std::string& getWeaponSystemName() const { return weaponSettings.Name; }

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle reloadTask;
    engine::Task reloadCoroutine(float waitTimeAmount);
    bool active() const { return aimingInThirdPerson || carryingWeaponInFirstPerson; }
    bool usingMainAmmo() const {
        return useAmmoFromMainPlayerWeaponSystem && mainPlayerWeaponSystem;
    }
    bool handlersAllowed();
    // Whether the weapon it is mounted on is the one the manager's carry and aim flags are
    // about (the weapon in use, or one of a pair in the hands); true when it has none.
    bool mainWeaponInHands() const;
    void shoot(bool isThirdPersonView, bool press);
    void fireMuzzle(Transform& muzzle, size_t muzzleIndex, Vector3 aimPosition,
                    Vector3 aimDirection, bool crossing);
    // The start or stop list of the current view.
    static void runViewList(bool state, bool firstPersonView, bool useStartThird,
                            Event<>& startThird, bool useStopThird, Event<>& stopThird,
                            bool useStartFirst, Event<>& startFirst, bool useStopFirst,
                            Event<>& stopFirst);
    void fillProjectileInfo(Vector3 forward);
    bool aimRay(Vector3 origin, Vector3 direction, engine::RaycastHit& hit) const;
    void showParable(bool state);
    void playSound(Trelvik::Audio::AudioElement& sound);
    // The shot's noise signal and ring, from the character's position.
    void shotNoise();
    noiseMeshSystem* getNoiseMeshManager();
    // A launched projectile: custom gravity, the aim point of a fresh aim ray, then its motion
    // (the arc velocity that lands it on the aim point, or the plain push).
    void launchProjectile(SceneObject& projectile, Rigidbody& body, Vector3 aimPosition,
                          Vector3 aimDirection);
    Vector3 parableSpeed(Vector3 origin, Vector3 aimDirection) const;
    float muzzleLightOffTime = -1;
    bool muzzleLightOn = false;
};
