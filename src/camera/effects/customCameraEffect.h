// A camera effect through a designer's material: the picture copied through all of its passes,
// or, with the two-pass switch, through pass 0 into a borrowed image and pass 1 from there.
#pragma once

#include "src/camera/effects/cameraEffect.h"

class customCameraEffect : public cameraEffect {
  public:
    Ref<Material> mainMaterial;
    bool useReleaseMethodEnabled = false;

    void renderEffect(engine::RenderTexture& source, engine::RenderTexture& destination,
                      Camera& camera) override;
};
