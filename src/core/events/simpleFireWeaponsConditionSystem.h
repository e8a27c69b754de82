// Questions about a held fire weapon and the camera view (aiming, first or third person,
// full-body awareness, being the current weapon), answered with one of two callback lists.
// All selected questions must hold, or, in the any-condition mode, one of them.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class IKWeaponSystem;

class simpleFireWeaponsConditionSystem : public engine::Behaviour {
  public:
    bool conditionCheckEnabled = false;
    bool checkIfCurrentWeapon = false;
    bool checkIfAimingWeapon = false;
    bool checkIfThirdPersonActive = false;
    bool checkIfFirstPersonActive = false;
    bool checkIfFullBodyAwarenessActive = false;
    bool conditionResultCompleteIfAnyConditionTrue = false;
    Event<> eventOnConditionComplete;
    Event<> eventOnConditionNotComplete;
    bool showDebugPrint = false;
    Ref<IKWeaponSystem> mainIKWeaponSystem;

    void checkIfConditionComplete();
    bool checkConditionResult();
    void setConditionResult(bool state);
};
