// How items and pickups refill a character's health: the amount a receiver can take of an offer
// and the heal itself, through the operations `health` offers. The damage facade's reserving
// pair (amount to pick, then heal) replaces these once it exists; the rule is the same: never
// more than the offer, never past the maximum, nothing for the dead or those without health.
#pragma once

#include "src/prelude.h"

class itemHealthReceiver {
  public:
    static float getHealthAmountToPick(SceneObject* receiver, float offer);
    static void setHeal(float healAmount, SceneObject* receiver);
};
