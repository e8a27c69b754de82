// Spins its object about the centre of its renderers: 10 degrees a second round the world's up
// axis, then 15 round its forward axis. An object with no renderer has no centre and stays still.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class RotateMe : public engine::Behaviour {
  public:
    // The mean of the bounds centres of the renderers on the object and its children, found on
    // the first frame.
    Vector3 center_to_ratate;

    void start() override;
    void update() override;

  private:
    bool hasCentre_ = false;
};
