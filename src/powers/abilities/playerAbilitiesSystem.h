// The character's abilities: one of them is current; the ability input (press down, hold,
// release) reaches it after a fixed series of checks (busy, ground, cool-down, time limit,
// energy, the wheel); energy comes from the character's energy stat; abilities are enabled,
// disabled and deactivated by name or in groups. Serves the player and computer-run characters.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/powers/abilities/abilityInfo.h"
#include "src/prelude.h"

class playerAbilitiesUISystem;
class playerController;
class playerStatsSystem;

class playerAbilitiesSystem : public engine::Behaviour {
  public:
    bool abilitiesSystemEnabled = true;
    // Index of the current ability; its scene value chooses the ability at start. -1: none.
    int currentAbilityIndex = 0;
    bool disableAbilitySystemOnFirstPerson = false;
    std::string energyStatName = "Current Energy";
    bool ignoreUseOfEnergy = false;
    // The character's abilities, in wheel and cycling order.
    std::vector<Ref<abilityInfo>> abilityInfoList;
    bool showDebugPrint = false;
    Ref<playerController> mainPlayerController;
    Ref<playerStatsSystem> mainPlayerStatsSystem;

    // Run-time state.
    Ref<abilityInfo> currentAbilityInfo;
    // Name of the ability last made current.
    std::string currentAbilityName;
    std::string previousAbilityActiveName;
    bool abilityInputInUse = false;
    bool cancellingCurrentAbilityPress = false;
    bool inputPaused = false;
    // Written by the ability wheel while it is open.
    bool selectingAbility = false;
    bool pauseCheckUsingDeviceOnAbilityInput = false;
    bool ignoreMenusCheckActive = false;
    bool playerCurrentlyBusy = false;
    bool canMove = false;
    bool abilitiesModeActive = false;
    int energyStatIndex = -1;
    // The abilities wheel and d-pad; absent on computer-run characters.
    Ref<playerAbilitiesUISystem> mainPlayerAbilitiesUISystem;
    bool mainPlayerAbilitiesUISystemAssigned = false;

    void start() override;
    void update() override;
    const engine::MessageTable* messageTable() const override;

    // Selection and queries.
    // Makes the named enabled ability current unless it is already, or the current one holds
    // the selection while its time limit runs.
    virtual void setCurrentAbilityByName(const std::string& abilityName);
    void setCurrentAbilityByNameWithoutChecks(const std::string& abilityName);
    void setNextAbility();
    void setPreviousAbility();
    void setFirstAbilityAvailable();
    void removeCurrentAbilityInfo();
    abilityInfo* getAbilityByName(const std::string& abilityName) const;
    int getCurrentAbilityIndex() const;
    bool checkIfAbilitiesAvailable() const;
    int getNumberOfAbilitiesAvailable() const;
    int getNumberOfAbilitiesCanBeShownOnWheelSelection() const;
    virtual bool checkIfAbilitiesOnUseOrCooldown(const std::string& abilityName);

    // Enabling, disabling, deactivating.
    // The first ability of that name becomes enabled and may show on the wheel; it is not made
    // current. Nothing when no ability has the name.
    void enableAbilityByName(const std::string& abilityName);
    // The first ability of that name is disabled and leaves the wheel; when it was current, the
    // first enabled ability becomes current.
    void disableAbilityByName(const std::string& abilityName);
    virtual void enableOrDisableAbilityGroupByName(const std::vector<std::string>& abilityNameList,
                                                   bool state);
    void enableAbilityGroupByName(const std::vector<std::string>& abilityNameList);
    void disableAbilityGroupByName(const std::vector<std::string>& abilityNameList);
    void disableAllAbilites();
    void deactivateAllAbilites();
    void deactivateAbilityByName(const std::string& abilityName);

    // Input handlers; none acts while input is paused or a close-combat attack runs.
    void inputPressDownUseCurrentAbility();
    void inputPressHoldUseCurrentAbility();
    void inputPressUpUseCurrentAbility();
    void inputSelectAndPressDownNewAbility(const std::string& abilityName);
    void inputSelectAndPressDownNewSeparatedAbility(const std::string& abilityName);
    void inputSelectAndPressHoldNewSeparatedAbility();
    void inputSelectAndPressUpNewSeparatedAbility();
    // Presses the named ability; a temporary press makes the previous ability current again
    // in the same call.
    virtual void inputSelectAndPressDownNewAbilityTemporally(const std::string& abilityName,
                                                             bool abilityIsTemporallyActivated,
                                                             bool ignoreCheckMenusState);
    void inputSetNextAbility();
    void inputSetPreviousAbility();

    // Press steps.
    void pressDownUseCurrentAbility();
    void confirmPressDownUseCurrentAbility();
    void pressHoldUseCurrentAbility();
    void pressUpUseCurrentAbility();
    void confirmPressUpUseCurrentAbility();
    // Blocks press-down and hold until the next release, which then does nothing else.
    void cancelPressAbility() { cancellingCurrentAbilityPress = true; }
    void checkPreviousAbilityActive();

    // Energy, from the stat named `energyStatName`.
    void usePowerBar(float powerAmount);
    bool isThereEnergyAvailable();
    bool checkIfAbilityNeedsEnergy();
    void checkAbilityUseEnergy();
    // The per-physics-step spending of an ability with a rate; false when the stat is empty.
    bool checkAbilityUseEnergyInUpdate(bool useEnergyOnAbility, bool useEnergyWithRate,
                                       float energyAmountUsed);

    // Busy and readiness.
    bool playerIsBusy();
    bool isPlayerCurrentlyBusy() { return playerIsBusy(); }
    bool isActionActive() const;
    bool canUseInput() const;
    bool checkIfAbilityCanBeActivated();

    void setInputPausedState(bool state) { inputPaused = state; }
    void setSelectingAbilityActiveState(bool state) { selectingAbility = state; }
    void setPauseCheckUsingDeviceOnAbilityInputState(bool state) {
        pauseCheckUsingDeviceOnAbilityInput = state;
    }
    void togglePauseCheckUsingDeviceOnAbilityInputState() {
        pauseCheckUsingDeviceOnAbilityInput = !pauseCheckUsingDeviceOnAbilityInput;
    }
    void setAbilitiesSystemEnabledState(bool state) { abilitiesSystemEnabled = state; }
    bool isAbilitiesSystemEnabled() const { return abilitiesSystemEnabled; }
    bool isAbilityInputInUse() const { return abilityInputInUse; }
    bool isAbilitiesModeActive() const { return abilitiesModeActive; }
    void setAbilitesModeActiveState(bool state) { abilitiesModeActive = state; }

  private:
    // The checks shared by press-down, hold and release: the system is on and the first-person
    // rule holds.
    bool systemAcceptsPress() const;
    bool groundRuleHolds(const abilityInfo& ability) const;
    bool limitOrCoolDownBlocks(const abilityInfo& ability) const;
    void disableAbilityState(abilityInfo& ability);
    void deactivateAbilityState(abilityInfo& ability);
    float energyValue();
    void stepAbility(int direction);
};
