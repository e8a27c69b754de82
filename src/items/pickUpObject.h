// A pickup in the world. This declaration holds what the framework core calls.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class pickUpObject : public engine::Behaviour {
  public:
    // Prepares the pickup (amount at least 1, its components, icon and item record).
    virtual void getComponents();
    // Runs the trigger-entry handling for that object's collider, as if it had entered.
    virtual void checkTriggerInfoByGameObject(SceneObject* objectToCheck);
};
