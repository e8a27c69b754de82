// The component on each bow object: the bow's own arrow type, the arrow types it can cycle
// through, and the bow's callback lists for loading, firing, aiming and cancelling.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class bowHolderSystem : public engine::Behaviour {
  public:
    int bowWeaponID = 0;
    bool canUseMultipleArrowType = false;
    std::vector<int> bowWeaponIDList;
    Event<> eventOnLoadArrow;
    Event<> eventOnFireArrow;
    Event<> eventOnStartAim;
    Event<> eventOnEndAim;
    Event<> eventOnCancelBowAction;
    bool showDebugPrint = false;

    void checkEventOnLoadArrow();
    void checkEventOnFireArrow();
    void checkEventOnStartAim();
    void checkEventOnEndAim();
    void checkEventOnCancelBowAction();
    int getBowWeaponID() const { return bowWeaponID; }
};
