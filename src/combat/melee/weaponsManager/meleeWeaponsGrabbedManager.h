// The character's carried melee weapons: a list of weapons made from templates by name, one of
// them current. Drawing has the grab component take the current weapon's object into the hand;
// keeping drops it from the hand and parks it, inactive, until it is drawn again. The attack
// runner reports every weapon that comes into the hand (`checkWeaponToStore`) and every one that
// leaves it by another cause than this manager (`checkToDropWeaponFromList`); the manager's own
// grabs and drops clear the runner's `removeWeaponsFromManager` around them so that they are not
// reported back.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class grabObjects;
class IKSystem;
class handsOnMeleeWeaponIKSystem;
class inventoryManager;
class meleeShieldObjectSystem;
class grabPhysicalObjectMeleeAttackSystem;
class playerController;
class playerInputManager;
class grabbedObjectMeleeAttackSystem;
class weaponObjectInfo;

class meleeWeaponsGrabbedManager : public engine::Behaviour {
  public:
    // One carried weapon.
    struct meleeWeaponGrabbedInfo {
        std::string Name;
        bool weaponInstantiated = false;
        Ref<SceneObject> weaponStored;
        bool canBeSpawnedInfiniteTimes = false;
        bool isCurrentWeapon = false;
        bool carryingWeapon = true;
        int weaponPrefabIndex = -1;
        // The sheathed copy of the weapon's mesh on the body, and whether there is none while
        // the weapon is not in hand.
        bool hideWeaponMeshWhenNotUsed = false;
        bool objectThrown = false;
        Ref<SceneObject> weaponMesh;
    };
    // One weapon template.
    struct meleeWeaponPrefabInfo {
        std::string Name;
        Ref<SceneObject> weaponPrefab;
        int weaponPrefabIndex = 0;
        // A bow-type weapon, drawn by computer-run characters for targets they cannot reach.
        bool useBowWeaponType = false;
    };

    // One shield template.
    struct shieldPrefabInfo {
        std::string Name;
        Ref<SceneObject> shieldPrefab;
        Ref<Transform> shieldHandMountPointTransformReference;
        Ref<Transform> shieldBackMountPointTransformReference;
        int shieldPrefabIndex = 0;
        bool equipShieldWhenPickedIfNotShieldEquippedPrevioulsy = false;
    };
    // One carried shield; entries stay in the list when the shield is no longer owned.
    struct shieldGrabbedInfo {
        std::string Name;
        bool shieldInstantiated = false;
        Ref<SceneObject> shieldStored;
        bool isCurrentShield = false;
        bool carryingShield = false;
        int shieldPrefabIndex = -1;
        bool hideWeaponMeshWhenNotUsed = false;
        bool shieldCarriedOnRightArm = false;
        Ref<meleeShieldObjectSystem> mainMeleeShieldObjectSystem;
        bool mainMeleeShieldObjectSystemLocated = false;
        bool equipShieldWhenPickedIfNotShieldEquippedPrevioulsy = false;
        bool useEventsOnEquipShieldChangeState = false;
        Event<> eventOnEquipShield;
        Event<> eventOnUnequippShield;
    };

