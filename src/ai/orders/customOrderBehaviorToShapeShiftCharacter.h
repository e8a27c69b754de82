// The shape-shift order: switches the companion's custom character controller on, or back to
// its regular body.
#pragma once

#include <string>

#include "src/ai/orders/customOrderBehavior.h"

class customOrderBehaviorToShapeShiftCharacter : public customOrderBehavior {
  public:
    bool changeEnabled = true;
    bool setRegularCharacter = false;
    std::string customCharacterNameToConfigure;

    using customOrderBehavior::activateOrder;
    void activateOrder(Transform* character) override;
};
