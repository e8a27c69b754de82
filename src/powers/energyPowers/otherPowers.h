// The character's energy powers: the power records, one energy pool that every shot draws on
// (mirrored into the character's energy stat), selection by number key, cycling or name, aiming
// and firing (ray shots and projectiles through the firearms' projectile path).
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/projectiles/projectileInfo.h"
#include "src/combat/projectiles/shotSettings.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

namespace engine {
class Light;
class RawImage;
class RectTransform;
class Slider;
class Text;
struct RaycastHit;
}  // namespace engine
class IKSystem;
class grabObjects;
class headBob;
class launchTrayectory;
class playerWeaponsManager;
class headTrack;
class playerController;
class playerCamera;
class playerInputManager;
class playerStatsSystem;
class powersListManager;

class otherPowers : public engine::Behaviour {
  public:
    // One power. Fields that a shot carries (`shotSettings` and the ones below) are copied into
    // the power's shot record.
    struct Powers : shotSettings {
        std::string Name;
        Ref<SceneObject> projectile;
        // Slot number 1..powersSlotsAmount; -1 when the power sits in no slot.
        int numberKey = 0;
        bool useRayCastShoot = false;
        Ref<Texture> texture;
        bool powerEnabled = true;
        bool powerAssigned = true;
        // Energy one shot spends, and the least energy needed to fire.
        float amountPowerNeeded = 0;
        bool powerWithAbility = false;
        bool useDownButton = false;
        Event<> downButtonAction;
        bool useUpButton = false;
        Event<> upButtonAction;
        bool automatic = false;
        bool useBurst = false;
        int burstAmount = 0;
        bool useFireRate = false;
        float fireRate = 0;
        float projectileDamage = 0;
        float projectileSpeed = 0;
        bool useProjectileSpread = false;
        float spreadAmount = 0;
        float impactForceApplied = 0;
        bool killInOneShot = false;
        // While this power is current, its own reticle image shows.
        bool useCustomReticle = false;
        Ref<Texture> customReticle;
        bool useEventToCall = false;
        Event<> eventToCall;
        // Homing: the fire input held locates targets under the aim; its release fires one
        // projectile at each.
        bool isHommingProjectile = false;
        int homingProjectilesMaxAmount = 0;
        std::vector<std::string> tagToLocate;
        std::string locatedEnemyIconName = "Homing Located Enemy";
        // Thrown as a free rigid body: along a parabola onto the aimed point, or pushed along
        // `parableDirectionTransform`.
        bool useParableSpeed = false;
        Ref<engine::Transform> parableDirectionTransform;
        bool useMaxDistanceWhenNoSurfaceFound = false;
        float maxDistanceWhenNoSurfaceFound = 0;
        // ---- shot settings: seekers, feedback, auto-fire, push and the shot record ----
        // A seeker flies after the closest visible target of `tagToLocate` found at the shot.
        bool isSeeker = false;
        bool targetOnScreenForSeeker = true;
        float waitTimeToSearchTarget = 0;
        bool useRaycastCheckingOnRigidbody = false;
        float customRaycastCheckingRate = 0;
        float customRaycastCheckingDistance = 0.1f;
        bool useRecoil = true;
        float recoilSpeed = 10;
        float recoilAmount = 0.1f;
        bool projectileWithAbility = false;
        bool useSecondaryAction = false;
        Event<> secondaryAction;
        bool isExplosive = false;
        bool isImplosive = false;
        float explosionForce = 0;
        float explosionRadius = 0;
        bool useExplosionDelay = false;
        float explosionDelay = 0;
        float explosionDamage = 0;
        bool pushCharacters = false;
        bool canDamageProjectileOwner = false;
        bool applyExplosionForceToVehicles = true;
        float explosionForceToVehiclesMultiplier = 0.2f;
        bool searchClosestWeakSpot = false;
        Ref<SceneObject> scorch;
        float scorchRayCastDistance = 0;
        // Fires by itself while the aim rests on a tagged target (or one on the layers).
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        std::vector<std::string> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;
        // A push on the shooter per shot, `forceDirection` in camera axes.
        bool applyForceAtShoot = false;
        Vector3 forceDirection;
        float forceAmount = 0;
        int forceMode = 0;
        bool applyImpactForceToVehicles = false;
        float impactForceToVehiclesMultiplier = 1;
        Ref<AudioClip> shootSoundEffect;
        Trelvik::Audio::AudioElement shootAudioElement;
        Ref<AudioClip> impactSoundEffect;
        Trelvik::Audio::AudioElement impactAudioElement;
        Ref<SceneObject> shootParticles;
        Ref<SceneObject> projectileParticles;
        Ref<SceneObject> impactParticles;
        bool useDisableTimer = false;
        float noImpactDisableTimer = 0;
        float impactDisableTimer = 0;
        // The throw preview shows while aiming in the view whose flag is set.
        bool activateLaunchParableThirdPerson = false;
        bool activateLaunchParableFirstPerson = false;
        int impactDecalIndex = 0;
        bool useShake = false;
        bool useShakeInFirstPerson = false;
        bool useShakeInThirdPerson = false;
        bool sameValueBothViews = false;
        IKWeaponSystem::weaponShotShakeInfo thirdPersonShakeInfo;
        IKWeaponSystem::weaponShotShakeInfo firstPersonShakeInfo;
        bool useMuzzleFlash = false;
        Ref<engine::Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0;
        bool useRemoteEventOnObjectsFound = false;
        std::vector<std::string> remoteEventNameList;
        bool useRemoteEventOnObjectsFoundOnExplosion = false;
        std::string remoteEventNameOnExplosion;
        std::vector<std::string> bodyPartsSliceList;
        // ---- end of shot settings ----
        bool newProjectileInfoCreated = false;
        projectileInfo newProjectileInfo;
    };