    bool meleeWeaponsGrabbedManagerEnabled = true;
    // Every weapon that comes into the hand is recorded in the carried list; with
    // `storeOnlyOneWeapon` only the newest is kept and older ones are set down in front.
    bool storeEachGrabbedWeapon = false;
    bool storeOnlyOneWeapon = false;
    bool canSpawnAnyWeaponStoredInfiniteTimes = false;
    bool drawWeaponAtStartIfFoundOnInitializingInventory = false;
    // Number keys select carried weapons (list mode only): "1".."9", then "0" for the tenth.
    bool numberKeysToChangeBetweenMeleeWeaponsEnabled = true;
    // Start-up: draw a weapon once grabbing is possible.
    bool startGameWithWeapon = false;
    bool drawWeaponOnStartEnabled = true;
    std::string weaponNameToStartGame;
    bool startWithRandomWeapon = false;
    bool startWithRandomWeaponFromListOfWeaponsToStart = false;
    bool startWithWeaponOnlyIfAlreadyAvailable = false;
    bool drawWeaponAtStartIfConfiguredExternally = false;
    bool startGameWithShield = false;
    std::string shieldNameToStartGame;
    bool useEventsOnStateChange = false;
    Event<> eventOnStateActive;
    Event<> eventOnStateDeactivate;
    bool useEventOnWeaponStolen = false;
    Event<> eventOnWeaponStolen;
    // The source of the number keys; none leaves them unread.
    Ref<playerInputManager> playerInput;
    // The melee save section keeps the carried list; weapons kept as inventory items are the
    // inventory section's instead.
    bool saveCurrentMeleeWeaponListToSaveFile = true;
    bool storePickedWeaponsOnInventory = false;
    // Set when a load has created the carried weapons.
    bool isLoadingGame = false;
    bool startGameWithListOfWeapons = false;
    std::vector<std::string> listOfWeaponsToStart;
    std::vector<meleeWeaponGrabbedInfo> meleeWeaponGrabbedInfoList;
    std::vector<meleeWeaponPrefabInfo> meleeWeaponPrefabInfoList;
    bool useEventOnGrabDropWeapon = false;
    Event<> eventOnGrabWeapon;
    Event<> eventOnDropWeapon;
    bool showDebugPrint = false;
    // Overrides every weapon's own hide flag with this one.
    bool overrideOptionToHideWeaponMeshWhenNotUsed = false;
    bool hideWeaponMeshWhenNotUsed = false;
    Ref<playerController> mainPlayerController;
    Ref<SceneObject> playerGameObject;
    Ref<grabObjects> mainGrabObjects;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    Ref<inventoryManager> mainInventoryManager;
    // The hands go onto the held weapon by IK (only in the full-body view when asked): the
    // hands component becomes the IK hub's temporary client while a weapon is in hand.
    bool useIKOnHands = false;
    bool useIKOnHandsOnlyOnFba = false;
    Ref<IKSystem> mainIKSystem;
    Ref<class handsOnMeleeWeaponIKSystem> handsOnMeleeWeaponIKSystem;
    std::vector<shieldPrefabInfo> shieldPrefabInfoList;
    std::vector<shieldGrabbedInfo> shieldGrabbedInfoList;

    // A thrown weapon is dropped instead of called back when another weapon is chosen from
    // outside, and dropped when the character starts using a device.
    bool dropThrownWeaponIfChangingToAnotherWeaponEnabled = false;
    bool dropThrownWeaponWhenUsingDeviceEnabled = false;

    // Run-time state.
    bool meleeWeaponsGrabbedManagerActive = true;
    mutable int currentNumberOfWeaponsAvailable = 0;
    // A melee weapon is in hand, as the runner last reported.
    bool carryingObject = false;
    bool fullBodyAwarenessActive = false;
    bool startWithWeaponChecked = false;
    bool startWithShieldChecked = false;
    // The next activation of the mode does not draw.
    bool drawMeleeWeaponsPaused = false;
    // The draw that waits for the keep action of the previous weapon to end.
    engine::TaskHandle drawKeepTask;
    int currentWeaponIndex = 0;
    bool startInitialized = false;
    // A current weapon exists, in hand or sheathed.
    bool currentMeleeWeaponSheathedOrCarried = false;
    // Index into `shieldGrabbedInfoList` of the current shield; -1 for none.
    int currentShieldGrabbedInfo = -1;
    // The stored weapons' melee components, in list order.
    std::vector<Ref<weaponObjectInfo>> storedWeaponList;

    // Where parked weapons wait, inactive.
    static constexpr float kParkingHeight = 1000;

    void start() override;
    void update() override;

    // ---- activation and start-up ----
    void enableOrDisableMeleeWeaponsGrabbedManager(bool state);
    void setDrawMeleeWeaponsPausedState(bool state) { drawMeleeWeaponsPaused = state; }
    bool isMeleeWeaponsGrabbedManagerActive() const { return meleeWeaponsGrabbedManagerActive; }
    // The save section calls it when a load is done: the parked copies of the carried weapons
    // are listed and the number of weapons to choose from is counted again.
    void initializeMeleeManagerValues();
    void resetStartWithWeaponCheckedOnCharacterSpawn() { startWithWeaponChecked = false; }
    void setStartGameWithWeaponState(bool state) { startGameWithWeapon = state; }
    void setWeaponNameToStartGame(const std::string& name) { weaponNameToStartGame = name; }
    void setInitialWeaponsList();

