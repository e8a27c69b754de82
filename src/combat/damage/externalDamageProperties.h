// Who damaged the object last: projectile impacts set it, and the new owner is handed to a
// callback list (so an explosion the object sets off is credited to the shooter).
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class externalDamageProperties : public engine::Behaviour {
  public:
    Event<SceneObject*> eventToSetDamageOwner;
    Ref<SceneObject> currentDamageOwner;

    void setDamageOwner(SceneObject* newOwner) {
        currentDamageOwner = newOwner;
        eventToSetDamageOwner.invoke(newOwner);
    }
};