    bool usedByAI = false;
    int initialPowerIndex = 0;
    float generalAttackDamageMultiplier = 1;
    LayerMask layerToDamage;
    bool infinitePower = false;
    bool regeneratePower = false;
    bool constantRegenerate = false;
    float regenerateSpeed = 0;
    float regenerateTime = 0;
    float regenerateAmount = 0;
    std::string energyStatName = "Current Energy";
    Ref<playerStatsSystem> playerStatsManager;
    bool changePowersWithNumberKeysActive = true;
    bool changePowersWithKeysActive = true;
    bool changePowersWithMouseWheelActive = true;
    // The power wheel and slot editor; may be absent.
    Ref<powersListManager> powersManager;
    // Horizontal swipe length in screen pixels that changes the power on touch controls.
    float minSwipeDist = 20;
    float minimumFireRate = 0.2f;
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;

    struct powersSettings {
        bool aimModeEnabled = true;
        bool shootEnabled = true;
        bool changePowersEnabled = true;
        // The reticle root (without it no reticle is handled) and its two variants.
        Ref<SceneObject> cursor;
        Ref<SceneObject> regularReticle;
        Ref<SceneObject> customReticle;
        Ref<engine::RawImage> customReticleImage;
        Ref<engine::Slider> powerBar;
        Ref<engine::Text> powerBarText;
    } settings;

    struct shootSettings {
        std::vector<Powers> powersList;
        float powerAmount = 0;
        // 0 in scene data: equal to the amount at the first frame.
        float maxPowerAmount = 0;
        int powersSlotsAmount = 0;
        // Flashed for half a second after a change of power, and the HUD's lasting icon of it.
        Ref<engine::RawImage> selectedPowerIcon;
        Ref<engine::RawImage> selectedPowerHud;
        Ref<engine::Transform> shootZone;
        // The local position the shoot point takes under the camera in first person.
        Ref<engine::Transform> firstPersonShootPosition;
        LayerMask targetToDamageLayer = ~0;
        bool useCustomIgnoreTags = false;
        std::vector<std::string> customTagsToIgnoreList;
    } shootsettings;