    // ---- draw, keep and switch (meleeWeaponsGrabbedManagerDraw.cpp) ----
    void drawOrKeepMeleeWeapon(bool checkIfInputActive);
    void drawOrKeepMeleeWeaponWithoutCheckingInputActive() { drawOrKeepMeleeWeapon(false); }
    void drawMeleeWeaponGrabbedCheckingAnimationDelay();
    void checkIfDrawWeapon();
    void keepWeapon(int weaponIndex);
    void keepWeaponExternally(bool checkIfInputActive);
    void checkToKeepWeaponWithoutCheckingInputActive() { keepWeaponExternally(false); }
    void checkWeaponByNumber(int weaponIndex);
    void confirmToDrawNextWeapon(bool isCurrentWeapon, int weaponIndex);
    void activateDrawkeepMeleeWeaponAnimation(int weaponIndex, bool useExtraDelay);
    void stopActivateDrawkeepMeleeWeaponAnimationCoroutine();
    void inputSetWeaponByIndex(int keyDigit);
    void drawNextWeaponAvailable();
    void drawRandomWeaponFromPrefabList(const std::string& previousWeaponName);
    void selectAndDrawFirstBowMeleeWeaponTypeAvailable();
    void disableIsCurrentWeaponStateOnAllWeapons();

    // ---- hand state and events ----
    void setIsCarryingObjectState(bool state);
    // The view mode changed: the hands IK is put on again for the weapon in hand.
    void setFullBodyAwarenessActiveState(bool state);
    // Puts the hands on the weapon in hand (true) or takes them off.
    void checkIKHandsOnGrabWeaponStateChange(bool state);
    void checkEventOnWeaponStolen() {
        if (useEventOnWeaponStolen) eventOnWeaponStolen.invoke();
    }
    void updateQuickAccesSlotOnInventory(const std::string& weaponNameToSearch);
    // The runner reports a melee weapon that came into the hand, and one that left it by another
    // cause than this manager (meleeWeaponsGrabbedManagerInventory.cpp).
    void checkWeaponToStore(const std::string& weaponName, SceneObject* weaponGameObject);
    void checkToDropWeaponFromList(const std::string& weaponName);

    // ---- queries ----
    std::string getCurrentWeaponActiveName() const;
    const meleeWeaponPrefabInfo* getWeaponPrefabByName(const std::string& weaponName) const;
    bool checkIfCanUseMeleeWeaponPrefabByName(const std::string& weaponName) const {
        return getWeaponPrefabByName(weaponName) != nullptr;
    }
    bool isWeaponInGrabbedInfoList(const std::string& weaponName) const;
    bool checkIfCarryingWeaponByName(const std::string& weaponName) const;
    std::string getFirstRegularMeleeWeaponTypeAvailableName() const;
    std::string getFirstBowMeleeWeaponTypeAvailableName() const;
    bool isThereAnyBowMeleeWeaponTypeAvailable() const;
    bool characterIsCarryingWeapon() const;
    bool isCurrentWeaponThrown() const;
    bool isCarryingRegularPhysicalObject() const;
    Transform* getCurrentGrabbedObjectTransform() const;
    bool isDrawWeaponAtStartIfFoundOnInitializingInventoryActive() const {
        return drawWeaponAtStartIfFoundOnInitializingInventory;
    }
    // The number keys are read while no close-combat attack runs and no action plays.
    bool canUseInput() const;
    void setIgnoreUseDrawKeepWeaponAnimationState(bool state);
    void setOriginalIgnoreUseDrawKeepWeaponAnimationState();
    void setCheckDrawKeepWeaponAnimationPauseState(bool state);
    // The runner's flags, and its attack and block inputs, for the quick mode switch and the
    // melee brain.
    bool isAimingBowActive() const;
    bool isCuttingModeActive() const;
    bool isBlockActive() const;
    void resetCurrentAttackByIndex();
    void activateGrabbedObjectMeleeAttackByIndex();
    void activateOrDeactivateBlockGrabbedObjectMeleee(bool state);
    void activateOrDeactivateBlockGrabbedObjectMeleeeCheckingCurrentState(bool state);

