// A simple action that fires the character's current power for a while or a number of shots.
#pragma once

#include "src/ai/orders/simpleAIAction.h"

class otherPowers;

class shootPowerSimpleAIAction : public simpleAIAction {
  public:
    float shootPowerDuration = 2;
    bool useAmountOfProjectilesToShoot = false;
    int amountOfProjectilesToShoot = 0;

    Ref<otherPowers> mainOtherPowers;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<playerCamera> mainPlayerCamera;

    bool aimingPower = false;
    bool shootingPower = false;
    float lastTimeAiming = 0;

    void startAIAction() override;
    void updateSystem() override;
    void resetStatesOnActionEnd() override;
    void setShootWeaponState(bool state);
};
