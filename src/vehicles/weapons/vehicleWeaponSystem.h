// A vehicle's mounted weapons: named records, one of them current, switched on while a driver
// sits in the vehicle. The weapons aim after the vehicle camera on a turning base within pitch
// and yaw windows (vehicleWeaponSystemAim.cpp), fire rays or projectiles at the aimed point
// (vehicleWeaponSystemFire.cpp) and keep per-weapon ammunition in a clip and a reserve, which
// they report to the vehicle's state hub for its HUD.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/input/touch.h"
#include "engine/math/color.h"
#include "engine/math/ray.h"
#include "engine/physics/physicsTypes.h"
#include "src/combat/projectiles/projectileInfo.h"
#include "src/combat/projectiles/shotSettings.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"
#include "src/vehicles/cameras/vehicleCameraController.h"
#include "src/vehicles/hud/playerHUDManager.h"

// Members of these types are held through `Ref`, so a declaration is enough here.
// `playerHUDManager` is the exception: its nested `vehicleHUDElements` is stored by value below,
// which needs the full header, as does `vehicleCameraController::shakeSettingsInfo` in the weapon
// record.
class vehicleHUDManager;
class inputActionManager;
class vehicleGravityControl;
class projectileSystem;
class playerCamera;
class playerInputManager;
class playerHUDManager;
class vehicleLaser;
class launchTrayectory;
namespace engine {
class RawImage;
class RectTransform;
class Animation;
class Light;
// A function may be declared with an incomplete return type, so this is enough for the coroutine
// declarations below. A source file that defines one of them must include `engine/core/task.h`, as
// the aiming file does.
class Task;
}  // namespace engine

// The steps pass their results through member fields, not return values. `getCameraInfo` stores
// the camera, `aimStep` turns it into an aim transform and two base targets, and `baseTurnStep`
// and `firingDirectionStep` read what it left. Changing the order of the steps makes a later one
// work with the values of the previous pass. Objects that may be unset are checked before use, and
// a missing one usually leaves the last values standing.
class vehicleWeaponSystem : public engine::Behaviour {
  public:
    using AudioElement = Trelvik::Audio::AudioElement;

