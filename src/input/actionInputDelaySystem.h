// Turns a held button into a timed gesture: fires its callback list once the button has been held
// for `actionDelay` (hold), or on release depending on how long it was held (up). A router's
// entries call the two handlers: the held one every frame while the button is down, the release
// one when it comes up.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class actionInputDelaySystem : public engine::Behaviour {
  public:
    enum class pressType : int { hold = 0, up = 1 };

    bool checkInputEnabled = true;
    float actionDelay = 0;
    bool useLowerDelay = false;
    pressType pressTypeCheck = pressType::hold;
    bool pressedDown = false;
    bool previousPressedDown = false;
    bool eventTriggered = false;
    Event<> actionEvent;
    float lastTimePressedDown = 0;

    void inputSetPressedDownState();
    void inpuSetPressedUpState();

    const engine::MessageTable* messageTable() const override;

  private:
    void fire();
};
