/*
 * Scales and samples a value that is constant, random between two ends, or a curve.
 */
#include "engine/render/minMaxCurve.h"

#include "engine/math/mathf.h"

namespace engine {

void MinMaxCurve::setMultiplier(float m) {
    if (mode == MinMaxCurveMode::Curve) {
        curveMultiplier = m;
    } else if (mode == MinMaxCurveMode::TwoConstants && constantMax != 0.0f) {
        // The minimum is scaled before the maximum is overwritten: 2 and 4 with m = 6 become 3 and
        // 6.
        constantMin *= m / constantMax;
        constantMax = m;
    } else {
        constantMin = constantMax = m;
    }
}

float MinMaxCurve::evaluate(float t, float r) const {
    switch (mode) {
        case MinMaxCurveMode::Constant:
            return constantMax;
        case MinMaxCurveMode::TwoConstants:
            return Mathf::lerp(constantMin, constantMax, r);
        case MinMaxCurveMode::Curve:
            return curve.evaluate(Mathf::clamp01(t)) * curveMultiplier;
    }
    return constantMax;
}

}  // namespace engine
