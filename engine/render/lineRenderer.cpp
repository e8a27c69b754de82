/*
 * Stores a line's points and answers for its shape: single points, width and colour along it, and
 * the boxes around it. The points are kept as given, and useWorldSpace decides at each read
 * whether the transform applies, so switching it reinterprets the stored points without converting
 * them.
 */
#include "engine/render/lineRenderer.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/renderBounds.h"

namespace engine {

void LineRenderer::setPositionCount(int count) {
    // A negative count becomes 0 before the cast, since -1 as size_t would ask for an enormous
    // vector.
    positions_.resize(size_t(std::max(count, 0)), Vector3::zero());
}

void LineRenderer::setPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Debug::logWarning("LineRenderer.setPosition: index " + std::to_string(index) +
                              " is outside the " + std::to_string(positionCount()) + " points",
                          this);
        return;
    }
    positions_[index] = p;
}

Vector3 LineRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::logWarning("LineRenderer.getPosition: index " + std::to_string(index) +
                              " is outside the " + std::to_string(positionCount()) + " points",
                          this);
        return Vector3::zero();
    }
    return positions_[index];
}

void LineRenderer::setPositions(std::span<const Vector3> positions) {
    // The span must not view this line's own points, because assign does not allow iterators into
    // the vector it is filling.
    positions_.assign(positions.begin(), positions.end());
}

Vector3 LineRenderer::worldPosition(int index) const {
    Vector3 p = getPosition(index);
    return useWorldSpace ? p : transform().transformPoint(p);
}

float LineRenderer::widthAt(float t) const {
    return Mathf::lerp(startWidth, endWidth, t) * widthMultiplier;
}

Color LineRenderer::colorAt(float t) const {
    return Color::lerp(startColor, endColor, t);
}

Bounds LineRenderer::localBounds() const {
    if (!useWorldSpace) return render_bounds::around(positions_);
    // World points have no local form here, so the world box, width included, is carried back
    // through the inverse matrix.
    return render_bounds::transformBox(bounds(), transform().worldToLocalMatrix());
}

Bounds LineRenderer::bounds() const {
    Bounds b = useWorldSpace ? render_bounds::around(positions_)
                             : render_bounds::transformBox(render_bounds::around(positions_),
                                                           transform().localToWorldMatrix());
    // The line's width widens the box on every side.
    float w = std::max(startWidth, endWidth) * widthMultiplier;
    // The wider end covers the whole line: widths 1 and 3 with multiplier 2 expand by 6. Without
    // points there is nothing to widen.
    if (!positions_.empty()) b.expand(w);
    return b;
}

}  // namespace engine
