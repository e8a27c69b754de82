// The firearm component of a fire weapon: set-up, the per-step update while selected, firing
// (fire rate, bursts, spread, ray shots and pooled projectiles), ammunition and the timed reload.
// It sits on the weapon object's child beside the held-weapon component on the parent.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/physics/raycastHit.h"
#include "src/combat/firearm/weaponInfo.h"
#include "src/combat/projectiles/projectileInfo.h"
#include "src/prelude.h"

class IKWeaponSystem;
class durabilityInfo;
class playerWeaponsManager;
class weaponShellSystem;
class noiseMeshSystem;
class launchTrayectory;
class ignoreCollisionSystem;
namespace engine {
class Animation;
class Task;
}  // namespace engine

class playerWeaponSystem : public engine::Behaviour {
  public:
    // ---- settings ----
    weaponInfo weaponSettings;
    Ref<SceneObject> weaponProjectile;
    // Surfaces the aim rays hit, unless the manager sets a layer for all its weapons.
    LayerMask layer = ~(1 << 2);
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;
    // The impact kind of the shots (an index into the decal manager's list) and its name; the
    // list itself is the editor's copy of the manager's names.
    std::vector<std::string> impactDecalList;
    int impactDecalIndex = 0;
    std::string impactDecalName;
    std::string mainDecalManagerName = "Decal Manager";
    std::string mainNoiseMeshManagerName = "Noise Mesh Manager";
    bool ignoreTriggerOnRaycastEnabled = true;
    float weaponSpeed = 1;
    bool useEventOnSetDualWeapon = false;
    Event<> eventOnSetRightWeapon;
    Event<> eventOnSetLeftWeapon;
    bool useEventOnSetSingleWeapon = false;
    Event<> eventOnSetSingleWeapon;
    // Remote events the shots send to what they hit, and to what their explosion reaches.
    bool useRemoteEventOnObjectsFound = false;
    std::vector<std::string> remoteEventNameList;
    bool useRemoteEventOnObjectsFoundOnExplosion = false;
    std::string remoteEventNameOnExplosion;
    // Ability groups switched on while this is the selected weapon, and off when it stops being.
    bool useAbilitiesListToEnableOnWeapon = false;
    std::vector<std::string> abilitiesListToEnableOnWeapon;
    bool useAbilitiesListToDisableOnWeapon = false;
    std::vector<std::string> abilitiesListToDisableOnWeapon;

    // ---- links ----
    Ref<IKWeaponSystem> IKWeaponManager;
    Ref<playerWeaponsManager> weaponsManager;
    Ref<SceneObject> playerControllerGameObject;
    // The character's camera rig: its up axis is the vertical of launch velocities.
    Ref<SceneObject> playerCameraGameObject;
    Ref<Collider> playerCollider;
    // References taken from the weapons manager and the weapon object by `getWeaponComponents`
    // (the character's main camera, the collider that follows the drawn weapon in full-body
    // awareness and the camera's head collider there), each with whether it is set.
    Ref<Transform> mainCameraTransform;
    Ref<Collider> FBAWeaponCollider;
    Ref<Collider> headColliderOnFBA;
    bool IKWeaponManagerLocated = false;
    bool weaponsManagerLocated = false;
    bool mainCameraLocated = false;
    bool mainCameraTransformLocated = false;
    bool weaponAnimationLocated = false;
    bool parableLocated = false;
    bool playerColliderLocated = false;
    bool FBAWeaponColliderLocated = false;
    bool headColliderOnFBALocated = false;

    Ref<AudioClip> outOfAmmo;
    Trelvik::Audio::AudioElement outOfAmmoAudioElement;
    bool silencerActive = false;
    bool playSoundPaused = false;
    // The weapon wears with use: each shot spends `durabilityUsedOnAttack` of its record.
    bool useObjectDurability = false;
    float durabilityUsedOnAttack = 1;
    Ref<durabilityInfo> mainDurabilityInfo;

