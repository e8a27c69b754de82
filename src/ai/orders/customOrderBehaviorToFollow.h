// The follow order's target: the lock-on or screen-view target, else the closest enemy, else
// the player (or the player at once with `ignoreToGetClosestEnemy`).
#pragma once

#include "src/ai/orders/customOrderBehaviorToAttack.h"

class customOrderBehaviorToFollow : public customOrderBehaviorToAttack {
  public:
    bool ignoreToGetClosestEnemy = false;

    customOrderBehaviorToFollow() { sendPlayerAsTarget = true; }
    Transform* getCustomTarget(Transform* character, Transform* orderOwner) override;
};