    // ---- aiming (otherPowersAim.cpp) ----
    // The hand points the shoot point sits on in third person, and the one in use.
    struct aimSettings {
        Ref<SceneObject> leftHand;
        Ref<SceneObject> rightHand;
        Ref<SceneObject> handActive;
    } aimsettings;
    bool canCrouchWhenUsingPowersOnThirdPerson = true;
    // Firing in third person aims by itself, and the aim ends this long after the last shot.
    bool canFirePowersWithoutAiming = false;
    bool useAimCameraOnFreeFireMode = false;
    float timeToStopAimAfterStopFiring = 0.85f;
    // Aiming turns the power arm and, with `headLookWhenAiming`, the head toward the target.
    bool headLookWhenAiming = false;
    float headLookSpeed = 0;
    Ref<engine::Transform> headLookTarget;
    bool useEventOnStartStopAim = false;
    Event<> eventOnStartAim;
    Event<> eventOnStopAim;
    // In the 3D world the upper body turns to the aim; otherwise the head track aims.
    bool useUpperBodyRotationSystemToAim = true;
    bool usePowerRotationPoint = false;
    Ref<engine::Transform> powerRotationPoint;
    weaponRotationPointInfo rotationPointInfo;
    bool useAimAssistInThirdPerson = false;
    bool useMaxDistanceToCameraCenterAimAssist = false;
    float maxDistanceToCameraCenterAimAssist = 0;
    bool useAimAssistInLockedCamera = true;
    bool useLowerRotationSpeedAimedThirdPerson = false;
    float verticalRotationSpeedAimedInThirdPerson = 4;
    float horizontalRotationSpeedAimedInThirdPerson = 4;
    bool runWhenAimingPowerInThirdPerson = false;
    bool stopRunIfPreviouslyNotRunning = false;
    bool setNewAnimatorCrouchID = false;
    int newAnimatorCrouchID = 0;
    // The free-aim pivot turns the power arms toward the camera while free-firing.
    bool useFreeAimMode = false;
    Ref<engine::Transform> armsPivotRotationTransform;
    float armsPivotRotationSpeed = 10;
    float armsPivotClampRotation = 60;
    float armsPivotRotationMultiplier = 1;
    float freeAimModLookInOppositeDirectionExtraRange = 10;
    int freeAimModePlayerStatusID = -1;
    Ref<IKSystem> IKSystemManager;
    Ref<upperBodyRotationSystem> upperBodyRotationManager;
    Ref<headTrack> headTrackManager;
    // The reticle's screen rectangle.
    Ref<engine::RectTransform> cursorRectTransform;
    // Aim run-time state.
    bool aimingPowerFromShooting = false;
    bool usingFreeFireMode = false;
    bool checkToKeepPowersAfterAimingPowerFromShooting = false;
    bool checkToKeepPowersAfterAimingPowerFromShooting2_5d = false;
    bool weaponAimedFromFiringActive = false;
    bool ignoreDeactivateAiming = false;
    bool runningPreviouslyAiming = false;
    bool newAnimatorCrouchIDActive = false;
    bool usingRightArm = true;
    bool freeAimModeeActive = false;
    float currentArmsPivotRotation = 0;
    bool checkToLookAtRight = true;
    bool checkToLookAtLeft = false;
    int previousPlayerStatusID = -100;
    bool actionActive = false;
    // Where the shoot point was authored, for third person without hand points.
    Ref<engine::Transform> shootZoneOriginalParent;
    Vector3 shootZoneOriginalLocalPosition;
    bool shootZoneOriginalPlaceStored = false;

    Ref<playerController> playerControllerManager;
    Ref<playerCamera> playerCameraManager;
    Ref<playerInputManager> playerInput;
    Ref<engine::Transform> mainCameraTransform;
    Ref<Collider> playerCollider;