    // One weapon; the shot settings shared with the projectile record come from `shotSettings`.
    struct vehicleWeapons : shotSettings {
        std::string Name;
        int numberKey = 0;
        // Read by `checkCurrentWeaponCustomReticle`. The tint and size below are applied only when
        // their own flags are set too; otherwise the cursor keeps the tint or size it has at that
        // moment.
        bool useCustomReticle = false;
        Ref<Texture> customReticle;
        bool useCustomReticleColor = false;
        Color customReticleColor = Color(1, 1, 1, 1);
        bool useCustomReticleSize = false;
        Vector2 customReticleSize = Vector2(60, 60);
        // Takes effect when the player moves in the 3D world or the vehicle has no turning base.
        // In the remaining case, a turning base outside the 3D world, `checkIfDisableWeaponCursor`
        // keeps the cursor shown whatever this says.
        bool disableWeaponCursorWhileNotShooting = false;
        // Seconds counted from `lastTimeFired`, compared strictly: with a shot at 12.0 and a delay
        // of 3, the cursor is hidden by the first check later than 15.0.
        float delayToDisableWeaponCursor = 0;
        bool useRayCastShoot = false;
        bool useRaycastAllToCheckSurfaceFound = true;
        float maxDistanceToRaycastAll = 200;
        bool useRaycastCheckingOnRigidbody = false;
        float customRaycastCheckingRate = 0;
        float customRaycastCheckingDistance = 0.1f;
        bool fireWeaponForward = false;
        bool enabled = false;
        bool useRaycastShootDelay = false;
        float raycastShootDelay = 0;
        bool getDelayWithDistance = false;
        float delayWithDistanceSpeed = 0;
        float maxDelayWithDistance = 0;
        bool useFakeProjectileTrails = false;
        int ammoPerClip = 0;
        bool removePreviousAmmoOnClip = false;
        bool infiniteAmmo = false;
        int remainAmmo = 0;
        int clipSize = 0;
        bool startWithEmptyClip = false;
        bool autoReloadWhenClipEmpty = true;
        bool useAmmoLimit = false;
        int ammoLimit = 0;
        // The count that the limit helpers compare with `ammoLimit`. It is separate from
        // `remainAmmo`, so code that changes one must decide what happens to the other.
        int auxRemainAmmo = 0;
        bool shootAProjectile = false;
        bool projectileWithAbility = false;
        bool automatic = false;
        float fireRate = 0;
        float reloadTime = 0;
        float projectileDamage = 0;
        float projectileSpeed = 0;
        int projectilesPerShoot = 0;
        bool useProjectileSpread = false;
        float spreadAmount = 0;
        bool isImplosive = false;
        bool isExplosive = false;
        float explosionForce = 0;
        float explosionRadius = 0;
        bool useExplosionDelay = false;
        float explosionDelay = 0;
        float explosionDamage = 0;
        bool pushCharacters = false;
        bool applyExplosionForceToVehicles = true;
        float explosionForceToVehiclesMultiplier = 0.2f;
        bool searchClosestWeakSpot = false;
        std::vector<Ref<Transform>> projectilePosition;
        bool ejectShellOnShot = false;
        Ref<SceneObject> shell;
        std::vector<Ref<Transform>> shellPosition;
        float shellEjectionForce = 200;
        std::vector<Ref<AudioClip>> shellDropSoundList;
        std::vector<AudioElement> shellDropAudioElements;
        Ref<SceneObject> weapon;
        std::string animation;
        Ref<engine::Animation> weaponAnimation;
        Ref<SceneObject> scorch;
        float scorchRayCastDistance = 0;
        bool autoShootOnTag = false;
        LayerMask layerToAutoShoot;
        std::vector<std::string> autoShootTagList;
        float maxDistanceToRaycast = 0;
        bool shootAtLayerToo = false;
        bool applyForceAtShoot = false;
        Vector3 forceDirection;
        bool useCustomTransformToForceShoot = false;
        Ref<Transform> customTransformToForceShoot;
        float forceAmount = 0;
        bool isHommingProjectile = false;
        bool isSeeker = false;
        bool targetOnScreenForSeeker = true;
        float waitTimeToSearchTarget = 0;
        float impactForceApplied = 0;
        engine::ForceMode forceMode = engine::ForceMode::Force;
        bool applyImpactForceToVehicles = false;
        float impactForceToVehiclesMultiplier = 1;
        float forceMassMultiplier = 1;
        Ref<AudioClip> reloadSoundEffect;
        AudioElement reloadAudioElement;
        Ref<AudioClip> shootSoundEffect;
        AudioElement shootAudioElement;
        Ref<AudioClip> impactSoundEffect;
        AudioElement impactAudioElement;
        Ref<AudioClip> outOfAmmo;
        AudioElement outOfAmmoAudioElement;
        Ref<SceneObject> muzzleParticles;
        Ref<SceneObject> projectileParticles;
        Ref<SceneObject> impactParticles;
        bool killInOneShot = false;
        bool useDisableTimer = false;
        float noImpactDisableTimer = 0;
        float impactDisableTimer = 0;
        std::string locatedEnemyIconName = "Homing Located Enemy";
        std::vector<std::string> tagToLocate;
        bool activateLaunchParable = false;
        bool useParableSpeed = false;
        Ref<Transform> parableTrayectoryPosition;
        Ref<Transform> parableDirectionTransform;
        bool useMaxDistanceWhenNoSurfaceFound = false;
        float maxDistanceWhenNoSurfaceFound = 0;
        Ref<SceneObject> projectileModel;
        Ref<SceneObject> projectileToShoot;
        vehicleCameraController::shakeSettingsInfo shootShakeInfo;
        int impactDecalIndex = 0;
        bool isLaser = false;
        bool useMuzzleFlash = false;
        Ref<engine::Light> muzzleFlahsLight;
        float muzzleFlahsDuration = 0;
        bool useRemoteEventOnObjectsFound = false;
        std::vector<std::string> remoteEventNameList;
        bool useRemoteEventOnObjectsFoundOnExplosion = false;
        std::string remoteEventNameOnExplosion;
        std::vector<std::string> bodyPartsSliceList;
        bool showSliceGizmo = false;
        bool activateRigidbodiesOnNewObjects = true;
        bool useGeneralProbabilitySliceObjects = false;
        float generalProbabilitySliceObjects = 0;
        bool newProjectileInfoCreated = false;
        projectileInfo newProjectileInfo;
    };

