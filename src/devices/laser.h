// The base of laser beams: a line renderer whose width pulses and whose texture scrolls along
// the beam. Derived beams set `laserDistance` and the line's points.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
class LineRenderer;
class Renderer;
}  // namespace engine

class laser : public engine::Behaviour {
  public:
    Ref<engine::LineRenderer> lRenderer;
    Ref<engine::Renderer> mainRenderer;
    float laserDistance = 0;
    float scrollSpeed = 0.09f;
    float pulseSpeed = 0.28f;
    float noiseSize = 0.19f;
    float maxWidth = 0.1f;
    float minWidth = 0.2f;
    bool animateLaserEnabled = true;
    float aniDir = 0;
    float aniFactor = 0;

    void awake() override;

    // Switches the beam off: the component and the line. Laser devices keep the component on.
    virtual void disableLaser();

    // Scrolls the texture, pulses the width and stretches the texture along the beam.
    void animateLaser();
    // One round of drifting the scroll direction and the minimum width, then a random pause.
    engine::Task laserAnimation();
};
