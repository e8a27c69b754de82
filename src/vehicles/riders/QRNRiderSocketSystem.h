// The socket through which a rider reaches a vehicle's or mount's rider system.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "src/prelude.h"
#include "src/vehicles/riders/mainRiderSystem.h"

class QRNRiderSocketSystem : public engine::Behaviour {
  public:
    // The object of the vehicle's or mount's rider system.
    Ref<SceneObject> riderSystem;

    // The rider system on that object; none when it is unset or carries none.
    mainRiderSystem* getMainRiderSystem() const {
        SceneObject* target = riderSystem.get();
        return target ? target->getComponent<mainRiderSystem>() : nullptr;
    }
};
