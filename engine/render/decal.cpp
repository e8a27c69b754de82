/*
 * Derives a decal's world bounds and tests points against its box in local space, so the object's
 * rotation and scale are honoured.
 */
#include "engine/render/decal.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/render/renderBounds.h"

namespace engine {

Bounds Decal::worldBounds() const {
    return render_bounds::transformBox(Bounds(pivot, size), transform().localToWorldMatrix());
}

bool Decal::covers(const Vector3& worldPoint) const {
    Vector3 local = transform().inverseTransformPoint(worldPoint) - pivot;
    // Points on a face count as inside.
    return std::fabs(local.x) <= size.x * 0.5f && std::fabs(local.y) <= size.y * 0.5f &&
           std::fabs(local.z) <= size.z * 0.5f;
}

}  // namespace engine