    // Run-time state.
    int choosedPower = 0;
    std::string currentPowerName;
    int amountPowersEnabled = 0;
    float auxPowerAmount = 0;
    float lastTimeUsed = 0;
    bool playerIsDead = false;
    bool canMove = true;
    bool firstPersonActive = false;
    bool playerCurrentlyBusy = false;
    bool powersModeActive = false;
    bool usingPowers = false;
    bool startInitialized = false;
    bool otherPowersInputPaused = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    bool aimModeInputPressed = false;
    float lastShoot = 0;
    float lastTimeFired = 0;
    bool shooting = false;
    bool shootingBurst = false;
    int currentBurstAmount = 0;
    Ref<SceneObject> currentProjectile;
    int lastAmountOfFiredProjectiles = 0;
    bool selection = false;
    float powerSelectionTimer = 0.5f;
    bool powersManagerLocated = false;
    bool grabObjectsAttached = false;
    bool touchPlatform = false;
    // A swipe on the touch controls is tracked from where it started.
    bool touching = false;
    Vector2 swipeStartPos;
    bool homingProjectiles = false;
    std::vector<Ref<SceneObject>> locatedEnemies;
    bool objectiveFound = false;
    Vector3 aimedZone;

    void awake() override;
    void start() override;
    void update() override;

    // ---- energy ----
    void getEnergy(float amount);
    void removeEnergy(float amount);
    void usePowerBar(float amount);
    bool isThereEnergy() const { return shootsettings.powerAmount > 0 || infinitePower; }
    float getCurrentEnergyAmount() const { return shootsettings.powerAmount; }
    float getMaxEnergyAmount() const { return shootsettings.maxPowerAmount; }
    float getAuxEnergyAmount() const { return auxPowerAmount; }
    void addAuxEnergyAmount(float amount) { auxPowerAmount += amount; }
    float getEnergyAmountToLimit() const { return shootsettings.maxPowerAmount - auxPowerAmount; }
    void increaseMaxPowerAmount(float newAmount);
    void setPowerAmountOnMaxValue() {
        getEnergy(shootsettings.maxPowerAmount - shootsettings.powerAmount);
    }
    void initializePowerAmount(float newValue) { shootsettings.powerAmount = newValue; }
    void initializeMaxPowerAmount(float newValue) { shootsettings.maxPowerAmount = newValue; }
    void initializeRegenerateSpeed(float newValue) { regenerateSpeed = newValue; }
    void increaseRegenerateSpeed(float newValue) { regenerateSpeed += newValue; }
    void updateEnergyAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateMaxEnergyAmountWithoutUpdatingStatManager(int statId, float amount);
    void updateRegenerateSpeedAmountWithoutUpdatingStatManager(int statId, float amount) {
        regenerateSpeed = amount;
    }
    void updateSlider(float value);
    void updateSliderInternally(float value);
    void updateSliderMaxValue(float newMaxValue);

    // ---- selection ----
    void chooseNextPower();
    void choosePreviousPower();
    void powerChanged();
    // Selects the first enabled power of that exact name; an unknown name changes nothing.
    virtual void setCurrentPowerByName(const std::string& powerName);
    void updateAmountPowersEnabled();
    void setFirstPowerAvailable();
    void setSelectedPowerIconState(bool state);
    int getNumberOfPowersAvailable() const;
    int getPowerIndexByNumberKey(int numberKeyToSearch) const;
    Powers* getCurrentPower();
    void inputNextOrPreviousPowerByButton(bool setNextPower);
    void inputNextPower() { inputNextOrPreviousPowerByButton(true); }
    void inputPreviousPower() { inputNextOrPreviousPowerByButton(false); }
    // The mouse wheel's cycling; ignored while a held object takes the wheel for its zoom.
    void inputNextOrPreviousPowerByMouse(bool setNextPower);
    // The slot editor's change of a record: its number key and whether it sits in a slot, with
    // `index` (+1 or -1) added to the count of powers in use.
    void changePowerState(Powers& powerToCheck, int numberKey, bool value, int index);
    // A horizontal swipe on the touch controls selects the previous (right) or next (left) power.
    void checkSwipeToChangePower();

    // ---- mode and status ----
    void setPowersModeState(bool state);
    bool isPowersModeActive() const { return powersModeActive; }

