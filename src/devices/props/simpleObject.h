// A piston: once working, its animation plays forward and backward endlessly.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Animation;
}

class simpleObject : public engine::Behaviour {
  public:
    std::string animationName = "piston";
    bool working = false;
    Ref<engine::Animation> mainAnimation;

    void start() override;
    void update() override;

    void activate() { working = true; }
    void changeState() { working = !working; }

    const engine::MessageTable* messageTable() const override;
};
