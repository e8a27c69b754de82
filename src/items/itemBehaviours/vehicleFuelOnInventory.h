// Marks an item as vehicle fuel on its world template. It has no fields and no behaviour of its
// own: a vehicle's tank takes the fuel through the pickup, and a fuel socket through its use
// place.
#pragma once

#include "engine/core/behaviour.h"

class vehicleFuelOnInventory : public engine::Behaviour {};