    // ---- shot effects: muzzle, shells, sound pool ----
    bool shootParticlesLocated = false;
    Ref<SceneObject> newMuzzleParticlesClone;
    engine::TaskHandle muzzleFlashCoroutine;
    // Set until a shot asks for its shell, so nothing drops before the first shot.
    bool shellCreated = true;
    // The weapon object's own clip player: the fire clip plays forward on a shot and back after
    // it; the reload clip plays during a reload.
    Ref<engine::Animation> weaponAnimation;
    bool weaponHasAnimation = false;
    bool animationForwardPlayed = false;
    bool animationBackPlayed = false;
    bool fireClipPlaying() const;
    // The launch-trajectory preview among the weapon's children, when it has one.
    Ref<launchTrayectory> parable;
    void checkParableTrayectory(bool thirdPersonPreview, bool firstPersonPreview);
    engine::TaskHandle shellCoroutine;
    bool weaponShellLocated = false;
    Ref<SceneObject> newShellClone;
    Ref<weaponShellSystem> newWeaponShellSystem;
    Trelvik::Audio::AudioElement newClipToShell;
    std::vector<Ref<SceneObject>> shells;
    float destroyShellsTimer = 0;
    bool shellsActive = false;
    bool shellsOnSceneToRemove = false;
    Ref<AudioSource> weaponEffectsSource;
    Ref<AudioSource> currentWeaponEffectsSource;
    bool currentWeaponEffectsSourceLocated = false;
    std::vector<Ref<AudioSource>> weaponEffectsSourceList;
    // Pool bookkeeping: a source is being made, the object made last and its source.
    bool createNewWeaponEffectSource = false;
    Ref<SceneObject> newWeaponEffectSource;
    Ref<AudioSource> currentAudioSource;
    // Cached "is set" checks: the shot sound and the weapon object's own source.
    bool shootAudioElementLocated = false;
    bool weaponEffectsSourceAssigned = false;
    // The scene's noise rings, found on the first shot that shows one.
    Ref<noiseMeshSystem> noiseMeshManager;
    bool noiseMeshManagerFound = false;

    // ---- run-time state ----
    bool componentsInitialized = false;
    // The weapon object's parent at set-up.
    Ref<Transform> originalParent;
    // The magazine shown in the hand during a reload (made once from the magazine model), and
    // the last magazine dropped with its collision-ignore component.
    Ref<SceneObject> currentMagazine;
    Ref<SceneObject> newClipToDrop;
    Ref<ignoreCollisionSystem> newClipIgnoreCollisionSystem;
    bool weaponObjectActive = true;
    bool weaponUpdateActive = false;
    bool currentWeapon = false;
    float lastTimeWeaponActive = 0;
    bool carryingWeaponInThirdPerson = false;
    bool carryingWeaponInFirstPerson = false;
    bool carryingWeaponPreviously = false;
    // The next carry change plays no draw or put-away sound (a view change, a quick draw).
    bool pauseDrawKeepWeaponSounds = false;
    bool aimingInThirdPerson = false;
    bool aimingInFirstPerson = false;
    float lastTimeAimWeapon = 0;
    bool fullBodyAwarenessActive = false;
    // A sight attachment is in use (attachments set it).
    bool usingSight = false;
    bool usingSightFullBodyAwareness = false;
    void setUsingSightState(bool state) { usingSight = state; }
    void setUsingSightFullBodyAwareness(bool state) { usingSightFullBodyAwareness = state; }
    bool ignoreSniperSightActive = false;
    bool usingDualWeapon = false;
    bool usingRightHandDualWeapon = false;
    bool checkReloadWeaponState = false;

