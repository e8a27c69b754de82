// The carry description of an object held in the hands (boxes, tools, every melee weapon).
// A character that enters the object's grab trigger is offered the object; leaving withdraws it.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "src/prelude.h"

class grabPhysicalObjectMeleeAttackSystem;

class grabPhysicalObjectSystem : public engine::Behaviour {
  public:
    bool grabObjectPhysically = true;
    std::string objectName;
    LayerMask layerForUsers = ~0;
    // Where the object is carried, in the carrier's local space (a box in front of the chest).
    Vector3 carryPositionOffset{0, 1.1f, 0.75f};
    // A melee weapon is held fixed in the hand instead of floated by velocity.
    bool isMeleeWeapon = false;
    Ref<grabPhysicalObjectMeleeAttackSystem> mainGrabPhysicalObjectMeleeAttackSystem;
    // The trigger that offers the object; a trigger collider of this object when unset.
    Ref<engine::Collider> grabTrigger;

    // Run-time state.
    bool objectGrabbed = false;
    Ref<SceneObject> currentPlayer;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void setCurrentPlayer(SceneObject* player) { currentPlayer = player; }
    void setObjectGrabbedState(bool state) { objectGrabbed = state; }
    bool isObjectGrabbed() const { return objectGrabbed; }
    grabPhysicalObjectMeleeAttackSystem* getMainGrabPhysicalObjectMeleeAttackSystem() const {
        return mainGrabPhysicalObjectMeleeAttackSystem.get();
    }
};
