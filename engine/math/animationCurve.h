#pragma once
// Keyframed curve with cubic Hermite segments.
//
// Between keys k0 and k1 (dt = t1 - t0, s = (t - t0) / dt):
//   value = h00(s) v0 + h10(s) dt out0 + h01(s) v1 + h11(s) dt in1
// with h00 = 2s^3 - 3s^2 + 1, h10 = s^3 - 2s^2 + s, h01 = -2s^3 + 3s^2, h11 = s^3 - s^2.
// An infinite tangent (out0 or in1) makes the segment a step holding v0.
// Outside [first, last] the wrap modes apply: clamp (hold the end value), loop, pingPong.
// No keys evaluate to 0; one key evaluates to its value everywhere.
// Keys stay sorted by time; two keys never share a time.

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "engine/math/mathf.h"

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;

    constexpr Keyframe() = default;
    constexpr Keyframe(float t, float v) : time(t), value(v) {}
    constexpr Keyframe(float t, float v, float in, float out)
        : time(t), value(v), inTangent(in), outTangent(out) {}
};

enum class WrapMode { Clamp, Loop, PingPong, ClampForever = Clamp, Once = Clamp };

class AnimationCurve {
  public:
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys) {
        for (const Keyframe& k : keys) addKey(k);
    }

    /// Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve linear(float t0, float v0, float t1, float v1) {
        if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
        float s = (v1 - v0) / (t1 - t0);
        return AnimationCurve{Keyframe(t0, v0, 0.0f, s), Keyframe(t1, v1, s, 0.0f)};
    }
    /// Constant value between t0 and t1 (flat tangents).
    static AnimationCurve constant(float t0, float t1, float v) { return linear(t0, v, t1, v); }
    /// Ease in and out (flat tangents at both ends).
    static AnimationCurve easeInOut(float t0, float v0, float t1, float v1) {
        if (t0 == t1) return AnimationCurve{Keyframe(t0, v0)};
        return AnimationCurve{Keyframe(t0, v0, 0.0f, 0.0f), Keyframe(t1, v1, 0.0f, 0.0f)};
    }

    const std::vector<Keyframe>& keys() const { return keys_; }
    void setKeys(std::vector<Keyframe> ks) {
        keys_.clear();
        for (const Keyframe& k : ks) addKey(k);
    }
    int length() const { return static_cast<int>(keys_.size()); }
    const Keyframe& operator[](int i) const { return keys_[static_cast<size_t>(i)]; }

    /// Inserts a key with flat (0) tangents. Returns its index, or -1 if a key already has
    /// that time (the curve is then unchanged).
    int addKey(float time, float value) { return addKey(Keyframe(time, value)); }
    int addKey(const Keyframe& k) {
        auto it = std::lower_bound(keys_.begin(), keys_.end(), k.time,
                                   [](const Keyframe& a, float t) { return a.time < t; });
        if (it != keys_.end() && it->time == k.time) return -1;
        it = keys_.insert(it, k);
        return static_cast<int>(it - keys_.begin());
    }
    /// Replaces key index with k (possibly at another time) and returns its new index. If
    /// another key already has k.time, the curve is unchanged and -1 is returned; a bad index
    /// gives -1.
    int moveKey(int index, const Keyframe& k) {
        if (index < 0 || index >= length()) return -1;
        for (int i = 0; i < length(); ++i)
            if (i != index && keys_[static_cast<size_t>(i)].time == k.time) return -1;
        keys_.erase(keys_.begin() + index);
        return addKey(k);
    }
    void removeKey(int index) {
        if (index >= 0 && index < length()) keys_.erase(keys_.begin() + index);
    }

    float evaluate(float t) const {
        if (keys_.empty()) return 0.0f;
        if (keys_.size() == 1) return keys_[0].value;
        float t0 = keys_.front().time, t1 = keys_.back().time;
        float len = t1 - t0;
        if (t < t0)
            t = wrap(t, t0, len, preWrapMode, true);
        else if (t > t1)
            t = wrap(t, t0, len, postWrapMode, false);
        if (t <= t0) return keys_.front().value;
        if (t >= t1) return keys_.back().value;
        auto it = std::upper_bound(keys_.begin(), keys_.end(), t,
                                   [](float v, const Keyframe& a) { return v < a.time; });
        const Keyframe& b = *it;
        const Keyframe& a = *(it - 1);
        return hermite(a, b, t);
    }

    static float hermite(const Keyframe& a, const Keyframe& b, float t) {
        float dt = b.time - a.time;
        if (!std::isfinite(a.outTangent) || !std::isfinite(b.inTangent) || dt <= 0.0f)
            return a.value;
        float s = (t - a.time) / dt;
        float s2 = s * s, s3 = s2 * s;
        float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
        float h10 = s3 - 2.0f * s2 + s;
        float h01 = -2.0f * s3 + 3.0f * s2;
        float h11 = s3 - s2;
        return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
    }

  private:
    static float wrap(float t, float t0, float len, WrapMode mode, bool before) {
        if (len <= 0.0f) return t0;
        switch (mode) {
            case WrapMode::Loop:
                return t0 + Mathf::repeat(t - t0, len);
            case WrapMode::PingPong:
                return t0 + Mathf::pingPong(t - t0, len);
            default:
                return before ? t0 : t0 + len;
        }
    }
    std::vector<Keyframe> keys_;
};

}  // namespace engine