    // State read-outs and setters bound in scene data (otherPowersState.cpp).
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<SceneObject> powersInfoPanel;
    bool fingerPressingTouchPanel = false;
    void setGeneralAttackDamageMultiplierValue(float newValue) {
        generalAttackDamageMultiplier = newValue;
    }
    void initializeGeneralAttackDamageMultiplierStatAmount(float newValue) {
        generalAttackDamageMultiplier = newValue;
    }
    void generalAttackDamageMultiplierIncreaseStat(float extraValue) {
        generalAttackDamageMultiplier += extraValue;
    }
    float getGeneralAttackDamageMultiplierValue() const { return generalAttackDamageMultiplier; }
    // The wheel's selection: every enabled power of the record's name becomes current in turn.
    void setPower(const Powers& power);
    // The first disabled power of that name becomes enabled and current.
    void enableRegularPowerListElement(const std::string& powerName);
    // The first enabled power of that name becomes disabled; the current power stays.
    void disableRegularPowerListElement(const std::string& powerName);
    void enableOrDisableAllPowers(bool state);
    void setTouchingMenuPanelState(bool state) { fingerPressingTouchPanel = state; }
    void enableOrDisablePowersInfoPanel(bool state);
    void checkEventsOnStateChange(bool state);
    bool isFirstPersonActive() const { return firstPersonActive; }
    bool isUsingPowers() const { return usingPowers; }
    bool canPlayerMove() const { return canMove; }
    bool isActionActiveInPlayer() const;
    void setUsingPowersState(bool state);
    void setRunEnabledState(bool state);
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setActionActiveState(bool state) { actionActive = state; }
    bool playerIsBusy() const;
    void death(bool state);
    void setShootEnabledState(bool state) { settings.shootEnabled = state; }

    // ---- aiming (otherPowersAim.cpp) ----
    void useAimMode();
    void inputSetAimPowerState(bool state);
    void inputAimPower();
    bool canUseInput() const;
    void aimOrKeepPower();
    void activateAimMode();
    void deactivateAimMode();
    bool isAimingPower() const { return aimingInFirstPerson || aimingInThirdPerson; }
    bool isAimingPowerInFirstPerson() const { return aimingInFirstPerson; }
    bool isAimingPowerInThirdPerson() const { return aimingInThirdPerson; }
    void aimOrKeepPowerInFirstPerson(bool state);
    void aimOrKeepPowerInThirdPerson(bool state);
    void setAimOrKeepPowerState(bool firstPersonState, bool thirdPersonState);
    void keepPower();
    // The power hand: right (true) or left, mirrored into the IK arm side.
    void setAimModeSide(bool state);
    void enableOrDisablePowerCursor(bool state);
    // The custom reticle of the current power, or the regular one.
    void checkCustomReticle();
    void checkEventsOnAimStateChange(bool state);
    // Free-fire aiming: a fire press (and each firing hold) aims, its release starts the wait,
    // and the aim ends `timeToStopAimAfterStopFiring` after the last shot.
    void checkFreeFireAimOnFire();
    void checkFreeFireAimOnFireRelease();
    void checkFreeFireAimTimeout();
    void disableFreeFireModeState();
    void disableFreeFireModeAfterStopFiring();
    void resetPowerFiringAndAimingIfPlayerDisabled();
    // Each frame while free-firing: the arm pivot toward the camera and the hand on its side.
    void updateFreeAimArmsPivot();
    void disableFreeAimArmsState();
    void changeCameraToThirdOrFirstView(bool isFirstPersonActive);
    void changePlayerMode(bool state);
    void checkIfChangePlayerMode();
    void checkIfChangePlayerModeAccordingToViewType();
    // False while an animated action holds the character (state false), true when it ends.
    void enableOrDisableIKOnPowersDuringAction(bool state);

