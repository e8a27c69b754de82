#pragma once
// Scalar helpers in 32-bit floats. See engine/math/README.md for the float rules.
//
// Rules worth knowing:
//  - Mathf::sign(0) is +1 (the engine rule). Callers that need a three-way sign (1, -1 or 0) use
//    Mathf::sign3, which gives 0 for 0.
//  - round/roundToInt round halves to the even neighbour (std::nearbyint in the default rounding
//    mode): 2.5 -> 2, 3.5 -> 4, -2.5 -> -2. truncToInt cuts toward zero (2.7 -> 2, -2.7 -> -2).
//  - Angles are in degrees unless a name says radians.

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>

namespace engine {

struct Mathf {
    static constexpr float pi = 3.14159274f;
    static constexpr float deg2Rad = 0.017453292f;
    static constexpr float rad2Deg = 57.29578f;
    /// Smallest positive (denormal) float, as the engine's Epsilon.
    static constexpr float epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float infinity = std::numeric_limits<float>::infinity();
    static constexpr float negativeInfinity = -std::numeric_limits<float>::infinity();
    /// Largest finite float, 3.4028235e38 ("no surface" in some Parts).
    static constexpr float maxValue = std::numeric_limits<float>::max();

    static float sin(float f) { return std::sin(f); }
    static float cos(float f) { return std::cos(f); }
    static float tan(float f) { return std::tan(f); }
    static float asin(float f) { return std::asin(f); }
    static float acos(float f) { return std::acos(f); }
    static float atan(float f) { return std::atan(f); }
    static float atan2(float y, float x) { return std::atan2(y, x); }
    static float sqrt(float f) { return std::sqrt(f); }
    static float abs(float f) { return std::fabs(f); }
    static int abs(int v) { return v < 0 ? -v : v; }
    static float pow(float f, float p) { return std::pow(f, p); }
    static float exp(float p) { return std::exp(p); }
    static float log(float f) { return std::log(f); }
    static float log(float f, float base) { return std::log(f) / std::log(base); }
    static float log10(float f) { return std::log10(f); }
    static float min(float a, float b) { return a < b ? a : b; }
    static float max(float a, float b) { return a > b ? a : b; }
    static int min(int a, int b) { return a < b ? a : b; }
    static int max(int a, int b) { return a > b ? a : b; }
    static bool isNaN(float f) { return std::isnan(f); }
    static bool isFinite(float f) { return std::isfinite(f); }

    /// +1 for f >= 0 (including 0 and -0), -1 otherwise. The engine rule.
    static float sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    /// Three-way sign: 1 when f > 0, -1 when f < 0, else 0.
    static float sign3(float f) { return f > 0.0f ? 1.0f : (f < 0.0f ? -1.0f : 0.0f); }

    static float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