    float lastShoot = 0;
    bool shootingBurst = false;
    int currentBurstAmount = 0;
    bool aimingHommingProjectile = false;
    // The aim points a homing weapon has locked while fire is held, one per muzzle at most.
    std::vector<Ref<SceneObject>> locatedEnemies;
    bool weaponCrossingSurface = false;
    // The camera ray found a surface for the projectile being fired, and that hit.
    bool surfaceFound = false;
    engine::RaycastHit surfaceFoundHit;
    // The last target found for a seeker projectile.
    Ref<SceneObject> closestEnemy;
    // The last push handed to the character by a shot.
    Vector3 forceDirection;
    // The aim point of a launched projectile, when the camera ray found one.
    // Seekers test screen visibility in viewport terms (copied from the manager at set-up).
    bool usingScreenSpaceCamera = false;
    Ref<Camera> mainCamera;
    bool objectiveFound = false;
    Vector3 aimedZone;
    int lastAmountOfFiredProjectiles = 0;
    projectileInfo newProjectileInfo;
    bool newProjectileInfoCreated = false;
    bool projectileInfoAssigned = false;
    int projectilePositionCount = 0;
    float currentRaycastDistance = 0;
    LayerMask currentLayerToCheck = 0;
    // Dry-fire clicks heard (each one is a shot attempt on an empty weapon).
    int dryFireCount = 0;
    bool weaponSettingsHUDLocated = false;

    int projectilesInMagazine = -1;
    int originalClipSize = 0;
    bool reloading = false;
    bool reloadingWithAnimationActive = false;
    bool ignoreReloadAnimationAndDelayActive = false;
    bool ignoreUseAmmoActive = false;

    float originalFireRate = 0;
    float originalProjectileDamage = 0;
    bool originalAutomaticMode = false;
    bool orignalUseBurst = false;
    bool originalSpreadState = false;
    bool originalInfiniteAmmo = false;
    bool originalUseRayCastShootValue = false;
    int originalNumberKey = -1;
    bool originalExplosiveAmmoState = false;
    bool originalDamageOverTimeAmmoState = false;
    bool originalRemoveDamageOverTimeAmmoState = false;
    bool originalSedateAmmoState = false;
    bool originalPushCharacterState = false;
    Ref<SceneObject> originalWeaponProjectile;
    bool originalProjectileWithAbilityValue = false;
    bool originalSliceObjectsDetected = false;
    float originalWeaponSpeed = 1;

    void awake() override;
    void start() override;
    void onEnable() override;
    void onDisable() override;
    void fixedUpdate() override;