    // ---- firing (otherPowersFire.cpp) ----
    void powerShoot(bool shootAtKeyDown);
    void shootPower(bool state);
    void inputHoldOrReleaseShootPower(bool holdingButton);
    void inputHoldShootPower();
    void shootPowerExternally();
    void shootPowerExternally(const std::string& powerName);
    void setProjectileInfo();
    Vector3 setProjectileSpread() const;
    void setLastTimeFired();
    void resetLastShoot() { lastShoot = 0; }
    void setOtherPowersInputPausedState(bool state);
    void inputPressShootPower() { inputHoldOrReleaseShootPower(true); }
    void inputReleaseShootPower() { inputHoldOrReleaseShootPower(false); }

    // ---- homing and launched shots (otherPowersHoming.cpp) ----
    // Adds the target under the aim, once each, up to the power's maximum.
    void locateHomingTarget();
    void fireHomingProjectiles();
    void removeLocatedEnemiesIcons();
    // Launch velocity that carries a body from `origin` onto `target` in a flight time of
    // distance / 20 s under the global gravity; (-1, -1, -1) when nothing was aimed at and no
    // fallback distance is set.
    Vector3 getParableSpeed(Vector3 origin, Vector3 target, Vector3 cameraDirection);
    void launchCurrentProjectile(Rigidbody* body, Vector3 cameraDirection);

    // ---- shot feedback, seekers, auto-fire and the throw preview (otherPowersFire*.cpp,
    // otherPowersSeeker.cpp, otherPowersAutoFire.cpp, otherPowersPreview.cpp) ----
    LayerMask targetForScorchLayer;
    Ref<launchTrayectory> parable;
    Ref<grabObjects> grabObjectsManager;
    Ref<headBob> headBobManager;
    // Its target layers are the ones seekers test their line of sight against.
    Ref<playerWeaponsManager> weaponsManager;
    // The engine camera seekers test screen visibility with; taken from the camera rig when unset.
    Ref<Camera> mainCamera;
    bool usingScreenSpaceCamera = false;
    Ref<SceneObject> closestEnemy;
    bool autoShootOnTagActive = false;
    Ref<SceneObject> previousTargetDetectedOnAutoShootOnTag;
    Ref<SceneObject> currentTargetDetectedOnAutoShootOnTag;
    Vector3 forceDirection;

    // Per frame, after selection: auto-fire at tagged targets (player only), the running burst
    // and the throw preview kept in step with the aim and the current power.
    void updateFiring();
    SceneObject* setSeekerProjectileInfo();
    void createShootParticles();
    void checkPowerShake();
    void activatePowerHandRecoil();
    void checkPowerAbility(bool keyDown);
    void activateSecondaryAction();
    void inputActivateSecondaryAction();
    void enableMuzzleFlashLight();
    void checkAutoShootOnTag();
    void resetAutoShootValues();
    void checkParableTrayectory(bool parableState);
    void setBurstModeState(bool state);
    void setBurstAmount(int newAmount);
    bool isShootingBurst() const { return shootingBurst; }
    float getLastTimeFired() const { return lastTimeFired; }
    void resetLastAmountOfFiredProjectiles() { lastAmountOfFiredProjectiles = 0; }
    int getLastAmountOfFiredProjectiles() const { return lastAmountOfFiredProjectiles; }

    const engine::MessageTable* messageTable() const override;

  private:
    void updateSelectedPowerIcon();
    bool fireInputAllowed() const;
    // The camera ray along `direction` that steps past the character's own collider.
    bool aimRay(Vector3 from, Vector3 direction, engine::RaycastHit& hit) const;
    void fireProjectile(Powers& power);
    void continueBurst();
    // Whether the character holds something other than a melee weapon (power shots are off).
    bool holdingNonMeleeObject();
    void shootPaidPower(Powers& currentPower, bool shootAtKeyDown);
    // The power's shot sound, its clip taken from `shootSoundEffect` when the element has none.
    void playShotSound(Powers& power);
    int previewPower = -1;
    bool previewAiming = false;
    Ref<launchTrayectory> previewOf;
    engine::TaskHandle muzzleFlashTask;
    void checkNumberKeys();
    int currentNumberKey();
};
