// Post-processing values kept as data: eye adaptation (auto exposure), bloom, ambient
// occlusion, colour grading basics and the vignette. A headless run keeps them for the game to
// read back; a display backend applies them. `PostProcessEffect` carries one record on a camera
// object, with the component's enabled flag switching the whole effect.
#pragma once

#include "engine/core/component.h"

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
    float brightness = 0.0f;
    float contrast = 0.0f;
    bool vignetteEnabled = false;
    float vignetteFade = 0.0f;
    float vignetteIntensity = 0.45f;

    // One step of eye adaptation from `exposure` toward the target luminance `target` (both in
    // EV, the target clamped to the limits), moving exponentially at speedUp or speedDown.
    float adaptExposure(float exposure, float target, float deltaSeconds) const;
};

class PostProcessEffect : public Component {
  public:
    PostProcessSettings settings;
};

}  // namespace engine
