// Whether the current character carries a fire weapon drawn, optionally one of a given name.
// Polling can report only the changes between carrying and not carrying.
#pragma once

#include <string>

#include "src/core/events/QRNConditionInfo.h"

class playerWeaponsManager;

class QRNFireWeaponsConditionSystem : public QRNConditionInfo {
  public:
    bool checkIfCarryinWeapon = false;
    bool checkIfCarryingWeaponByName = false;
    std::string weaponCarriedName;
    bool checkBothConditionsOnCoroutineUpdate = false;
    bool currentConditionCompleteChecked = false;
    bool currentConditionNotCompleteChecked = false;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    bool mainPlayerWeaponsManagerLocated = false;

    // A different character forgets the previous one's weapons manager and reported result.
    void setCurrentPlayer(SceneObject* player) override;
    void checkIfConditionComplete() override;
    bool checkIfConditionCompleteAndReturnResult() override;
    void checkFunctionOnTriggerExit() override;
    void checkConditionOnUpdateState() override;
    bool checkConditionResult();

  private:
    void forgetCharacterState();
};
