// A simple action that aims the character's bow and looses arrows for a while or for a number
// of arrows, optionally no faster than a fire rate. Arrows are not taken from the inventory
// while it runs.
#pragma once

#include "src/ai/orders/simpleAIAction.h"

class bowSystem;

class shootBowSimpleAIAction : public simpleAIAction {
  public:
    float shootWeaponDuration = 2;
    bool useAmountOfProjectilesToShoot = false;
    int amountOfProjectilesToShoot = 0;
    bool useFireRate = false;
    float fireRate = 0;

    Ref<bowSystem> mainBowSystem;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<playerCamera> mainPlayerCamera;

    bool aimingWeapon = false;
    bool shootingWeapon = false;
    float lastTimeAiming = 0;
    float lastTimeShoot = 0;

    void startAIAction() override;
    void updateSystem() override;
    void resetStatesOnActionEnd() override;
    void setShootWeaponState(bool state);
};