    // ---- settings ----
    bool weaponsEnabled = true;
    Ref<AudioSource> weaponsEffectsSource;
    Ref<AudioClip> outOfAmmo;
    AudioElement outOfAmmoAudioElement;
    LayerMask layer;
    LayerMask targetForScorchLayer;
    bool useCustomIgnoreTags = false;
    std::vector<std::string> customTagsToIgnoreList;
    // Edges of the accepted pitch window in Euler degrees, which run from 0 to 360, so a window
    // around zero has two parts: [0, 25] or [315, 360]. A pitch of 350 passes as ten degrees to
    // the other side of zero, while 40 is refused.
    float minimumX = 25, maximumX = 315;
    // With both edges at 360 the first part of the window is [0, 360], so the default lets the
    // base turn all the way round.
    float minimumY = 360, maximumY = 360;
    // When false, `aimStep` returns at once, so no base targets or `aimingCorrectly` are worked
    // out, and the cursor stays hidden except for weapons that show it around a shot.
    bool hasBaseRotation = true;
    Ref<SceneObject> mainVehicleWeaponsGameObject;
    // The names cross with the target fields: `baseX` is the pitch part and turns towards
    // `baseYTargetRotation`, while `baseY` is the yaw part and turns towards
    // `baseXTargetRotation`. Pairing them by letter would swap the two axes.
    Ref<SceneObject> baseX, baseY;
    // A measuring transform: `aimStep` points it along the aim in world space, then reads its
    // local Euler angles. The pitch and yaw windows are therefore relative to its parent, and
    // changing that parent shifts what counts as zero.
    Ref<Transform> weaponLookDirection;
    int weaponsSlotsAmount = 0;
    float minSwipeDist = 20;
    bool projectilesPoolEnabled = true;
    int maxAmountOfPoolElementsOnWeapon = 30;
    std::vector<vehicleWeapons> weapons;
    Ref<SceneObject> vehicle;
    // Replaces the camera as aim transform while the camera is locked or takes no rotation input.
    // If it is null then, `aimStep` stops before the windows and the base keeps its last targets.
    Ref<Transform> noInputWeaponDirection;
    bool canRotateWeaponsWithNoCameraInput = false;
    float noCameraInputWeaponRotationSpeed = 0;
    float weaponCursorMovementSpeed = 0;
    float weaponCursorHorizontalLimit = 0, weaponCursorVerticalLimit = 0;
    LayerMask weaponCursorRaycastLayer;
    bool useWeaponCursorScreenLimit = false;
    float circleCameraLimit2_5d = 7;
    // Not degrees per second but a blend rate: each step covers `dt * speed` of the remaining
    // turn. At 10 with a step of 0.02 that is a fifth of what is left, so the base slows as it
    // nears the target.
    float baseXRotationSpeed = 10, baseYRotationSpeed = 10;
    std::string mainDecalManagerName = "Decal Manager";
    int weaponIndexToStart = 0;
    Ref<vehicleCameraController> vehicleCameraManager;
    Ref<Rigidbody> mainRigidbody;
    Ref<inputActionManager> actionManager;
    Ref<vehicleHUDManager> hudManager;
    Ref<launchTrayectory> parable;
    Ref<vehicleGravityControl> gravityControlManager;

