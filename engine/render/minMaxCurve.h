// A value that is a constant, a random pick between two constants, or a curve over the
// particle system's normalised time (times a multiplier).
#pragma once

#include "engine/math/animationCurve.h"
#include "engine/math/random.h"

namespace engine {

enum class MinMaxCurveMode { Constant, TwoConstants, Curve };

struct MinMaxCurve {
    MinMaxCurveMode mode = MinMaxCurveMode::Constant;
    float constantMin = 0.0f;
    float constantMax = 0.0f;  // the constant in Constant mode
    AnimationCurve curve;
    float curveMultiplier = 1.0f;

    MinMaxCurve() = default;
    MinMaxCurve(float constant) : constantMin(constant), constantMax(constant) {}
    MinMaxCurve(float min, float max)
        : mode(MinMaxCurveMode::TwoConstants), constantMin(min), constantMax(max) {}

    float constant() const { return constantMax; }
    void setConstant(float v) {
        mode = MinMaxCurveMode::Constant;
        constantMin = constantMax = v;
    }
    // The scale of the value: the constant itself in the constant modes (both ends scale
    // together in TwoConstants), the curve's multiplier in Curve mode.
    float multiplier() const {
        return mode == MinMaxCurveMode::Curve ? curveMultiplier : constantMax;
    }
    void setMultiplier(float m);

    // The value at normalised time t (0..1) with a random fraction r (0..1).
    float evaluate(float t, float r = 1.0f) const;
};

}  // namespace engine
