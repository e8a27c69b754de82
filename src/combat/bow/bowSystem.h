// The character's bow: drawing and holstering, aiming, loading and pulling an arrow, firing it
// through the selected arrow type's standalone shooter, changing the arrow type, firing without
// the aim input, and the camera, body and slow-motion effects that go with aiming. The bow object
// itself is held through the melee system; each bow object carries a `bowHolderSystem`, and the
// character's `arrowManager` links the arrows to the inventory. Real time (the unscaled clock)
// gates the shots, so slow motion does not stretch them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}
// Declarations are enough here because the class holds these types through Ref or pointers; a
// source file that calls into them has to include their headers.
class playerActionSystem;
class playerController;
class playerCamera;
class upperBodyRotationSystem;
class headTrack;
class grabbedObjectMeleeAttackSystem;
class arrowManager;
class bowHolderSystem;
class durabilityInfo;
class simpleWeaponSystem;

// The flags build on each other: bowActive means drawn, aimingBowActive lets an arrow be loaded,
// and bowLoadedActive together with a pull stamp lets it be fired. Optional references may be
// null, and the methods skip the part that needs them.
class bowSystem : public engine::Behaviour {
  public:
    // One surface rule handed to each arrow fired: what an arrow does on a surface of this name.
    struct arrowSurfaceTypeInfo {
        std::string Name;
        bool isObstacle = false;
        bool arrowBounceOnSurface = false;
        bool dropArrowPickupOnBounce = false;
        bool addExtraForceOnBounce = false;
        float extraForceOnBounce = 0;
    };

    // One arrow type: the standalone shooter that fires it, its inventory item, its icon and
    // how the pull time scales its damage and downward force.
    struct bowWeaponSystemInfo {
        std::string Name;
        // An id matched against the ids a bow object carries, not a position in
        // bowWeaponSystemInfoList.
        int bowWeaponID = 0;
        bool isCurrentBowWeapon = false;
        bool checkArrowsOnInventory = false;
        std::string arrowInventoryObjectName;
        // When false, setPullBowState leaves the arrow's surface rules untouched, even if the list
        // below has entries.
        bool checkSurfaceTypeDetected = false;
        std::vector<arrowSurfaceTypeInfo> arrowSurfaceTypeInfoList;
        Ref<::simpleWeaponSystem> mainSimpleWeaponSystem;
        bool showArrowTypeIcon = true;
        Ref<Texture> bowIcon;
        // When false, setPullBowState only records the pull time and applies none of the four
        // values below, nor the surface rules.
        bool usePullBowMultipliers = false;
        // A divisor in seconds per unit of force: 0.1 takes 10 units off the downward force for
        // each second of pull, and a smaller value takes it off faster.
        float pullBowForceRateMultiplier = 0.1f;
        // The downward force of an arrow released at once. Once the pull has used it up, the force
        // becomes 1, not 0; with the defaults that happens at about 3 s.
        float initialPullBowForceRateMultiplier = 30;
        // Damage multiplier gained per second of pull on top of 1, so 0.1 gives 1.5 after 5 s.
        float pullBowDamageRateMultiplier = 0.1f;
        // Cap on the damage multiplier; a value below 1 acts as 1. At the default rate, 10 is
        // reached after 90 s.
        float maxPullBowDamageRateMultiplier = 10;
        bool useEventOnBowSelected = false;
        Event<> eventOnBowSelected;
        Event<> eventOnBowUnselected;
    };

