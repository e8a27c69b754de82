// An order behaviour: acts on the companion that receives an order and computes the order's
// target. This base does nothing but store and pass on the target; its subclasses find the
// closest enemy, the player's lock-on target, a hiding place or the player.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class customOrderBehavior : public engine::Behaviour {
  public:
    bool orderEnabled = true;
    bool showDebugPrint = false;
    Ref<Transform> currentTarget;
    bool useEventToSendTarget = false;
    Event<Transform*> eventToSendTarget;

    virtual void activateOrder(Transform* character) {}
    virtual void activateOrder(Transform* character, Transform* orderOwner) {}
    virtual Transform* getCustomTarget(Transform* character, Transform* orderOwner) {
        return nullptr;
    }
    virtual void setCustomTarget(Transform* newTarget);
    virtual bool checkConditionToShowOrderButton(Transform* character) { return false; }
};
