/*
 * Holds colours as float channels for arithmetic and as bytes in Color32, with fromColor and
 * toColor converting between the two. Float arithmetic does not clamp, so sums and products may
 * leave 0..1 until fromColor, or HSVToRGB with hdr false, limits them. Scalar maths comes from
 * Mathf, while comparison goes through Vector4 and text through math_text.
 */
#pragma once
// RGBA colour in floats (usually 0..1) and Color32 (bytes). lerp clamps t to 0..1 and blends all
// four channels. toString() prints "(r, g, b, a)" with two decimals, '.' decimal point.
// Color32 from Color: clamp01, * 255, rounded half to even.

#include <cmath>
#include <cstdint>
#include <string>

#include "engine/math/mathText.h"
#include "engine/math/mathf.h"
#include "engine/math/vector4.h"

namespace engine {

struct Color {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;

    // Gives transparent black, whereas the constructor below makes a colour opaque when alpha is
    // left out.
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Differs from {1, 1, 0}: in bytes it is 255, 235, 4.
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
    static constexpr Color cyan() { return {0, 1, 1, 1}; }
    static constexpr Color magenta() { return {1, 0, 1, 1}; }
    static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }
    static constexpr Color grey() { return gray(); }
    static constexpr Color clear() { return {0, 0, 0, 0}; }

    // Indices other than 0, 1 and 2 all select alpha; there is no range check.
    float& operator[](int i) { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }
    float operator[](int i) const { return i == 0 ? r : (i == 1 ? g : (i == 2 ? b : a)); }

    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha too, so halving an opaque colour also makes its alpha 0.5.
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    friend constexpr Color operator*(float s, Color c) { return c * s; }
    constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
    /// Approximate (as Vector4).
    bool operator==(Color o) const { return toVector4() == o.toVector4(); }
    bool operator!=(Color o) const { return !(*this == o); }

    constexpr Vector4 toVector4() const { return {r, g, b, a}; }
    static constexpr Color fromVector4(Vector4 v) { return {v.x, v.y, v.z, v.w}; }

    static Color lerp(Color x, Color y, float t) { return lerpUnclamped(x, y, Mathf::clamp01(t)); }
    // A t outside 0..1 extrapolates: from 0.2 to 0.6, t = 1.5 gives 0.8.
    static constexpr Color lerpUnclamped(Color x, Color y, float t) {
        return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t,
                x.a + (y.a - x.a) * t};
    }

    // The weights add up to 1, so white gives 1 and equal channels keep their value. Alpha is
    // ignored.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    float maxColorComponent() const { return Mathf::max(Mathf::max(r, g), b); }
    /// sRGB -> linear on r, g, b (alpha unchanged).
    Color linear() const {
        return {Mathf::gammaToLinearSpace(r), Mathf::gammaToLinearSpace(g),
                Mathf::gammaToLinearSpace(b), a};
    }
    /// linear -> sRGB on r, g, b (alpha unchanged).
    Color gamma() const {
        return {Mathf::linearToGammaSpace(r), Mathf::linearToGammaSpace(g),
                Mathf::linearToGammaSpace(b), a};
    }

    /// Hue, saturation and value, each in 0..1.
    static void RGBToHSV(Color c, float& h, float& s, float& v) {
        float mx = Mathf::max(c.r, Mathf::max(c.g, c.b));
        float mn = Mathf::min(c.r, Mathf::min(c.g, c.b));
        float d = mx - mn;
        v = mx;
        // Black has mx 0, so the test avoids dividing by zero.
        s = mx > 0.0f ? d / mx : 0.0f;
        // Greys have no hue; returning 0 here also keeps d out of the divisions below.
        if (d <= 0.0f) {
            h = 0.0f;
            return;
        }
        float hh;
        // Exact comparison works because mx is a copy of one of the channels. The largest channel
        // picks the base 0, 2 or 4 on a six-part wheel, and the other two shift it by at most 1.
        // On a tie red wins over green, and green over blue.
        if (mx == c.r)
            hh = (c.g - c.b) / d;
        else if (mx == c.g)
            hh = 2.0f + (c.b - c.r) / d;
        else
            hh = 4.0f + (c.r - c.g) / d;
        hh /= 6.0f;
        // Reds leaning to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, about -0.083, which
        // wraps to 0.917.
        if (hh < 0.0f) hh += 1.0f;
        h = hh;
    }
    /// From hue (wraps), saturation and value; alpha 1. With hdr false the result is clamped
    /// to 0..1.
    static Color HSVToRGB(float h, float s, float v, bool hdr = true) {
        // Already the answer for zero saturation, where hue has no effect.
        Color c(v, v, v, 1.0f);
        if (s != 0.0f) {
            // Wraps any hue onto the six-part wheel: -0.25 becomes 0.75, then 4.5.
            float hh = Mathf::repeat(h, 1.0f) * 6.0f;
            int i = static_cast<int>(std::floor(hh));
            float f = hh - static_cast<float>(i);
            // p is the lowest channel, q falls and t rises across a sector. Hue 0.25 with s = v =
            // 1 gives i = 1, f = 0.5, p = 0 and q = 0.5, so the colour is (0.5, 1, 0).
            float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
            // Rounding can make repeat return 1 for a tiny negative hue, so i can be 6; the modulo
            // sends it back to the red sector.
            switch (i % 6) {
                case 0:
                    c = {v, t, p, 1};
                    break;
                case 1:
                    c = {q, v, p, 1};
                    break;
                case 2:
                    c = {p, v, t, 1};
                    break;
                case 3:
                    c = {p, q, v, 1};
                    break;
                case 4:
                    c = {t, p, v, 1};
                    break;
                default:
                    c = {v, p, q, 1};
                    break;
            }
        }
        if (!hdr) {
            c.r = Mathf::clamp01(c.r);
            c.g = Mathf::clamp01(c.g);
            c.b = Mathf::clamp01(c.b);
        }
        return c;
    }

    std::string toString() const { return math_text::tuple2({r, g, b, a}); }
};

struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    /// clamp01, * 255, rounded half to even.
    static Color32 fromColor(Color c) {
        auto q = [](float f) {
            // Clamping comes first so that the rounded value fits a byte: 1.7 gives 255, and 0.5
            // gives 127.5, which rounds to 128.
            return static_cast<uint8_t>(Mathf::roundToInt(Mathf::clamp01(f) * 255.0f));
        };
        return {q(c.r), q(c.g), q(c.b), q(c.a)};
    }
    constexpr Color toColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
    // Exact, byte by byte, unlike the approximate comparison in Color.
    constexpr bool operator==(const Color32&) const = default;

    /// Byte-wise lerp, t clamped; each channel truncated like the engine ((byte)(a + (b-a)*t)).
    static Color32 lerp(Color32 x, Color32 y, float t) {
        // Keeps each result between its two end bytes, so the cast back to a byte stays in range.
        t = Mathf::clamp01(t);
        auto l = [t](uint8_t p, uint8_t q) {
            // Works in float so that a falling channel can have a negative difference: 10 to 5 at
            // t = 0.5 gives 7.5, cut to 7.
            return static_cast<uint8_t>(static_cast<float>(p) + (static_cast<float>(q) - p) * t);
        };
        return {l(x.r, y.r), l(x.g, y.g), l(x.b, y.b), l(x.a, y.a)};
    }
};

}  // namespace engine
