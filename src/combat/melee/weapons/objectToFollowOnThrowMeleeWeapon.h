// Marks an object that a thrown melee weapon homes in on, and the point it follows.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/transform.h"
#include "src/prelude.h"

class objectToFollowOnThrowMeleeWeapon : public engine::Behaviour {
  public:
    Ref<Transform> mainObjectToFollow;
    // A marker added at run time, not placed in the level.
    bool componentedAddedTemporaly = false;

    // The point to follow; the marker's own transform (then stored) when none is set.
    Transform* getMainObjectToFollow() {
        if (!mainObjectToFollow) mainObjectToFollow = &transform();
        return mainObjectToFollow.get();
    }
    void setComponentedAddedTemporalyState(bool state) { componentedAddedTemporaly = state; }
};
