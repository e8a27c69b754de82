/*
 * Keeps a list of world-space points that age and expire, and registers the trail with the render
 * system while it is enabled. New points go to the back with age 0, so the list stays oldest first
 * as long as points enter through addPosition(). advance() does the per-frame work, and the bounds
 * are computed from the current points on each call.
 */
#include "engine/render/trailRenderer.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/renderBounds.h"
#include "engine/render/renderSystem.h"

namespace engine {

// Repeats the removal done in onDisable(), so the system holds no reference to a destroyed trail
// even if that did not run.
TrailRenderer::~TrailRenderer() {
    if (RenderSystem* s = RenderSystem::existing()) s->removeTrail(*this);
}

void TrailRenderer::onEnable() {
    RenderSystem::instance().addTrail(*this);
}

void TrailRenderer::onDisable() {
    if (RenderSystem* s = RenderSystem::existing()) s->removeTrail(*this);
}

Vector3 TrailRenderer::getPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::logWarning("TrailRenderer.getPosition: index " + std::to_string(index) +
                              " is outside the " + std::to_string(positionCount()) + " points",
                          this);
        return Vector3::zero();
    }
    return points_[index].position;
}

std::vector<Vector3> TrailRenderer::getPositions() const {
    std::vector<Vector3> out;
    out.reserve(points_.size());
    for (const Point& p : points_) out.push_back(p.position);
    return out;
}

// Unlike getPosition(), a bad index gives 0 without a warning.
float TrailRenderer::getAge(int index) const {
    if (index < 0 || index >= positionCount()) return 0.0f;
    return points_[index].age;
}

// Ignores `emitting` and `minVertexDistance`; those are tested in advance() only.
void TrailRenderer::addPosition(const Vector3& p) {
    points_.push_back({p, 0.0f});
    hadPoints_ = true;
}

void TrailRenderer::addPositions(std::span<const Vector3> ps) {
    for (const Vector3& p : ps) addPosition(p);
}

void TrailRenderer::setPosition(int index, const Vector3& p) {
    if (index < 0 || index >= positionCount()) {
        Debug::logWarning("TrailRenderer.setPosition: index " + std::to_string(index) +
                              " is outside the " + std::to_string(positionCount()) + " points",
                          this);
        return;
    }
    points_[index].position = p;
}

// Ageing comes before recording, so a point added this frame still has age 0 when the frame ends.
void TrailRenderer::advance(float dt) {
    for (Point& p : points_) p.age += dt;
    // A point lives exactly `time` seconds: it is dropped once older.
    points_.erase(std::remove_if(points_.begin(), points_.end(),
                                 [&](const Point& p) { return p.age > time; }),
                  points_.end());
    if (emitting && time > 0.0f) {
        Vector3 here = transform().position();
        // Distance is measured from the last recorded point, not the last frame: at 0.06 a frame
        // and a minimum of 0.1, every second frame adds a point.
        if (points_.empty() ||
            Vector3::distance(points_.back().position, here) >= minVertexDistance)
            addPosition(here);
    }
    // An emitting trail with positive `time` has just refilled an empty list, so this fires only
    // once emission has stopped. clear() leaves `hadPoints_` set, so a cleared trail counts as
    // finished too.
    if (autodestruct && hadPoints_ && points_.empty()) Object::destroy(&sceneObject());
}

Bounds TrailRenderer::bounds() const {
    Bounds b = render_bounds::around(getPositions());
    if (!points_.empty()) b.expand(std::max(startWidth, endWidth) * widthMultiplier);
    return b;
}

Bounds TrailRenderer::localBounds() const {
    return render_bounds::transformBox(bounds(), transform().worldToLocalMatrix());
}

}  // namespace engine
