// Whether the current character holds a given melee weapon, holds any object, or has the
// weapon's secondary ability active. Polling can report only the changes of the answer.
#pragma once

#include <string>

#include "src/core/events/QRNConditionInfo.h"

class grabbedObjectMeleeAttackSystem;

class QRNMeleeConditionSystem : public QRNConditionInfo {
  public:
    bool checkIfCarryinWeapon = false;
    std::string weaponCarriedName;
    bool checkIfWeaponOnHand = false;
    bool checkIfWeaponSecondaryAbilityActive = false;
    bool checkBothConditionsOnCoroutineUpdate = false;
    bool currentConditionCompleteChecked = false;
    bool currentConditionNotCompleteChecked = false;
    Ref<grabbedObjectMeleeAttackSystem> mainGrabbedObjectMeleeAttackSystem;
    bool mainGrabbedObjectMeleeAttackSystemLocated = false;

    // A different character forgets the previous one's melee system and reported result.
    void setCurrentPlayer(SceneObject* player) override;
    void checkIfConditionComplete() override;
    bool checkIfConditionCompleteAndReturnResult() override;
    void checkFunctionOnTriggerExit() override;
    void checkConditionOnUpdateState() override;
    bool checkConditionResult();

  private:
    void forgetCharacterState();
};
