// Makes a rotating door always swing the same way, whichever side the player opens it from: the
// closed door is shown a stand-in player 3 m in front of it (or behind it), from which it takes
// its opening direction.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class doorSystem;

class DoorDirectionFixMobile : public engine::Behaviour {
  public:
    bool alwaysForward = true;
    bool alwaysBackward = false;

    Ref<doorSystem> door;
    Ref<Transform> fakePlayerForward;
    Ref<Transform> fakePlayerBackward;

    void awake() override;
    void start() override;
    void lateUpdate() override;
    void onDestroy() override;
};
