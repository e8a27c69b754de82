// A finish trigger in a level: the player entering it moves on to the next level through the
// loading scene. Nothing is saved on this path.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class GameFinish : public engine::Behaviour {
  public:
    std::string level;

    void onTriggerEnter(engine::Collider& other) override;
};
