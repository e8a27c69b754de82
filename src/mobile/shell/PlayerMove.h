// Moves its object with the shell key table's "Forward", "Back", "Right" and "Left" actions.
#pragma once

#include "engine/core/behaviour.h"

class PlayerMove : public engine::Behaviour {
  public:
    float X = 0;
    float Y = 0;
    float Sensitivity = 0;
    // Metres per second.
    float speed = 20;

    void update() override;
};
