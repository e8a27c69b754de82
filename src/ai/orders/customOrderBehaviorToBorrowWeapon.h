// The borrow-weapon order: the companion drops its weapon and it is thrown to the player, who
// can pick it up at once.
#pragma once

#include "engine/physics/physicsTypes.h"
#include "src/ai/orders/customOrderBehavior.h"

class customOrderBehaviorToBorrowWeapon : public customOrderBehavior {
  public:
    engine::ForceMode dropForceMode = engine::ForceMode::Force;
    float extraForceAmount = 5;
    bool useParableSpeed = false;
    bool pickWeaponDirectlyOnPlayer = false;

    using customOrderBehavior::activateOrder;
    void activateOrder(Transform* character, Transform* orderOwner) override;
};
