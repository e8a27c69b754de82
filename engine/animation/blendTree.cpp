/*
 * Turns one or two parameter values into one weight per child of a blend tree. No children gives
 * an empty list, and a single child takes the full weight whatever the tree's type. A 1D tree
 * sorts its thresholds and splits the weight between the two neighbours of x; the other type
 * compares positions pair by pair and then normalizes. Weights stay indexed like children, not in
 * sorted order.
 */
#include "engine/animation/blendTree.h"

#include <algorithm>
#include <numeric>

#include "engine/animation/animationClip.h"

namespace engine {

void BlendTree::computeWeights(float x, float y, std::vector<float>& weights) const {
    const size_t n = children.size();
    weights.assign(n, 0.0f);
    if (n == 0) return;
    if (n == 1) {
        weights[0] = 1.0f;
        return;
    }
    if (type == BlendTreeType::Simple1D) {
        // Thresholds in ascending order (children may be listed in any order).
        std::vector<size_t> order(n);
        std::iota(order.begin(), order.end(), size_t{0});
        std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
            return children[a].threshold < children[b].threshold;
        });
        if (x <= children[order.front()].threshold) {
            weights[order.front()] = 1.0f;
            return;
        }
        if (x >= children[order.back()].threshold) {
            weights[order.back()] = 1.0f;
            return;
        }
        for (size_t i = 0; i + 1 < n; ++i) {
            const float a = children[order[i]].threshold, b = children[order[i + 1]].threshold;
            if (x >= a && x <= b) {
                // With thresholds 0, 2 and 6 and x = 3, the pair 2 and 6 gives t = 0.25, so
                // weights 0.75 and 0.25. The b > a test keeps equal thresholds from dividing by
                // zero.
                const float t = b > a ? (x - a) / (b - a) : 0.0f;
                weights[order[i]] = 1.0f - t;
                weights[order[i + 1]] = t;
                return;
            }
        }
        return;
    }
    // Gradient band: each child's influence falls linearly toward every other child.
    const Vector2 p(x, y);
    float total = 0.0f;
    for (size_t i = 0; i < n; ++i) {
        float w = 1.0f;
        const Vector2 pi = children[i].position;
        for (size_t j = 0; j < n && w > 0.0f; ++j) {
            if (i == j) continue;
            const Vector2 d = children[j].position - pi;
            const float len2 = Vector2::dot(d, d);
            // Children at the same position have no direction between them. Skipping the pair
            // leaves them with equal weights.
            if (len2 <= 0.0f) continue;
            w = std::min(w, 1.0f - Vector2::dot(p - pi, d) / len2);
        }
        weights[i] = std::max(0.0f, w);
        total += weights[i];
    }
    // Children at (0,0), (1,0) and (0,1) with p = (0.5, 0.5) hold 0.5 each here, 1.5 in total, so
    // each ends at 1/3.
    if (total > 0.0f) {
        for (float& w : weights) w /= total;
    } else {
        // Outside every band (cannot happen with two or more distinct points): nearest child.
        size_t best = 0;
        float bestD = Vector2::dot(p - children[0].position, p - children[0].position);
        for (size_t i = 1; i < n; ++i) {
            const float d = Vector2::dot(p - children[i].position, p - children[i].position);
            if (d < bestD) bestD = d, best = i;
        }
        weights[best] = 1.0f;
    }
}

}  // namespace engine