    // ---- lifecycle (playerWeaponSystem.cpp) ----
    // The settings' sound elements, then the dry-fire and mark-target elements take their clips.
    void InitializeAudioElements();
    void initializeComponents();
    void activateWeaponUpdate();
    void stopActivateWeaponUpdate() { weaponUpdateActive = false; }
    bool isWeaponUpdateActive() const { return weaponUpdateActive; }
    void updateWeaponState();
    void setCurrentWeaponState(bool state);
    void setWeaponCarryState(bool thirdPersonCarry, bool firstPersonCarry);
    void setWeaponCarryStateAtOnce(bool state);
    void setPauseDrawKeepWeaponSound() { pauseDrawKeepWeaponSounds = true; }
    // The weapon's own reticles, read by the weapons manager's cursor.
    bool useCustomReticleEnabled() const { return weaponSettings.useCustomReticle; }
    Texture* getRegularCustomReticle() const { return weaponSettings.regularCustomReticle.get(); }
    Texture* getWeaponIcon() const { return weaponSettings.weaponIcon.get(); }
    SceneObject* getWeaponHUD() const { return weaponSettings.HUD.get(); }
    Texture* getWeaponInventorySlotIcon() const {
        return weaponSettings.weaponInventorySlotIcon.get();
    }
    // A missing texture keeps the icon there is.
    void setWeaponInventorySlotIcon(Texture* newIcon);
    // Whether the reload clip may play in the current view.
    bool canUseReloadAnimation() const;
    bool useAimCustomReticleEnabled() const { return weaponSettings.useAimCustomReticle; }
    Texture* getAimCustomReticle() const { return weaponSettings.aimCustomReticle.get(); }
    bool useDynamicReticleEnabled() const { return weaponSettings.useDynamicReticle; }
    const std::string& getDynamicReticleName() const { return weaponSettings.dynamicReticleName; }
    // The bone the weapon hangs from in third person: `parent`, or the authored humanoid bone
    // of `animator` when the weapon names one.
    void setWeaponParent(Transform* parent, Animator* animator);
    // The owned or not-owned callback list of the weapon.
    void checkEventsOnWeaponActivatedOrDeactivated(bool state);
    void setWeaponAimState(bool thirdPersonAim, bool firstPersonAim);
    void checkWeaponDrawEvents();
    void checkWeaponAimEvents();
    // Hands the aim flag of the current view to the held weapon's sniper-sight check.
    void checkSniperSightUsedOnWeapon();
    // True suspends the sight check, after running it once.
    void setIgnoreSniperSightActiveState(bool state);
    // Held as one of two weapons (or back to a single one, with its callback list).
    void setUsingDualWeaponState(bool state);
    // The hand of a dual pair, with the right or left callback list.
    void setUsingRightHandDualWeaponState(bool state);
    // Entering full-body awareness swaps the third-person draw lists for the first-person ones.
    void checkWeaponDrawEventsOnFullBodyAwarenessChangeState(bool entering);
    void setCharacter(SceneObject* character, SceneObject* cameraRig);
    // Wires the firearm to its held weapon (the one on the parent object), that weapon's
    // manager and the manager's camera and colliders, and to its own sound source, clip player
    // and launch preview (playerWeaponSystemComponents.cpp).
    void getWeaponComponents();
    void enableOrDisableWeaponMesh(bool state);
    bool carryingWeapon() const {
        return carryingWeaponInThirdPerson || carryingWeaponInFirstPerson;
    }
    bool isAimingWeapon() const { return aimingInThirdPerson || aimingInFirstPerson; }
    bool weaponIsMoving() const;
    void setFireRate(float value) { weaponSettings.fireRate = value; }
    void setOriginalFireRate() { weaponSettings.fireRate = originalFireRate; }
    void setProjectileDamage(float value) { weaponSettings.projectileDamage = value; }
    void setOriginalProjectileDamage() {
        weaponSettings.projectileDamage = originalProjectileDamage;
    }
    void setAutomaticFireMode(bool state) { weaponSettings.automatic = state; }
    void setOriginalAutomaticFireMode() { weaponSettings.automatic = originalAutomaticMode; }
    void setBurstModeState(bool state);
    void setOriginalBurstMode() { setBurstModeState(orignalUseBurst); }
    void setInfiniteAmmoValue(bool state) { weaponSettings.infiniteAmmo = state; }
    void setOriginalInfiniteAmmo() { weaponSettings.infiniteAmmo = originalInfiniteAmmo; }
    void setNumberKey(int value);

