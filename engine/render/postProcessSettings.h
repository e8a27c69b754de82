// Post-processing values kept as data: eye adaptation (auto exposure), bloom, ambient
// occlusion, colour grading basics and the vignette. A headless run keeps them for the game to
// read back. `PostProcessEffect` carries one record on a camera object, with the component's
// enabled flag switching the whole effect; a display backend draws its colour grade and vignette
// over that camera's picture (brightness and contrast are factors, 1 leaving the picture as it
// is; the vignette darkens the corners by `vignetteFade` while `vignetteEnabled`).
#pragma once

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/render/imageEffect.h"

namespace engine {

struct PostProcessSettings {
    // Eye adaptation: the exposure follows the scene's average luminance (in EV) between the
    // two limits, faster when the image brightens (speedUp) than when it darkens (speedDown).
    bool eyeAdaptationEnabled = false;
    float minLuminance = -5.0f;
    float maxLuminance = 1.0f;
    float speedUp = 2.0f;
    float speedDown = 1.0f;
    bool bloomEnabled = false;
    float bloomIntensity = 1.0f;
    float bloomThreshold = 1.0f;
    bool ambientOcclusionEnabled = false;
    float ambientOcclusionIntensity = 1.0f;
    // The picture times `brightness`, its spread around mid grey times `contrast`.
    float brightness = 1.0f;
    float contrast = 1.0f;
    bool vignetteEnabled = false;
    // How much the corners darken (0 none, 1 black), and how far in from them the darkening
    // reaches (a fraction of the distance from the centre to a corner).
    float vignetteFade = 0.0f;
    float vignetteIntensity = 0.45f;

    // One step of eye adaptation from `exposure` toward the target luminance `target` (both in
    // EV, the target clamped to the limits), moving exponentially at speedUp or speedDown.
    float adaptExposure(float exposure, float target, float deltaSeconds) const;
};

class Material;

class PostProcessEffect : public Component, public ImageEffect {
  public:
    PostProcessSettings settings;

    // Whether the settings change the picture at all (neutral settings skip the pass).
    bool wantsImage() const override;
    void onRenderImage(RenderTexture& source, RenderTexture& destination, Camera& camera) override;

  private:
    Ref<Material> material_;
};

}  // namespace engine
