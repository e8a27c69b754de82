// Runs the current effect of a `cameraEffectSystem` over the frames of the camera on this
// object (a further camera beside the main one), while the main system may draw and its main
// camera is enabled. The main system switches this component on and off with its own effect
// when it renders extra cameras.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/render/imageEffect.h"
#include "src/prelude.h"

class cameraEffectSystem;

class extraCameraEffectSystem : public engine::Behaviour, public engine::ImageEffect {
  public:
    Ref<cameraEffectSystem> maincameraEffectSystem;
    Ref<Camera> mainCamera;

    bool wantsImage() const override;
    void onRenderImage(engine::RenderTexture& source, engine::RenderTexture& destination,
                       Camera& camera) override;
};
