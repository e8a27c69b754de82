// Turns a camera (its pitch, held within straight up and down) and a body (its yaw) with the
// mouse axes in the shell's menu scenes.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class PlayerLook : public engine::Behaviour {
  public:
    std::string mouseXInputName = "Mouse X";
    std::string mouseYInputName = "Mouse Y";
    float mouseSensitivity = 0;
    Ref<Transform> playerBody;
    // The accumulated pitch in degrees.
    float xAxisClamp = 0;

    void awake() override;
    void update() override;
    void LockCursor();
};
