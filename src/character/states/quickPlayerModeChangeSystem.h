// One key per choice between fire weapons, melee weapons, powers, player modes and close-combat
// attacks: the first press of a quick mode's key selects it (drawing the right weapon quickly or
// picking the power or mode) and uses it once the change is complete; later presses use it
// again. A second list of selections is cycled with next and previous keys, skipping fire
// weapons without ammunition. While a change runs the weapons are drawn and put away without
// their animations; the weapon systems' own settings come back when it completes.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class closeCombatSystem;
class bowSystem;
class inventoryQuickAccessSlotsSystem;
class meleeWeaponsGrabbedManager;
class otherPowers;
class playerController;
class playerStatesManager;
class playerWeaponsManager;

namespace engine {
class Task;
}

// Quick modes and selections share one change task and one gate, changeOfModeInProcess. A press
// either acts at once or selects a weapon and hands the use to the task. Powers, player modes and
// close-combat attacks need no wait and never start the task from useMode.
class quickPlayerModeChangeSystem : public engine::Behaviour {
  public:
    // Settings of one key together with its run-time state. Give an entry one kind only: useMode
    // tests useWeaponOnMode first, while releaseModeUse tests modeIsPower first, so an entry
    // flagged as both would start one kind of use and end another.
    struct quickModeInfo {
        std::string quickModeName;
        bool quickModeEnabled = true;
        bool useWeaponOnMode = false;
        std::string weaponNameToUse;
        bool weaponIsMelee = false;
        // Read only where weaponIsMelee is also true, so a bow entry needs both flags. On a press
        // the bow is tested ahead of modeUsedToBlock.
        bool weaponIsBow = false;
        bool modeUsedToBlock = false;
        // This flag or the next one waives the comparison of the held melee weapon's name with
        // weaponNameToUse.
        bool useFirstWeaponTypeEquippedFound = false;
        bool useCurrentWeaponIfAlreadyCarriedOnSameMode = false;
        bool modeIsPower = false;
        bool setNewPower = false;
        std::string powerNameToUse;
        bool modeIsCloseCombat = false;
        std::string closeCombatAttackName;
        bool setModeToSelect = false;
        std::string playerModeToSelect;
        bool modeUsesPressDownAndUpInput = false;
        bool modeUsesPressHoldInput = false;
        // Both this and pressDownActive are run-time state written by the input handlers and
        // useMode, not settings.
        bool isCurrentMode = false;
        bool pressDownActive = false;
        bool useEventsOnModeChange = false;
        Event<> eventOnSelectMode;
        Event<> eventOnUnSelectMode;
        // The event fires on each use, the first press included. On that press it runs as soon as
        // the key is accepted, before the weapon change has finished.
        bool useEventOnUseMode = false;
        Event<> eventOnUseMode;
    };
    // Has no press, hold or use fields, unlike a quick mode: a change started for a selection ends
    // without using anything.
    struct selectionInfo {
        std::string Name;
        bool selectionEnabled = true;
        bool selectionIsWeapon = false;
        bool checkIfWeaponHasRemainAmmo = false;
        bool selectionIsMelee = false;
        bool selectionIsBow = false;
        std::string weaponName;
        bool selectionIsPower = false;
        bool setNewPower = false;
        std::string powerNameToUse;
        bool setModeToSelect = false;
        std::string playerModeToSelect;
        bool isCurrentSelection = false;
    };

    // ---- Settings ----
    bool quickChangeEnabled = true;
    // Seconds a change must exceed before it completes. Values above 1 act like 1, because the
    // task also stops waiting there.
    float minWaitTimeToChangeMode = 0.3f;
    bool useInventoryQuickAccessSlotsSystem = true;
    // When on, a key released during a change is remembered and applied after the change; when
    // off, it is ignored.
    bool checkIfInputActiveModePressUpDuringModeCompleteCheck = false;
    std::vector<quickModeInfo> quickModeInfoList;
    bool selectionInfoEnabled = false;
    bool setSelectionInfoEnableStateEnabled = true;
    bool externalSetSelectionInfoEnabled = true;
    bool checkCurrentSelectionInfoOnStart = false;
    bool setSelectionInfoWhenEnabled = true;
    float minWaitTimeToChangeSelection = 0.3f;
    bool activateSelectionOnStart = false;
    bool setCustomSelectionIndexOnStart = false;
    int customSelectionIndexOnStart = 0;
    std::vector<selectionInfo> selectionInfoList;
    bool showDebugPrint = false;