    // ---- secondary actions, accessors and more run-time modifiers
    //      (playerWeaponSystemActions.cpp) ----
    // Allowed in first person; in third person unless they are kept for aiming, or in
    // full-body awareness where the weapon allows it.
    bool canUseSecondaryAction() const;
    void activateSecondaryAction();
    void activateSecondaryActionOnDownPress();
    void activateSecondaryActionOnUpPress();
    void activateSecondaryActionOnUpHold();
    void activateForwardAcion();
    void activateBackwardAcion();
    // After a reload the draw lists run again in full-body awareness, else the aim lists.
    void checkWeaponEventsAfterReload();
    void resetWeaponMeshTransform();
    // The melee blow's camera shake of the view the weapon is carried in, when it uses one.
    void checkMeleeAttackShakeInfo();
    Transform* getMainCameraTransform() const;
    bool isWeaponOnRecoil() const;
    void setFullBodyAwarenessActiveState(bool state) { fullBodyAwarenessActive = state; }
    void setNewReloadTimeFirstPerson(float newValue) {
        weaponSettings.reloadTimeFirstPerson = newValue;
    }
    void pauseOrResumePlaySoundOnWeapon(bool state) { playSoundPaused = state; }
    Transform* getWeaponParent() const;
    Transform* getWeaponsParent() const { return weaponSettings.weaponParent.get(); }
    IKWeaponSystem* getIKWeaponSystem() const { return IKWeaponManager.get(); }
    playerWeaponsManager* getPlayerWeaponsManger() const { return weaponsManager.get(); }
    bool isAimingInThirdPerson() const { return aimingInThirdPerson; }
    void setWeaponUseRayCastShoot(bool state) { weaponSettings.useRayCastShoot = state; }
    void setOriginalWeaponUseRayCastShoot() {
        weaponSettings.useRayCastShoot = originalUseRayCastShootValue;
    }
    void setKillOneShotState(bool state) { weaponSettings.killInOneShot = state; }
    void setSliceObjectsDetectedState(bool state) { weaponSettings.sliceObjectsDetected = state; }
    void setOriginalSliceObjectsDetected() {
        weaponSettings.sliceObjectsDetected = originalSliceObjectsDetected;
    }
    void setWeaponShootSoundEffect(AudioClip* clip);
    void setWeaponImpactSoundEffect(AudioClip* clip);
    void setReducedVelocity(float multiplier) { weaponSpeed = originalWeaponSpeed * multiplier; }
    void setNormalVelocity() { weaponSpeed = originalWeaponSpeed; }
    // Run-time changes of the shot, made by attachments through the weapons manager; each
    // `setOriginal...` restores the value the firearm was configured with.
    void setSpreadState(bool state) { weaponSettings.useProjectileSpread = state; }
    void setOriginalSpreadState() { weaponSettings.useProjectileSpread = originalSpreadState; }
    void setExplosiveAmmoState(bool state) { weaponSettings.isExplosive = state; }
    void setOriginalExplosiveAmmoState() {
        weaponSettings.isExplosive = originalExplosiveAmmoState;
    }
    void setDamageOverTimeAmmoState(bool state) { weaponSettings.damageTargetOverTime = state; }
    void setOriginalDamageOverTimeAmmoState() {
        weaponSettings.damageTargetOverTime = originalDamageOverTimeAmmoState;
    }
    void setRemoveDamageOverTimeAmmoState(bool state) {
        weaponSettings.removeDamageOverTimeState = state;
        resetAmmoState(state);
    }
    void setOriginalRemoveDamageOverTimeAmmoState() {
        setRemoveDamageOverTimeAmmoState(originalRemoveDamageOverTimeAmmoState);
    }
    void setSedateAmmoState(bool state) {
        weaponSettings.sedateCharacters = state;
        resetAmmoState(state);
    }
    void setOriginalSedateAmmoState() { setSedateAmmoState(originalSedateAmmoState); }
    // Sedative ammunition and ammunition that removes damage over time deal no direct damage, do
    // not explode and deal no damage over time; false restores the three set-up values.
    void resetAmmoState(bool state) {
        weaponSettings.projectileDamage = state ? 0 : originalProjectileDamage;
        weaponSettings.isExplosive = state ? false : originalExplosiveAmmoState;
        weaponSettings.damageTargetOverTime = state ? false : originalDamageOverTimeAmmoState;
    }
    void setPushCharacterState(bool state) { weaponSettings.pushCharacters = state; }
    void setOriginalPushCharacterState() {
        weaponSettings.pushCharacters = originalPushCharacterState;
    }
    void setNewWeaponProjectile(SceneObject* newProjectile);
    void setOriginalWeaponProjectile();
    void setProjectileWithAbilityState(bool state) { weaponSettings.projectileWithAbility = state; }
    void setOriginalProjectileWithAbilityValue() {
        weaponSettings.projectileWithAbility = originalProjectileWithAbilityValue;
    }
    // The set-up damage times the multiplier (not compounded over calls).
    void setProjectileDamageMultiplier(float multiplier) {
        weaponSettings.projectileDamage = originalProjectileDamage * multiplier;
    }
    void setSilencerState(bool state) { silencerActive = state; }
    void setBurstAmount(int newAmount) { weaponSettings.burstAmount = newAmount; }
    int getOriginalWeaponNumberKey() const;

    // ---- durability (playerWeaponSystemDurability.cpp); each does nothing, or answers -1,
    // without `useObjectDurability` ----
    void updateDurabilityAmountState();
    void initializeDurabilityValue(float newAmount, int currentObjectIndex);
    void setInventoryObjectIndex(int currentObjectIndex);
    float getDurabilityAmount();
    void repairObjectFully();
    void breakFullDurabilityOnCurrentWeapon();
    // A shot's wear; the manager hears when the weapon is worn out.
    void checkDurabilityOnAttack();
    void setDurabilityUsedOnAttackValue(float newValue) { durabilityUsedOnAttack = newValue; }

