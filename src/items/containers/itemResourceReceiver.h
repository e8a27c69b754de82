// How pickups refill the resources other than health: the amount a receiver can take of an
// offer (reserved as a promised amount until the matching give adds it) and the give itself.
// The rule is the same for each: never more than the offer, never past the maximum, 0 for a
// receiver without that resource. Energy is a character's power pool or a vehicle's boost;
// fuel is a vehicle's tank; jetpack fuel clamps at the tank size.
#pragma once

#include "src/prelude.h"

enum class itemResource { energy, shield, stamina, oxygen, vehicleFuel, jetpackFuel };

class itemResourceReceiver {
  public:
    static float getAmountToPick(itemResource resource, SceneObject* receiver, float offer);
    static void give(itemResource resource, SceneObject* receiver, float amount);
    // A full oxygen refill; nothing without an oxygen system.
    static void refillFullOxygen(SceneObject* receiver);
};
