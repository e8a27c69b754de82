// A model solar system: every part below it tagged "moving" circles the sun about its own up
// axis, at `speed` degrees per second, or slower with distance when `useDistance` is set.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class solarSystem : public engine::Behaviour {
  public:
    Ref<SceneObject> sun;
    float speed = 0;
    bool useDistance = false;
    std::vector<Ref<SceneObject>> planets;

    void start() override;
    void update() override;
};
