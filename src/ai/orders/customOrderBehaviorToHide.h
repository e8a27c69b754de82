// The hide order's target: the scene's hiding place closest to the companion.
#pragma once

#include "src/ai/orders/customOrderBehavior.h"

class AIHidePositionsManager;

class customOrderBehaviorToHide : public customOrderBehavior {
  public:
    Ref<AIHidePositionsManager> mainAIHidePositionsManager;

    Transform* getCustomTarget(Transform* character, Transform*) override {
        return getClosestHidePosition(character);
    }
    Transform* getClosestHidePosition(Transform* character);
};