    // ---- firing (playerWeaponSystemFire.cpp) ----
    void shootWeapon(bool isThirdPersonView, bool shootAtKeyDown, bool fullbodyAwarenessActive);
    float getFireRate() const;
    // A weapon with an ability: the press (true) or release callbacks, and the hold callbacks
    // the weapons manager runs after each pressed shot.
    void checkWeaponAbility(bool keyDown);
    void checkWeaponAbilityHoldButton();
    void setProjectileSpecialActionActiveState(bool state) {
        projectileSpecialActionActive = state;
    }
    void setProjectileSpecialActionValue(bool state) { projectileSpecialActionValue = state; }
    bool projectileSpecialActionActive = false;
    bool projectileSpecialActionValue = false;
    // The authored reload time of the view, over the weapons manager's reload speed stat.
    float getReloadTime(bool firstPerson) const;
    void setProjectileInfo();
    void setProjectileInfoAssignedValue(bool state) { projectileInfoAssigned = state; }
    // Random scatter angles (degrees, about x, y, z) for the current view.
    Vector3 setProjectileSpread() const;
    // While a homing weapon collects targets: the tagged character or vehicle under the camera
    // ray is locked (its aim point), up to one per muzzle.
    void lockHomingTarget();
    // Removes the marker of each locked target, in order, and forgets the locks.
    void removeLocatedEnemiesIcons();
    // The target a seeker shot from `shootPosition` homes on, or null.
    SceneObject* setSeekerProjectileInfo(Vector3 shootPosition);
    // Sets a launched projectile's body moving: the velocity that lands it on the aim point, or
    // a push along the launch direction.
    // On a character under custom gravity the projectile gets a gravity component pulling
    // opposite to his up: zero gravity with him, or his spherical walk's values.
    void applyCharacterGravity(SceneObject& projectile);
    void launchCurrentProjectile(Rigidbody& body, Vector3 cameraDirection);
    // The launch velocity from `origin` that lands on the aim point; (-1, -1, -1) without one.
    Vector3 getParableSpeed(Vector3 origin, Vector3 target, Vector3 cameraDirection) const;
    bool isShootingBurst() const { return shootingBurst; }
    int getLastAmountOfFiredProjectiles() const { return lastAmountOfFiredProjectiles; }
    void resetLastAmountOfFiredProjectiles() { lastAmountOfFiredProjectiles = 0; }
    // ---- shot effects (playerWeaponSystemEffects.cpp) ----
    // Shot sound (true) or the dry-fire click, spaced like shots (false).
    void playWeaponSoundEffect(bool hasAmmo);
    void playSound(Trelvik::Audio::AudioElement& clipSound);
    AudioSource* getAudioSourceFromPool();
    void checkWeaponShootNoise();
    // The weapons manager shakes the camera for this weapon's shot (the hand of a pair).
    void checkWeaponCameraShake();
    // The noise-ring manager: the cached one, the scene's instance, one created by its name, or
    // any in the scene; null when there is none.
    noiseMeshSystem* getNoiseMeshManager();
    void createMuzzleFlash();
    void enableMuzzleFlashLight();
    void createShells();
    void createShellsWithDelay();
    void createShellsAtOnce();
    void checkDroppedShellsRemoval();

    // ---- the weapon's own HUD (playerWeaponSystemHUD.cpp) ----
    // Shows or hides the magazine and reserve counts the weapon carries.
    void enableHUD(bool state);
    // The same without the dual-weapon rules.
    void enableHUDTemporarily(bool state);
    // Magazine count and reserve ("Inf" with infinite ammunition) in the weapon's own texts.
    void updateAmmoInfo();
    // Moves the ammunition panel to the point of the view (and hand, when dual wielding).
    void changeHUDPosition(bool thirdPerson);

