// A simple action that fires the character's fire weapon for a while or for a number of shots.
#pragma once

#include "src/ai/orders/simpleAIAction.h"

class playerWeaponsManager;

class shootFireWeaponSimpleAIAction : public simpleAIAction {
  public:
    float shootWeaponDuration = 2;
    bool useAmountOfProjectilesToShoot = false;
    int amountOfProjectilesToShoot = 0;

    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<findObjectivesSystem> mainFindObjectivesSystem;
    Ref<playerCamera> mainPlayerCamera;

    bool aimingWeapon = false;
    bool shootingWeapon = false;
    float lastTimeShooting = 0;

    void startAIAction() override;
    void updateSystem() override;
    void resetStatesOnActionEnd() override;
    void setShootWeaponState(bool state);

  private:
    bool weaponReadyToShoot() const;
};
