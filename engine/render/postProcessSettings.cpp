#include "engine/render/postProcessSettings.h"

#include <cmath>

#include "engine/math/mathf.h"

namespace engine {

float PostProcessSettings::adaptExposure(float exposure, float target, float deltaSeconds) const {
    if (!eyeAdaptationEnabled) return exposure;
    float lo = Mathf::min(minLuminance, maxLuminance), hi = Mathf::max(minLuminance, maxLuminance);
    target = Mathf::clamp(target, lo, hi);
    float speed = target > exposure ? speedUp : speedDown;
    if (speed <= 0.0f || deltaSeconds <= 0.0f) return exposure;
    // Exponential approach: a fixed fraction of the gap per second, independent of frame rate.
    return exposure + (target - exposure) * (1.0f - std::exp(-speed * deltaSeconds));
}

}  // namespace engine