    // Adds a weapon made from the template `weaponName` to the carried list; false (with a
    // warning) when no template has that name.
    bool addWeaponToListByName(const std::string& weaponName);
    // The draw/keep action: draws the current weapon when none is in hand, else keeps it.
    void inputDrawOrKeepMeleeWeapon();
    void drawOrKeepCurrentWeapon();
    // Takes the current carried weapon into the hand. False when there is none.
    bool drawCurrentWeapon();
    // Puts the current melee weapon away.
    virtual void checkToKeepWeapon() { keepWeaponExternally(true); }
    bool isCarryingWeaponInHand() const;
    // Makes the carried weapon named `weaponName` the current one and draws it, sheathing the
    // weapon in hand first when it is another. True when that weapon is now current; false for a
    // name the carried list lacks.
    bool checkWeaponToSelectOnQuickAccessSlots(const std::string& weaponName);
    // The game time of the last draw; -1 after sheathing, or without an attack runner.
    float getLastTimeDrawMeleeWeapon() const;
    // The character's grab component lets it grab objects (false without one).
    bool isGrabObjectsEnabled() const;
    std::string getCurrentWeaponName() const;
    int getCurrentNumberOfWeaponsAvailable() const;
    // The melee weapon component of the stored weapon with that exact name, none otherwise.
    virtual weaponObjectInfo* getWeaponGrabbedByName(const std::string& weaponName);

    // Draws the carried weapon of that name, or takes a new one made from its template into
    // the hand. False when neither exists (or, with `checkIfWeaponNotFound`, when no carried
    // weapon has the name).
    bool checkMeleeWeaponToUse(const std::string& weaponNameToSearch, bool checkIfWeaponNotFound);
    // Takes the current weapon of that name out of the hand without the keep animation or
    // events and marks it not carried (the shield-only weapon leaves this way).
    void disableCurrentMeleeWeapon(const std::string& weaponName);
    // ---- inventory hooks (meleeWeaponsGrabbedManagerInventory.cpp) ----
    // An inventory equip is in progress: a weapon recorded meanwhile is not added to it.
    bool equipMeleeWeaponPaused = false;
    // A thrown weapon is called back (true) or dropped (false) before another is chosen.
    bool checkIfReturnThrowWeaponOrDropItExternally();
    void checkIfDropThrownWeaponWhenUsingDevice();
    // The inventory equips a melee item: a carried weapon is selected (drawn when the hand is
    // free); a new one is made from its template and parked, not drawn. False when melee
    // attacks are off, or for a name without an entry (with `checkIfWeaponNotFound`) or without
    // a template.
    bool equipMeleeWeapon(const std::string& weaponNameToSearch, bool checkIfWeaponNotFound);
    // The inventory unequips (or drops, with `dropWeaponObject`) a melee item: the weapon leaves
    // the hand, stays in the world or is hidden, and its entry stays, no longer carried. False
    // for a name without an entry.
    bool unEquipMeleeWeapon(const std::string& weaponNameToSearch, bool dropWeaponObject);

    bool isCurrentMeleeWeaponSheathedOrCarried() const {
        return currentMeleeWeaponSheathedOrCarried;
    }

    const engine::MessageTable* messageTable() const override;

    // ---- shields (meleeWeaponsGrabbedManagerShields.cpp) ----
    // Makes the named shield current (made from its template when not carried yet) and hands
    // it to the attack runner raised (`state` true) or hidden. False for an unknown name.
    bool setShieldActiveState(bool state, const std::string& shieldName);
    bool equipShield(const std::string& shieldName) {
        return setShieldActiveState(true, shieldName);
    }
    bool unequipeShield(const std::string& shieldName);
    void toggleDrawOrSheatheShield(const std::string& shieldName);
    void drawOrSheatheShield(bool state, const std::string& shieldName);
    void checkEquipShieldIfNotCarryingPreviously();
    std::string getCurrentShieldName() const;
    std::string getEmptyWeaponToUseOnlyShield() const;
    bool checkIfHideShieldMeshWhenNotUsedByName(const std::string& shieldName) const;
    void enableOrDisableAllMeleeWeaponShieldMeshesOnCharacterBody(bool state);
    bool checkDurabilityOnBlockWithShield(float extraMultiplier);
    float getDurabilityAmountStateOnObjectShieldByName(const std::string& shieldName);
    void initializeDurabilityValueOnShield(float newAmount, const std::string& shieldName,
                                           int currentObjectIndex);
    void setInventoryObjectIndexOnShield(const std::string& shieldName, int currentObjectIndex);
    void repairObjectShieldFully(const std::string& shieldName);
    void breakFullDurabilityOnCurrentShield();
    // The durability of every carried shield with a shield component (block durability on).
    void updateDurabilityAmountStateOnAllShields();

