/*
 * Steps exposure toward a clamped target and draws the brightness, contrast and vignette pass for
 * one camera picture. The exposure step keeps no state: the caller passes in the previous value
 * and stores the result.
 */
#include "engine/render/postProcessSettings.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/shader.h"

namespace engine {

float PostProcessSettings::adaptExposure(float exposure, float target, float deltaSeconds) const {
    if (!eyeAdaptationEnabled) return exposure;
    // Sorting the limits gives a valid range even when the two settings are swapped.
    float lo = Mathf::min(minLuminance, maxLuminance), hi = Mathf::max(minLuminance, maxLuminance);
    target = Mathf::clamp(target, lo, hi);
    // The direction is judged after clamping, so a target beyond a limit cannot pick the wrong
    // speed. From 0 toward 1 at speed 2, half a second gives 1 - exp(-1), about 0.63.
    float speed = target > exposure ? speedUp : speedDown;
    if (speed <= 0.0f || deltaSeconds <= 0.0f) return exposure;
    // Exponential approach: a fixed fraction of the gap per second, independent of frame rate.
    return exposure + (target - exposure) * (1.0f - std::exp(-speed * deltaSeconds));
}

bool PostProcessEffect::wantsImage() const {
    return settings.brightness != 1.0f || settings.contrast != 1.0f ||
           (settings.vignetteEnabled && settings.vignetteFade > 0.0f);
}

void PostProcessEffect::onRenderImage(RenderTexture& source, RenderTexture& destination,
                                      Camera& camera) {
    (void)camera;
    if (!material_) {
        material_ = Material::create(Shader::find("Hidden/Camera Color Grade"));
        if (!material_) return;
        material_->setName("Post Process Look");
    }
    static const int brightness = Shader::propertyToID("_Brightness");
    static const int contrast = Shader::propertyToID("_Contrast");
    static const int fade = Shader::propertyToID("_VignetteFade");
    static const int reach = Shader::propertyToID("_VignetteIntensity");
    material_->setFloat(brightness, settings.brightness);
    material_->setFloat(contrast, settings.contrast);
    // A disabled vignette reaches the shader as zero fade, so the shader needs no separate switch.
    material_->setFloat(fade, settings.vignetteEnabled ? settings.vignetteFade : 0.0f);
    material_->setFloat(reach, settings.vignetteIntensity);
    Graphics::blit(source, destination, material_.get());
}

}  // namespace engine
