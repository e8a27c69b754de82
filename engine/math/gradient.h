#pragma once
// Colour gradient over 0..1: colour keys (rgb) and alpha keys, evaluated separately.
// Blend mode interpolates linearly between neighbouring keys; Fixed mode takes the first key
// whose time is >= t. Before the first key / after the last the end key holds. t is clamped to
// 0..1. With no colour keys the colour is white; with no alpha keys alpha is 1.
// A new Gradient has white at 0 and 1 and alpha 1 at 0 and 1.

#include <algorithm>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/mathf.h"

namespace engine {

struct GradientColorKey {
    Color color;
    float time = 0.0f;
};
struct GradientAlphaKey {
    float alpha = 1.0f;
    float time = 0.0f;
};

enum class GradientMode { Blend, Fixed };

class Gradient {
  public:
    GradientMode mode = GradientMode::Blend;

    Gradient()
        : colorKeys_{{Color::white(), 0.0f}, {Color::white(), 1.0f}},
          alphaKeys_{{1.0f, 0.0f}, {1.0f, 1.0f}} {}

    void setKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys) {
        colorKeys_ = std::move(colorKeys);
        alphaKeys_ = std::move(alphaKeys);
        std::stable_sort(colorKeys_.begin(), colorKeys_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
        std::stable_sort(alphaKeys_.begin(), alphaKeys_.end(),
                         [](const auto& a, const auto& b) { return a.time < b.time; });
    }
    const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
    const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }

    Color evaluate(float t) const {
        t = Mathf::clamp01(t);
        Color c = Color::white();
        if (!colorKeys_.empty()) {
            size_t i = 0;
            while (i < colorKeys_.size() && colorKeys_[i].time < t) ++i;
            if (i == 0)
                c = colorKeys_.front().color;
            else if (i == colorKeys_.size())
                c = colorKeys_.back().color;
            else if (mode == GradientMode::Fixed)
                c = colorKeys_[i].color;
            else {
                const auto& a = colorKeys_[i - 1];
                const auto& b = colorKeys_[i];
                float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
                c = Color::lerp(a.color, b.color, f);
            }
        }
        float alpha = 1.0f;
        if (!alphaKeys_.empty()) {
            size_t i = 0;
            while (i < alphaKeys_.size() && alphaKeys_[i].time < t) ++i;
            if (i == 0)
                alpha = alphaKeys_.front().alpha;
            else if (i == alphaKeys_.size())
                alpha = alphaKeys_.back().alpha;
            else if (mode == GradientMode::Fixed)
                alpha = alphaKeys_[i].alpha;
            else {
                const auto& a = alphaKeys_[i - 1];
                const auto& b = alphaKeys_[i];
                float f = b.time > a.time ? (t - a.time) / (b.time - a.time) : 1.0f;
                alpha = Mathf::lerp(a.alpha, b.alpha, f);
            }
        }
        c.a = alpha;
        return c;
    }

  private:
    std::vector<GradientColorKey> colorKeys_;
    std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace engine
