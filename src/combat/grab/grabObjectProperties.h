// Grab settings of one grabbable object: its weight against the grabbing character's strength,
// an extra hold distance, a custom mass for throws, and callbacks on grab and drop.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class grabObjectProperties : public engine::Behaviour {
  public:
    bool objectUsesWeight = true;
    // In the same unit as the character's strength.
    float objectWeight = 0;
    bool useExtraGrabDistance = false;
    float extraGrabDistance = 0;
    bool useCustomMassToThrow = false;
    float customMassToThrow = 0;
    float customObjectMassDividerOnThrow = 1;
    bool useEventsOnGrabObject = false;
    Event<> eventOnGrabObject;
    bool useEventsOnDropObject = false;
    Event<> eventOnDropObject;
    bool useEventToSetPlayer = false;
    Event<SceneObject*> eventToSetPlayer;
    Ref<engine::Collider> mainTrigger;

    float getObjectWeight() const { return objectUsesWeight ? objectWeight : 0; }
    float getExtraGrabDistance() const { return useExtraGrabDistance ? extraGrabDistance : 0; }
    engine::Collider* getMainTrigger() const { return mainTrigger.get(); }
    void checkEventsOnGrabObject() {
        if (useEventsOnGrabObject) eventOnGrabObject.invoke();
    }
    // Hands the grabbing character's object to the set-player list.
    void checkEventToSetPlayer(SceneObject* newPlayer) {
        if (useEventToSetPlayer) eventToSetPlayer.invoke(newPlayer);
    }
    // The grab list, then the set-player list with `player`.
    void checkEventsOnGrabObject(SceneObject* player) {
        checkEventsOnGrabObject();
        checkEventToSetPlayer(player);
    }
    void checkEventsOnDropObject() {
        if (useEventsOnDropObject) eventOnDropObject.invoke();
    }
};