    // ---- sheathed copies on the body (meleeWeaponsGrabbedManagerMeshes.cpp) ----
    void checkObjectMeshToEnableOrDisable(bool enableWeaponMesh, meleeWeaponGrabbedInfo& entry);
    bool checkIfHideWeaponMeshWhenNotUsed(bool currentValue) const {
        return overrideOptionToHideWeaponMeshWhenNotUsed ? hideWeaponMeshWhenNotUsed : currentValue;
    }
    bool checkIfHideWeaponMeshWhenNotUsedByName(const std::string& weaponName) const;
    void enableOrDisableMeleeWeaponMeshOnCharacterBodyByName(bool state,
                                                             const std::string& weaponName);
    void enableOrDisableMeleeWeaponMeshOnCharacterBodyByNameAndInstantiateMesh(
        bool state, const std::string& weaponName);
    void enableOrDisableMeleeWeaponMeshesOnCharacterBody(bool state);
    void enableOrDisableAllMeleeWeaponMeshesOnCharacterBody(bool state);
    SceneObject* getCurrentWeaponMeshByName(const std::string& weaponName) const;
    // ---- durability pass-through (meleeWeaponsGrabbedManagerDurability.cpp) ----
    // Each acts only while the attack runner uses durability on attack or block, through the
    // melee component of the first carried entry of that name whose object exists.
    void updateDurabilityAmountStateOnAllObjects();
    void updateDurabilityAmountStateOnObjectByName(const std::string& weaponName);
    // A dropped weapon's stored value is handed out once; -1 when durability is off or no such
    // weapon is carried.
    float getDurabilityAmountStateOnObjectByName(const std::string& weaponName);
    void initializeDurabilityValue(float newAmount, const std::string& weaponName,
                                   int currentObjectIndex);
    void setInventoryObjectIndex(const std::string& weaponName, int currentObjectIndex);
    void repairObjectFully(const std::string& weaponName);
    void breakFullDurabilityOnCurrentWeapon();
    // The durability of the weapon dropped last, kept for the next query by its name.
    std::string lastDroppedWeaponName;
    float lastDroppedWeaponDurability = -1;

  private:
    // The runner's `removeWeaponsFromManager` is cleared around the manager's own grabs and
    // drops, so that they are not reported back to it, and set again after.
    void pauseRunnerReports();
    void resumeRunnerReports();
    // The character's front: a metre up and a metre ahead of the grab component.
    Vector3 frontOfCharacter() const;
    // Sets a weapon object released from the list down in front of the character, active.
    void releaseWeaponObject(meleeWeaponGrabbedInfo& entry);
    int indexOfWeapon(const std::string& weaponName) const;
    engine::Task drawKeepWeaponTask(int weaponIndex, bool useExtraDelay);
    engine::Task delayedDrawTask();
    void checkStartUpSteps();
    bool durabilityInUse() const;
    bool blockDurabilityInUse() const;
    shieldGrabbedInfo* carriedShieldByName(const std::string& shieldName);
    meleeShieldObjectSystem* shieldWithDurabilityByName(const std::string& shieldName);
    const shieldPrefabInfo* shieldPrefabByName(const std::string& shieldName) const;
    grabPhysicalObjectMeleeAttackSystem* carriedWeaponByName(const std::string& weaponName) const;
    meleeWeaponGrabbedInfo* currentEntry();
    SceneObject* instantiateWeapon(meleeWeaponGrabbedInfo& entry);
    void refreshStoredWeaponList();
};