    // ---- settings ----
    int regularBowMovementID = 0;
    int loadedBowMovementID = 0;
    bool activateStrafeOnlyWhenAimingBow = false;
    float targetRotation = 0;
    // Seconds of real time that must pass after lastTimeShootArrow before the fire input shoots
    // again.
    float minTimeToShootArrows = 2;
    // Seconds of real time that must pass after lastTimeAimBow; it applies in addition to the wait
    // between shots, so the later limit decides.
    float minTimeToAimBow = 1.5f;
    bool activateBowCollisionWhenAiming = false;
    bool stopAimBowOnLanding = false;
    // When true, drawing a bow selects its own bowWeaponID; when false, a bow with several types
    // goes on from the last index used.
    bool resetArrowIndexOnBowStateChangeEnabled = true;
    bool activateAimingStateOnPlayerControllerEnabled = true;
    bool useDrawHolsterActionAnimations = true;
    std::string drawBowActionName = "Draw Bow";
    std::string holsterBowActionName = "Holster Bow";
    std::string loadArrowActionName = "Load Arrow";
    std::string fireArrowActionName = "Fire Arrow";
    bool setNewCameraStateOnThirdPerson = false;
    std::string newCameraStateOnThirdPerson;
    bool setNewCameraStateOnFBA = false;
    std::string newCameraStateOnFBA = "Full Body Awareness Aim Bow";
    // Lets the fire input start aiming by itself when no arrow is loaded.
    bool canFireBowWithoutAimEnabled = false;
    float delayToFireBowWithoutAim = 0;
    bool autoFireArrowsWithoutAim = false;
    float waitTimeToStopAutoFire = 0.5f;
    bool setCameraStateIfNoAimInputUsedEnabled = false;
    bool activateBulletTimeOnAir = false;
    float bulletTimeScale = 0;
    float animationSpeedOnBulletTime = 1;
    bool reduceGravityMultiplerOnBulletTimeOnAir = false;
    float gravityMultiplerOnBulletTimeOnAir = 0;
    bool useEventOnBulletTime = false;
    Event<> eventOnBulletTimeStart;
    Event<> eventOnBulletTimeEnd;
    bool useUpperBodyRotationSystemToAim = true;
    bool setNewUpperBodyRotationValues = false;
    float horizontalBendingMultiplier = 1;
    float verticalBendingMultiplier = 1;
    float extraUpperBodyRotation = 90;
    float headTrackBodyWeightOnAim = 1;
    bool canMoveWhileUsingBowEnabled = true;
    float cancelBowStateOnEmptyArrowsWaitDelay = 0.5f;
    bool ignoreDurability = false;
    float generalAttackDurabilityMultiplier = 1;
    bool showDebugPrint = false;

    // Arrow types.
    bool arrowsManagedByInventory = false;
    bool useCustomIgnoreTags = false;
    std::vector<std::string> customTagsToIgnoreList;
    std::vector<bowWeaponSystemInfo> bowWeaponSystemInfoList;
    // Taken from the holder's own bowWeaponID on draw, before the arrow type is chosen, which may
    // be another id from its list.
    int currentBowWeaponID = 0;

    Event<> eventOnBowEnabled;
    Event<> eventOnBowDisabled;
    Event<> eventOnStartAim;
    Event<> eventOnEndAim;
    Event<> eventOnFireArrow;
    Event<> eventOnCancelLoadBowOnStopAim;

    Ref<playerActionSystem> mainPlayerActionSystem;
    Ref<playerController> mainPlayerController;
    Ref<playerCamera> mainPlayerCamera;
    Ref<upperBodyRotationSystem> mainUpperBodyRotationSystem;
    Ref<headTrack> mainHeadTrack;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    // Without it the inventory checks are skipped, and loading goes ahead as if arrows were there.
    Ref<arrowManager> mainArrowManager;
    // Parent of the arrow shown in the hand; switching this object on or off shows or hides that
    // arrow.
    Ref<Transform> positionToPlaceArrow;
    Ref<Transform> arrowPositionReference;
    Ref<SceneObject> arrowMeshPrefab;

    // ---- run-time state ----
    bool bowActive = false;
    bool bowLoadedActive = false;
    bool arrowIsFired = false;
    bool aimingBowActive = false;
    // Starts true and is read after the inventory check in activateLoadBowAction, where false
    // stops the load action.
    bool arrowsAvailableToFire = true;
    // Takes effect only together with arrowsManagedByInventory; the inventory steps test both.
    bool checkArrowsOnInventory = false;
    bool aimInputPressedDown = false;
    bool bulletTimeOnAirActive = false;
    // True when the aim input took over a shot begun without it; the end of that shot then leaves
    // the aim up.
    bool aimInputPressedOnFireArrowWithoutAim = false;
    bool fireArrowWithoutAimActive = false;
    bool stopAimAfterFiringArrowWithoutAimActive = false;
    bool cancelBowCoroutineActive = false;
    // Real time at which the pull began, and also a flag: 0 means the bow is not being pulled, and
    // the fire input then does not shoot.
    float lastTimePullBow = 0;
    float lastTimeShootArrow = 0;
    float lastTimeAimBow = 0;
    float lastTimeCheckFireArrowWithoutAim = 0;
    // Position in the holder's bowWeaponIDList, not in bowWeaponSystemInfoList. It outlives a
    // holster, so it is checked against the new bow's list on draw.
    int currentMultipleArrowTypeIndex = 0;
    Ref<::simpleWeaponSystem> currentSimpleWeaponSystem;
    // Set on draw and cleared on holster, like the durability reference below; either may be null
    // if the held object lacks that component.
    Ref<bowHolderSystem> currentBowHolderSystem;
    Ref<durabilityInfo> currentBowDurabilityInfo;
    // Position of the selected entry in `bowWeaponSystemInfoList`; -1 when none.
    int currentBowWeaponSystemInfo = -1;
    // Null until the first spawn, then reused; while it is set, no second arrow is created.
    Ref<SceneObject> arrowMesh;
    bool onGroundState = false;
    std::string previousCameraState;
    bool pauseMoveInputActive = false;
    // Suppresses the draw and holster actions without changing useDrawHolsterActionAnimations, so
    // the setting survives the suppression.
    bool ignoreUseDrawHolsterActionAnimations = false;
    bool mainPlayerCameraLocated = false;
    bool originalArrowsManagedByInventory = false;
    int lastAmountOfFiredProjectiles = 0;

