/*
 * Turns a camera distance into the share of clear air left under the chosen fog mode; the record
 * itself lives in the render system.
 */
#include "engine/render/renderSettings.h"

#include <cmath>

#include "engine/math/mathf.h"
#include "engine/render/renderSystem.h"

namespace engine {

float RenderSettings::fogFactor(float distance) const {
    if (!fog) return 1.0f;
    switch (fogMode) {
        case FogMode::Linear: {
            float span = fogEndDistance - fogStartDistance;
            // A zero or reversed span cannot be divided by, so the fog becomes a hard step at the
            // end distance.
            if (span <= 0.0f) return distance < fogEndDistance ? 1.0f : 0.0f;
            return Mathf::clamp01((fogEndDistance - distance) / span);
        }
        case FogMode::Exponential:
            return Mathf::clamp01(std::exp(-fogDensity * distance));
        case FogMode::ExponentialSquared: {
            float d = fogDensity * distance;
            return Mathf::clamp01(std::exp(-d * d));
        }
    }
    return 1.0f;
}

RenderSettings& RenderSettings::current() {
    return RenderSystem::instance().renderSettings;
}

}  // namespace engine
