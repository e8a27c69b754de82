// The socket through which a rider reaches a vehicle's or mount's rider system.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class QRNRiderSocketSystem : public engine::Behaviour {
  public:
    // The object of the vehicle's or mount's rider system.
    Ref<SceneObject> riderSystem;
};