    // ---- run-time state ----
    bool weaponsActivate = false;
    bool reloading = false;
    // Decided by pitch alone in `aimStep`; a yaw outside its window does not clear it.
    bool aimingCorrectly = false;
    int currentWeaponIndex() const { return choosedWeapon; }
    bool currentWeaponLocated = false;
    std::vector<Ref<SceneObject>> locatedEnemies;
    std::vector<Ref<SceneObject>> shells;
    // The last angles that passed their windows. Each axis is kept separately, so when pitch is
    // refused at 40 the base holds its old pitch and still follows the yaw.
    float rotationY = 0, rotationX = 0;
    float lastShoot = 0;
    bool shellsOnSceneToRemove = false;
    // Stamped by `checkIfEnableWeaponCursor`, and only for weapons that hide their cursor between
    // shots.
    float lastTimeFired = 0;
    float destroyShellsTimer = 0;
    int choosedWeapon = 0;
    std::string currentWeaponName;
    bool aimingHomingProjectile = false, usingLaser = false, launchingProjectile = false,
         objectiveFound = false;
    bool touchPlatform = false, touchEnabled = false, touching = false;
    // The touch being read and where the current swipe began.
    engine::Touch currentTouch;
    Vector3 swipeStartPos;
    bool shootingPreviously = false;
    Ref<SceneObject> currentProjectile;
    Ref<projectileSystem> currentProjectileSystem;
    Ref<Rigidbody> currentProjectileRigidbody;
    Ref<SceneObject> closestEnemy;
    Ref<Transform> currentWeaponDirection, vehicleCameraTransform;
    Vector3 baseXTargetRotation, baseYTargetRotation;
    Quaternion noInputWeaponDirectionTargetRotation;
    Vector2 lookAngle;
    Ref<Transform> vehicleCameraManagerTransform;
    Ref<SceneObject> parableGameObject;
    Vector3 aimedZone;
    Ref<SceneObject> currentDriver;
    Ref<Transform> mainCameraTransform;
    // Has two meanings. With a camera that turns with the look it is the camera's own position;
    // without rotation input `firingDirectionStep` treats it as the point to fire at and subtracts
    // the position of `weaponLookDirection` from it.
    Vector3 currentMainCameraPosition;
    Ref<Camera> mainCamera;
    Ref<playerCamera> playerCameraManager;
    Ref<playerHUDManager> vehicleHUDInfoManager;
    // The HUD's vehicle cursor, its image and element record, its size and the screen bounds
    // it moves within.
    Ref<engine::RectTransform> weaponCursor;
    Ref<engine::RawImage> weaponCursorImage;
    // Copied when the cursor is first bound, and the source of the default image, tint and size
    // that are put back after a custom reticle.
    playerHUDManager::vehicleHUDElements currentHUDElements;
    Vector2 currentLockedCameraCursorSize;
    // Screen size less cursor size, so a 60 wide cursor on a 1920 wide screen gives 1860. Worked
    // out in `getWeaponCursorElements`, from the size the cursor has at that call.
    float horizontaLimit = 0, verticalLimit = 0;
    Ref<playerInputManager> playerInput;
    bool weaponsPaused = false;
    // `aimStep` clears it while the player camera is locked, which makes `firingDirectionStep` aim
    // from the weapon to the stored point instead of along the camera.
    bool currentCameraUseRotationInput = false;
    bool weaponCursorDisabled = false;
    Vector3 pointTargetPosition;
    // Not always of unit length. The camera's forward is, and so is the result outside the 3D
    // world, but in the 3D world without rotation input it is the plain difference: a target 50
    // units away gives a vector of length 50.
    Vector3 projectileDirectionToLook;
    Ref<SceneObject> currentDetectedSurface, currentTargetDetected;
    // The cursor-steered aim: this frame's look axis, the clamped cursor place and the ray
    // through the cursor.
    Vector2 axisValues;
    float horizontalMouse = 0, verticalMouse = 0;
    float posX = 0, posY = 0;
    engine::Ray newRay;
    Ref<Transform> currentTargetToAim;
    Vector3 targetDirection;
    Quaternion targetRotation;
    // `usingCameraWithNoInput` remembers that the cursor was steering, so that the return to a
    // camera with rotation input re-centres the cursor once and not on every pass.
    bool playerCameraIsLocked = false, playerMovingOn3dWorld = true, usingCameraWithNoInput = false;
    // Set when a custom reticle is applied. Until then a weapon without one leaves the cursor
    // image untouched.
    bool usingCustomReticle = false;
    bool usingScreenSpaceCamera = false;
    Ref<vehicleLaser> currentVehicleLaser;
    bool componentsInitialized = false;
    bool autoShootOnTagActive = false;
    Ref<SceneObject> previousTargetDetectedOnAutoShootOnTag, currentTargetDetectedOnAutoShootOnTag;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    // ---- lifecycle and selection (vehicleWeaponSystem.cpp) ----
    void changeWeaponState(bool state);
    void setWeaponsPausedState(bool state) { weaponsPaused = state; }
    void setWeaponsEnabledState(bool state);
    void setWeaponsEnabedStateAndWeaponMeshes(bool state);
    void setMainVehicleWeaponsGameObjectParent(Transform* newParent);
    const engine::MessageTable* messageTable() const override;
    void inputShootWeapon();
    void inputHoldOrReleaseShootWeapon(bool holdingButton);
    void inputNextOrPreviousWeapon(bool setNextWeapon);
    void chooseNextWeapon();
    void choosePreviousWeapon();
    void weaponChanged();
    // The current record; null before a weapon is selected or with no weapons at all.
    vehicleWeapons* getCurrentWeapon();

