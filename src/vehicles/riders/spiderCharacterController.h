// A rideable creature that is a walking body: the rider's axes become a goal direction on the
// surface the body stands on, handed each physics step to the body's walk or run and turn. The
// body is any component implementing spiderControllerInterface.
#pragma once

#include "src/prelude.h"
#include "src/vehicles/controllers/vehicleController.h"

class spiderControllerInterface;

class spiderCharacterController : public vehicleController {
  public:
    Ref<spiderControllerInterface> spider;
    bool jumpInputActive = false;
    bool pauseSpiderInput = false;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    void setPauseSpiderInputState(bool state) { pauseSpiderInput = state; }
    void inputHoldOrReleaseJump(bool holdingButton) override;
    void inputHoldOrReleaseTurbo(bool holdingButton) override;
    void inputSetTurnOnState() override;
    // The goal direction on the body's surface for the rider's current axes.
    Vector3 getInput();
};
