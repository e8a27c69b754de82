// A hinged door with a key prompt: while the player stands in its trigger, E opens or closes
// it and the prompt reads "Open E" or "Close E"; the door turns smoothly towards its open or
// closed angles.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class Door : public engine::Behaviour {
  public:
    bool trig = false;
    bool open = false;
    float smooth = 2;
    float DoorOpenAngle = 90;
    Vector3 defaulRot;
    Vector3 openRot;
    Ref<engine::Text> txt;

    void start() override;
    void update() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

  private:
    void showPrompt();
};