    void start() override;

    // ---- operations (bowSystem.cpp) ----
    void setBowActiveState(bool state);
    void inputSetAimBowState(bool state);
    void inputFireArrow();
    void inputStopFireArrowWithoutAim();
    void setPullBowState(bool state);
    void fireCurrentBowWeapon();
    void activateLoadBowAction();
    void checkBowHolderLoadArrow();
    void checkBowHolderFireArrow();
    void checkSpawnArrowInPlayerHand();
    void setPositionToPlaceArrowActiveState(bool state);
    void cancelBowState();
    void cancelBowLoadedStateIfActive();
    bool canUseWeaponsInput() const;
    bool isAimingBowActive() const { return aimingBowActive; }
    int getLastAmountOfFiredProjectiles() const { return lastAmountOfFiredProjectiles; }
    // Reading the count does not clear it, so a caller that wants only new shots has to reset it
    // after reading.
    void resetLastAmountOfFiredProjectiles() { lastAmountOfFiredProjectiles = 0; }
    void setIgnoreUseDrawHolsterActionAnimationsState(bool state) {
        ignoreUseDrawHolsterActionAnimations = state;
    }
    void setUseDrawHolsterActionAnimationsState(bool state) {
        useDrawHolsterActionAnimations = state;
    }

    // ---- aiming (bowSystemAim.cpp) ----
    void setAimState(bool state);
    void setBowLoadedState(bool state);
    void setAimBowState(bool state);
    void checkCameraState(bool state);
    void fireLoadedArrow();
    void checkIfArrowsFoundOnInventoryToCancelBowState();
    void checkUpperBodyRotationSystemValues(bool state);
    void checkSetExtraRotationCoroutine(bool state);
    void checkBowEventOnStartAim();
    void checkBowEventOnEndAim();
    void checkEventOnCancelBowAction();
    void checkEventOnBulletTimeState(bool state);
    void stopUpdateBowStateCoroutine();
    void stopCancelBowStateCoroutine();
    void stopCheckIfPlayerOnGroundCoroutine();

    // ---- arrow types (bowSystemArrowTypes.cpp) ----
    void setCurrentBowWeaponSystemByID(int id);
    void inputChangeArrowType();
    void changeArrowTypeByIndex(int index);
    void setArrowsAvailableToFireState(bool state) { arrowsAvailableToFire = state; }
    void setArrowsManagedByInventoryState(bool state) { arrowsManagedByInventory = state; }
    void setOriginalArrowsManagedByInventoryState() {
        arrowsManagedByInventory = originalArrowsManagedByInventory;
    }
    bowHolderSystem* getCurrentBowHolderSystem();

    // ---- the arrow type's standalone shooter (bowSystemShooter.cpp) ----
    // Whether the shooter exists and can be driven.
    static bool shooterAvailable();
    // Holstering passes the current shooter unchecked, so the argument may be null; the same goes
    // for pressShooter.
    static void setShooterEnabled(::simpleWeaponSystem* shooter, bool state);
    static void setShooterIgnoreTags(::simpleWeaponSystem* shooter,
                                     const std::vector<std::string>& tags);
    static void pressShooter(::simpleWeaponSystem* shooter);
    // The projectile objects launched by the shooter's last shot.
    static std::vector<SceneObject*> shooterLastShot(::simpleWeaponSystem* shooter);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task updateBowState();
    engine::Task cancelBowOnEmpty();
    engine::Task checkIfPlayerOnGround(bool bulletTimeChecking);
    engine::Task setExtraRotation(bool state);
    void endBulletTime();
    bool meleeHoldsObject() const;
    SceneObject* heldBowObject() const;
    // Null when nothing valid is selected, so callers test the result before using it.
    bowWeaponSystemInfo* selectedType();
    void playAction(const std::string& name);
    void undoBodyOnUnload();

    // Kept so that holstering can stop the update task and a new draw can replace it.
    engine::TaskHandle bowStateCoroutine;
    engine::TaskHandle cancelBowCoroutine;
    engine::TaskHandle groundCoroutine;
    engine::TaskHandle extraRotationCoroutine;
};