    // ---- ammunition (vehicleWeaponSystem.cpp) ----
    void getAmmo(const std::string& ammoName, int amount);
    void useAmmo();
    void updateAmmo();
    void autoReload();
    void checkRemainAmmo();
    bool checkIfWeaponIsAvailable(const std::string& weaponName);
    bool hasAmmoLimit(const std::string& weaponName);
    bool hasMaximumAmmoAmount(const std::string& weaponName);
    bool hasMaximumAmmoAmount(const vehicleWeapons& weaponToCheck);
    // The comparison is strict, so a weapon exactly at its limit takes no more. `useAmmoLimit` is
    // not consulted here; with the default limit of 0 and a count of 0 the answer is false, so
    // callers have to check that flag themselves.
    bool canIncreaseRemainAmmo(const vehicleWeapons& weaponToCheck) const {
        return weaponToCheck.auxRemainAmmo < weaponToCheck.ammoLimit;
    }
    // With a limit of 100 and a count of 80 the room is 20. A count already above the limit gives
    // a negative number, which must not be passed on as an amount to add.
    int ammoAmountToMaximumLimit(const vehicleWeapons& weaponToCheck) const {
        return weaponToCheck.ammoLimit - weaponToCheck.auxRemainAmmo;
    }
    // Adds without clamping. To stay within the limit, cut the amount to
    // `ammoAmountToMaximumLimit` first: with room for 20, an offer of 50 should arrive here as 20.
    void addAuxRemainAmmo(vehicleWeapons& weaponToCheck, int amount) {
        weaponToCheck.auxRemainAmmo += amount;
    }
    // What a pickup offering `amount` for the weapon named `weaponName` may give: the room left
    // under the last enabled record's limit, reserved at once.
    int getVehicleWeaponAmmoAmountToPick(const std::string& weaponName, int amount);
    std::string getCurrentWeaponName() const {
        return currentWeaponLocated ? currentWeaponName : "";
    }
    int getCurrentWeaponClipSize();
    int getCurrentWeaponRemainAmmo();
    // Prepares the records as the vehicle-parts builder does: the configured clip is the full
    // clip, the firing animation is taken from the weapon object.
    void setVehicleWeaponsComponents();

