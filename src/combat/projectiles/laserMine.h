// A projectile that sticks where it lands and stays there as a mine until whatever its beam
// touches has called it often enough (or, with a time limit, until that time is up).
#pragma once

#include "src/combat/projectiles/projectileSystem.h"

class laserMine : public projectileSystem {
  public:
    Ref<SceneObject> laserBeam;
    bool disableByTime = false;
    float timeToDisable = 0;
    bool infiniteEnergy = false;
    int numberOfContactsToDisable = 0;

    int currentNumberOfContacts = 0;

    void resetProjectile() override;
    void checkObjectDetected(Collider* col);
    // Called (through scene data) by whatever the mine's beam touches.
    void increaseNumberOfContacts();

    const engine::MessageTable* messageTable() const override;
};