    // ---- Run-time state ----
    std::string currentModeName;
    // Set by the change task's body and cleared when it ends, is replaced or is stopped. While
    // true, presses and holds are refused.
    bool changeOfModeInProcess = false;
    int currentSelectionInfoIndex = -1;
    std::string currentSelectionInfoName;
    Ref<playerController> mainPlayerController;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<inventoryQuickAccessSlotsSystem> mainInventoryQuickAccessSlotsSystem;
    Ref<playerStatesManager> mainPlayerStatesManager;
    Ref<otherPowers> mainOtherPowers;
    Ref<closeCombatSystem> mainCloseCombatSystem;
    Ref<bowSystem> mainBowSystem;
    // Position in quickModeInfoList, with -1 for no mode chosen yet. Reordering the list at run
    // time would make it point at another mode.
    int currentModeIndex = -1;
    engine::TaskHandle checkChangeOfModeCoroutine;
    // Snapshot written by classify and not updated afterwards, so the values are good only for the
    // decision that follows that call.
    bool changingModeToUseMeleeWeapons = false, changingModeToUseFireWeapons = false,
         currentlyCarryingFireWeapon = false, currentlyCarringMeleeWeapon = false,
         playerIsCarryingWeapons = false, playerIsOnWeaponModeToUse = false;
    // True while the running change came from a selection; the task reads it to skip the use at
    // its end.
    bool selectionInfoActive = false;
    bool initialSelectioInfoChecked = false;
    engine::TaskHandle updateCoroutine;
    float lastTimeSelectionInfoChanged = -1;
    bool checkInputActiveModePressUpAfterChangeOnModeCompleteActive = false;
    // Meaningful only while the flag above is true. The task replays it only if it still equals
    // currentModeName.
    std::string lastModeUsedOnInputActiveModePressUp;

    void start() override;

    // ---- Input ----
    const engine::MessageTable* messageTable() const override;
    void inputActivateMode(const std::string& modeName);
    void inputActiveModePressHold(const std::string& modeName);
    void inputActiveModePressUp(const std::string& modeName);
    void inputActivateModeDownHoldUpExternally(const std::string& modeName);
    void inputSetNextOrPreviousSelectionInfo(bool state);

    void checkIfModeActiveToReleaseIt();
    void setSelectionModeEnabled(const std::string& selectionName) {
        setSelectionModeEnabledOrDisabledState(true, selectionName);
    }
    void setSelectionModeDisabled(const std::string& selectionName) {
        setSelectionModeEnabledOrDisabledState(false, selectionName);
    }
    void setSelectionModeEnabledOrDisabledState(bool state, const std::string& selectionName);
    void checkToSelectNextSelectionOnWeaponAmmoEmpty();
    void setSelectionInfoEnabledState(bool state) { selectionInfoEnabled = state; }
    void setSetSelectionInfoEnableStateEnabledState(bool state) {
        setSelectionInfoEnableStateEnabled = state;
    }
    void setExternalSetSelectionInfoEnabledState(bool state) {
        externalSetSelectionInfoEnabled = state;
    }
    void stopUpdateCheckChangeOfModeCoroutine();
    // Stops the initial selection check that start launches; the change task has its own handle
    // and keeps running.
    void stopUpdateCoroutine() { stopTask(updateCoroutine); }
    bool canUseInput() const;
    // Edit-time twins.
    void setSelectionInfoEnabledStateFromEditor(bool state) { setSelectionInfoEnabledState(state); }
    void setSetSelectionInfoEnableStateEnabledStateFromEditor(bool state) {
        setSetSelectionInfoEnableStateEnabledState(state);
    }
    void setExternalSetSelectionInfoEnabledStateFromEditor(bool state) {
        setExternalSetSelectionInfoEnabledState(state);
    }
    void updateComponent() {}

  private:
    void print(const std::string& message) const;
    quickModeInfo* currentQuickModeInfo();
    selectionInfo* currentSelectionInfo();
    void releaseModeUse(quickModeInfo& mode);
    void useMode(bool selecting);
    void useWeaponAtOnce(quickModeInfo& mode);
    void classify(bool meleeTarget);
    void quickDrawOn();
    void quickDrawForFireWeapons();
    void quickDrawForMelee();
    void reactivateRegularDrawActionsOnWeapons();
    // useMode passes its mode and a null selection, so this method and the next must accept a null
    // selection.
    void selectMeleeWeapon(const quickModeInfo* mode, const selectionInfo* selection);
    void selectFireWeapon(const quickModeInfo* mode, const selectionInfo* selection);
    void checkQuickAccessSlotToSelectMeleeByNameForAI(const std::string& objectName);
    void checkQuickAccessSlotToSelectFireWeaponByNameForAI(const std::string& objectName);
    void startChangeTask(bool byQuickMode, bool isMelee, bool usesWeapon, bool isBow);
    engine::Task changeOfModeTask(bool byQuickMode, bool isMelee, bool usesWeapon, bool isBow);
    bool weaponWithoutAmmo(const selectionInfo& selection) const;
    void stepSelection(bool next);
    void setSelectionInfo(selectionInfo& selection);
    std::string heldWeaponOrModeName() const;
    engine::Task checkInitialSelection();

    // The weapon systems' quick-draw switches as they were before the first change.
    bool originalsCaptured = false;
    bool originalUseQuickDrawWeapon = false, originalForceQuickDrawKeep = false,
         originalIgnoreDrawKeepAnimation = false;
};
