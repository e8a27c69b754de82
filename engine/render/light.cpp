/*
 * Turns the distance and direction from a light to a world point into a brightness factor.
 */
#include "engine/render/light.h"

#include <cmath>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"

namespace engine {

float Light::attenuationAt(const Vector3& p) const {
    if (!isActiveAndEnabled()) return 0.0f;
    if (type == LightType::Directional) return 1.0f;
    const Transform& t = transform();
    Vector3 d = p - t.position();
    float dist = d.magnitude();
    if (range <= 0.0f || dist >= range) return 0.0f;
    // Inverse-square shaped fall-off that reaches exactly 0 at the range.
    float x = dist / range;
    float falloff = Mathf::clamp01(1.0f - x * x);
    falloff *= falloff;
    if (type == LightType::Spot && dist > 0.0f) {
        float angle = Vector3::angle(t.forward(), d);
        float outer = spotAngle * 0.5f, inner = Mathf::min(innerSpotAngle, spotAngle) * 0.5f;
        if (angle >= outer) return 0.0f;
        // With the default angles the half angles are 15 and 10.9 degrees, so a point at 12.95
        // keeps half its light. The return above also means equal half angles never reach this
        // division.
        if (angle > inner) falloff *= (outer - angle) / (outer - inner);
    }
    return falloff;
}

}  // namespace engine