    // ---- firing (vehicleWeaponSystemFire.cpp) ----
    void shootWeapon(bool shootAtKeyDown);
    void setProjectileInfo();
    Vector3 setProjectileSpread();
    SceneObject* setSeekerProjectileInfo(Vector3 shootPosition);
    void launchCurrentProjectile(Vector3 cameraDirection);
    Vector3 getParableSpeed(Vector3 origin, Vector3 target, Vector3 cameraDirection);
    void checkParableTrayectory(bool parableState);
    void changeWeaponLaserState(bool state);
    void checkAutoShootOnTag();
    void resetAutoShootValues();
    void removeLocatedEnemiesIcons();
    void createMuzzleFlash();
    void createShells();
    void checkShotShake();
    void playWeaponSoundEffect(bool hasAmmo);
    void enableMuzzleFlashLight();
    void testWeaponShake(int weaponIndex);

    // ---- aiming (vehicleWeaponSystemAim.cpp) ----
    void getCameraInfo(Transform* camera, bool useRotationInput);
    // Runs on each `getCameraInfo`, so a new camera always starts with a centred cursor. The
    // binding itself happens once and is reused while `weaponCursor` stays set.
    void getWeaponCursorElements();
    void resetWeaponCursorPosition();
    void checkCurrentWeaponCustomReticle();
    void checkIfEnableWeaponCursor();
    // Handles three cases in order: a weapon that hides its cursor between shots waits for its
    // delay, a vehicle without a turning base hides the cursor, and otherwise a hidden cursor is
    // shown again. The first case returns even when nothing changes, so the later ones cannot undo
    // the cursor shown by a shot.
    void checkIfDisableWeaponCursor();
    void rotateWeapon();
    // Steps the cursor-driven aim (a camera without rotation input or a locked camera): the
    // look axis moves the HUD cursor, and the weapons aim at what lies under it.
    void steerCursorAim();
    // Shows or hides the HUD's vehicle cursor (when one is bound) and records the state.
    void setWeaponCursorShown(bool state);

  private:
    void initializeComponents();
    // Chooses the aim transform first, because a locked camera also replaces the stored camera
    // transforms, and only then measures the angles against the windows. A refused angle leaves
    // the old target in place instead of clamping to the window's edge.
    void aimStep();
    void firingDirectionStep();
    void baseTurnStep(float dt);
    void weaponChangeByKeyStep();
    void weaponChangeBySwipeStep();
    void homingMarkStep();
    void laserStep();
    void launchStep();
    void shellRemovalStep(float dt);
    bool belongsToVehicle(Collider* collider) const;
    void despawn(SceneObject* object);
    void playOnSelf(AudioElement& element);
    void fireMuzzle(vehicleWeapons& w, std::size_t index, Vector3 gravityUp);
    engine::Task reloadTask(float reloadTime);
    // Blends from the rotations held at the start, with progress growing by three times the frame
    // time, so it lasts about a third of a second. At 0.1 s a frame it goes 0.3, 0.6, 0.9, 1.2 and
    // ends on the fourth step. It writes the same local rotations as `baseTurnStep`, so if both
    // run, each continues from what the other left.
    engine::Task returnToRestTask();
    // The light is taken by value because a coroutine copies its parameters into its own frame; a
    // reference could outlive the caller's variable once the task has waited.
    engine::Task muzzleFlashTask(Ref<engine::Light> light, float duration);
    // The shell drop sound chosen last: kept while a weapon has no drop sounds.
    int lastShellDropIndex_ = -1;
    engine::TaskHandle reloadCoroutine_, restCoroutine_, muzzleFlashCoroutine_;
};
