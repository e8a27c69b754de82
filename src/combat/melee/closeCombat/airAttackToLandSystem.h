// Brings a character that attacks in the air down to the ground: each frame it pushes the
// character down through the controller's external force until a short ground ray from its
// feet hits, then reports the end and sets the controller on the ground.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class playerController;

class airAttackToLandSystem : public engine::Behaviour {
  public:
    float downForceAmount = 5;
    LayerMask raycastLayermask;
    float minDistanceToDetectGround = 0;
    bool attackLandingInProcess = false;
    Event<> eventOnStartAttack;
    Event<> eventOnEndAttack;
    Ref<playerController> mainPlayerController;
    Ref<Transform> playerTransform;
    engine::TaskHandle attackCoroutine;

    void activateAirAttackToLand();
    // Stops the landing without its end event.
    void stopActivateAirAttackToLandCoroutine();

  private:
    engine::Task activateAirAttackToLandCoroutine();
};
