// What a state plays: one clip, or a blend tree of motions weighted by one or two float
// parameters. Children of a tree play in step (one shared normalized time).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/math/vector2.h"

namespace engine {

class AnimationClip;
struct BlendTree;

struct Motion {
    Ref<AnimationClip> clip;
    std::shared_ptr<BlendTree> tree;

    bool empty() const { return !clip && !tree; }
};

enum class BlendTreeType { Simple1D, FreeformCartesian2D };

struct BlendTree {
    struct Child {
        Motion motion;
        float threshold = 0.0f;  // 1D
        Vector2 position;        // 2D
        float timeScale = 1.0f;
    };

    BlendTreeType type = BlendTreeType::Simple1D;
    std::string blendParameter;
    std::string blendParameterY;
    int blendParameterHash = 0;
    int blendParameterYHash = 0;
    std::vector<Child> children;

    // Child weights for the parameter values, summing to 1 (all 0 without children).
    // 1D: piecewise linear between neighbouring thresholds, clamped at the ends.
    // 2D: gradient band interpolation over the children's positions.
    void computeWeights(float x, float y, std::vector<float>& weights) const;
};

}  // namespace engine
