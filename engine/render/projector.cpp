#include "engine/render/projector.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

bool Projector::covers(const Vector3& worldPoint) const {
    Vector3 local = transform().inverseTransformPoint(worldPoint);
    // The volume ignores the object's scale: measure in the unscaled frame.
    local = Vector3::scale(local, transform().lossyScale());
    if (local.z < nearClipPlane || local.z > farClipPlane) return false;
    float halfH =
        orthographic ? orthographicSize : local.z * std::tan(fieldOfView * 0.5f * Mathf::deg2Rad);
    float halfW = halfH * aspectRatio;
    return std::fabs(local.x) <= halfW && std::fabs(local.y) <= halfH;
}

}  // namespace engine
