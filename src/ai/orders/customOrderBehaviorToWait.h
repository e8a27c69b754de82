// The wait order's target: the player who gave it.
#pragma once

#include "src/ai/orders/customOrderBehavior.h"

class customOrderBehaviorToWait : public customOrderBehavior {
  public:
    Transform* getCustomTarget(Transform*, Transform* orderOwner) override { return orderOwner; }
};
