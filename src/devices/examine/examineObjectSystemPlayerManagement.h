// The player's side of examining: knows the object being examined and relays the player's
// examine input (zoom, resets, message, cancel) to it.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class examineObjectSystem;

class examineObjectSystemPlayerManagement : public engine::Behaviour {
  public:
    bool showDebugPrint = false;
    bool examiningObject = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<examineObjectSystem> currentExanimeObject;
    float lastTimeExaminingObject = 0;

    void setExaminingObjectState(bool state);
    void setcurrentExanimeObject(examineObjectSystem* object) { currentExanimeObject = object; }
    void checkEventsOnStateChange(bool state);

    void examineObjectInputSetZoomValue(bool zoomIn);
    void examineObjectInputResetRotation();
    void examineObjectInputResetRotationAndPosition();
    void examineObjectInputCancelExamine();
    void examineObjectInputCheckIfMessage();

    const engine::MessageTable* messageTable() const override;

  private:
    examineObjectSystem* examined() const;
};