    static float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
    static float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Fraction of value between a and b, clamped to 0..1; 0 when a == b.
    static float inverseLerp(float a, float b, float value) {
        if (a != b) return clamp01((value - a) / (b - a));
        return 0.0f;
    }
    /// Moves current toward target by at most maxDelta, landing exactly when closer.
    static float moveTowards(float current, float target, float maxDelta) {
        if (std::fabs(target - current) <= maxDelta) return target;
        return current + sign(target - current) * maxDelta;
    }
    /// t - floor(t / length) * length, in [0, length).
    static float repeat(float t, float length) {
        float r = clamp(t - std::floor(t / length) * length, 0.0f, length);
        return r;
    }
    /// Triangle wave: 0 -> length -> 0 with period 2 * length.
    static float pingPong(float t, float length) {
        t = repeat(t, length * 2.0f);
        return length - std::fabs(t - length);
    }
    /// Shortest difference between two angles in degrees, in (-180, 180].
    static float deltaAngle(float current, float target) {
        float d = repeat(target - current, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return d;
    }
    static float moveTowardsAngle(float current, float target, float maxDelta) {
        float d = deltaAngle(current, target);
        if (-maxDelta < d && d < maxDelta) return target;
        target = current + d;
        return moveTowards(current, target, maxDelta);
    }
    static float lerpAngle(float a, float b, float t) {
        float d = repeat(b - a, 360.0f);
        if (d > 180.0f) d -= 360.0f;
        return a + d * clamp01(t);
    }
    /// Hermite smooth step between from and to with factor t clamped to 0..1.
    static float smoothStep(float from, float to, float t) {
        t = clamp01(t);
        t = -2.0f * t * t * t + 3.0f * t * t;
        return to * t + from * (1.0f - t);
    }
    /// Critically damped spring toward target (the engine's SmoothDamp). Updates currentVelocity.
    /// Lands exactly on target when it would overshoot.
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime) {
        smoothTime = max(0.0001f, smoothTime);
        float omega = 2.0f / smoothTime;
        float x = omega * deltaTime;
        float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
        float change = current - target;
        float originalTo = target;
        float maxChange = maxSpeed * smoothTime;
        change = clamp(change, -maxChange, maxChange);
        target = current - change;
        float temp = (currentVelocity + omega * change) * deltaTime;
        currentVelocity = (currentVelocity - omega * temp) * e;
        float output = target + (change + temp) * e;
        if ((originalTo - current > 0.0f) == (output > originalTo)) {
            output = originalTo;
            currentVelocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
        }
        return output;
    }
    static float smoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float deltaTime) {
        return smoothDamp(current, target, currentVelocity, smoothTime, infinity, deltaTime);
    }
    static float smoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime) {
        target = current + deltaAngle(current, target);
        return smoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
    }
    static float smoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float deltaTime) {
        return smoothDampAngle(current, target, currentVelocity, smoothTime, infinity, deltaTime);
    }

    /// True when a and b differ by less than max(1e-6 * max(|a|, |b|), epsilon * 8).
    static bool approximately(float a, float b) {
        return std::fabs(b - a) < max(1e-6f * max(std::fabs(a), std::fabs(b)), epsilon * 8.0f);
    }

    /// Half-to-even rounding (std::nearbyint in the default rounding mode FE_TONEAREST).
    static float round(float f) { return std::nearbyint(f); }
    static int roundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
    static float floor(float f) { return std::floor(f); }
    static float ceil(float f) { return std::ceil(f); }
    static int floorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int ceilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    /// Cut toward zero: 2.7 -> 2, -2.7 -> -2 (the C++ cast).
    static int truncToInt(float f) { return static_cast<int>(f); }
    static float trunc(float f) { return std::trunc(f); }
    /// Fractional part f - floor(f), in [0, 1).
    static float frac(float f) { return f - std::floor(f); }

    static bool isPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }
    static int nextPowerOfTwo(int v) {
        if (v <= 0) return 0;
        unsigned u = static_cast<unsigned>(v) - 1;
        u |= u >> 1;
        u |= u >> 2;
        u |= u >> 4;
        u |= u >> 8;
        u |= u >> 16;
        return static_cast<int>(u + 1);
    }
    /// Nearest power of two; ties go to the larger one (3 -> 4, 6 -> 8, 5 -> 4). 0 for v <= 0.
    static int closestPowerOfTwo(int v) {
        if (v <= 0) return 0;
        int next = nextPowerOfTwo(v);
        int prev = next >> 1;
        if (prev == 0) return next;
        return (v - prev) < (next - v) ? prev : next;
    }

    /// sRGB transfer functions on one channel in 0..1.
    static float gammaToLinearSpace(float c) {
        if (c <= 0.04045f) return c / 12.92f;
        return std::pow((c + 0.055f) / 1.055f, 2.4f);
    }
    static float linearToGammaSpace(float c) {
        if (c <= 0.0f) return 0.0f;
        if (c <= 0.0031308f) return c * 12.92f;
        return 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
    }
};

}  // namespace engine
