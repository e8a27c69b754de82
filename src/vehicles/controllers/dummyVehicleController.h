// A vehicle with the shared controller behaviour only (input, boost, engine state, rails) and
// no physics of its own.
#pragma once

#include "src/vehicles/controllers/vehicleController.h"

class dummyVehicleController : public vehicleController {};
