// The ability order's target: found as the attack order's, with settings of its own.
#pragma once

#include "src/ai/orders/customOrderBehaviorToAttack.h"

class customOrderBehaviorToUseAbility : public customOrderBehaviorToAttack {};
