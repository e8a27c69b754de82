// The base of every full-screen camera effect: `renderEffect` draws the effect from the camera's
// picture into the destination image. The base draws nothing (the picture passes unchanged).
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class RenderTexture;
}

class cameraEffect : public engine::Behaviour {
  public:
    // The effect may draw.
    bool useRenderEffect = true;

    virtual void renderEffect(engine::RenderTexture& source, engine::RenderTexture& destination,
                              Camera& camera) {
        (void)source, (void)destination, (void)camera;
    }
};