    // ---- ammunition and reloading (playerWeaponSystemAmmo.cpp) ----
    void setAmmoValues();
    void setInitialProjectilesInMagazine(int newProjectilesInMagazine);
    void useAmmo();
    void useAmmo(int amount);
    void useRemainAmmo(int amount);
    void getAmmo(int amount);
    void getAndUpdateAmmo(int amount);
    void addAuxRemainAmmo(int amount);
    void setRemainAmmoAmount(int newRemainAmmoAmount);
    void setMagazineSize(int magazineSize);
    void setOriginalMagazineSize();
    void setCurrentProjectilesInMagazine(int newAmount);
    void setWeaponClipSizeValue(int newValue) { weaponSettings.clipSize = newValue; }
    const std::string& getWeaponSystemAmmoName() const { return weaponSettings.ammoName; }
    int getWeaponNumberKey() const { return weaponSettings.numberKey; }
    // The inventory's quick-access slot text of this weapon, through the weapons manager.
    void checkToUpdateInventoryWeaponAmmoTextFromWeaponSystem();
    void checkToUpdateInventoryWeaponAmmoTextByWeaponNumberKey();
    // Shows (made once from the magazine model) or hides the magazine in the character's hand.
    void placeMagazineInPlayerHand(bool state);
    int getProjectilesInMagazine() const { return weaponSettings.clipSize; }
    int getWeaponClipSize() const { return weaponSettings.clipSize; }
    int getMagazineSize() const { return weaponSettings.ammoPerClip; }
    int getRegularRemainAmmo() const { return weaponSettings.remainAmmo; }
    int getAmmoAmountToRefillMagazine() const;
    bool isCurrentMagazineEmpty() const { return weaponSettings.clipSize == 0; }
    bool isRemainAmmoEmpty() const { return weaponSettings.remainAmmo == 0; }
    bool remainAmmoInClip() const { return weaponSettings.clipSize > 0; }
    bool hasAnyAmmo() const;
    bool hasAmmoLimit() const { return weaponSettings.useAmmoLimit; }
    bool hasMaximumAmmoAmount() const;
    bool canIncreaseRemainAmmo() const;
    int ammoAmountToMaximumLimit() const;
    int getAllRemainAmmoOnWeapon() const;
    bool isUseRemainAmmoFromInventoryActive() const;
    // "magazine/reserve", the reserve reading "Inf" with infinite ammunition.
    std::string getCurrentAmmoText() const;
    int getEffectiveMagazineCapacity() const;
    // The most rounds the weapon holds, magazine and reserve together: its ammunition limit and
    // a full magazine, or, without a limit, far more than any game hands out.
    static constexpr int maxRoundsCarried = 1000000;
    int getMostRoundsCarried() const;
    void reloadWeapon();
    void manualReload();
    void checkRemainAmmo();
    void reloadSingleProjectile();
    void cancelReloadIfActive();
    void stopReloadAction();
    void stopReloadCoroutine();
    // Leaves a copy of the magazine model at the drop point (the firearm never removes it).
    void dropClip();
    bool isWeaponReloading() const { return reloading; }
    void setReloadingWithAnimationActiveState(bool state) { reloadingWithAnimationActive = state; }
    bool isReloadingWithAnimationActive() const { return reloadingWithAnimationActive; }
    void setIgnoreReloadAnimationAndDelayActiveState(bool state) {
        ignoreReloadAnimationAndDelayActive = state;
    }
    void setIgnoreUseAmmoActiveState(bool state) { ignoreUseAmmoActive = state; }

  private:
    engine::TaskHandle reloadCoroutine;
    float lastDryFire = -1;
    engine::Task waitToReload();
    engine::Task enableMuzzleFlashCoroutine();
    engine::Task createShellsWithDelayCoroutine();
    void removeShell(SceneObject* shell);
    void fireMuzzles(Vector3 cameraPosition, Vector3 cameraDirection, bool fullbodyAwareness);
    bool castAimRay(Vector3 origin, Vector3 direction, engine::RaycastHit& hit) const;
    void updateAmmoDisplays();
    // Set-up: remembers the parent, hangs the weapon from its bone outside first person and
    // gathers the held weapon's keep positions under one holder there.
    void placeInWeaponParent();
    // Whether the character looks from the head: first person or full-body awareness.
    bool inFirstPersonView() const;
};
