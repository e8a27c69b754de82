// A spinning device part: while active, each of its centres turns about its own up axis at
// 200 degrees per second.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class deviceToActive : public engine::Behaviour {
  public:
    std::vector<Ref<SceneObject>> centers;
    bool activate = false;

    void update() override;
    void changeStateMachine(bool state) { activate = state; }

    const engine::MessageTable* messageTable() const override;
};
