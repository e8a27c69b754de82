// Moves its object along one of its own axes: on and on at `speed`, or swinging `distance`
// wide around where it started. Each frame, or each physics step with `useFixedUpdate`.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class MoveAxis : public engine::Behaviour {
  public:
    enum class Mode { Continuous = 0, PingPong = 1 };
    enum class Axis { X = 0, Y = 1, Z = 2 };

    Mode mode = Mode::Continuous;
    Axis axis = Axis::Z;
    float speed = 2;
    float distance = 1;
    bool useFixedUpdate = false;
    Vector3 _startLocalPos;

    void start() override;
    void update() override;
    void fixedUpdate() override;

    Vector3 axisVector() const;

  private:
    void step(float deltaTime);
};
