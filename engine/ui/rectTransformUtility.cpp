/*
 * Turns a screen point into a ray and intersects it with the plane a rectangle lies in. The local
 * conversion builds on the world one, and the containment test on the local one, so a failed
 * intersection comes back as false from all three. The layout is applied before position and
 * rotation are read, so the answer fits the current anchors.
 */
#include "engine/ui/rectTransformUtility.h"

#include <cmath>

#include "engine/ui/rectTransform.h"
#include "engine/ui/uiCamera.h"

namespace engine {

bool RectTransformUtility::screenPointToWorldPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const UiCamera* camera,
                                                              Vector3& worldPoint) {
    // Cleared first, so a caller that gets false finds zero here and not an old point.
    worldPoint = {};
    if (!std::isfinite(screenPoint.x) || !std::isfinite(screenPoint.y)) return false;
    const_cast<RectTransform&>(rect).applyLayout();
    Vector3 origin{screenPoint.x, screenPoint.y, 0};
    Vector3 direction = Vector3::forward();
    if (camera) {
        const Ray ray = camera->screenPointToRay(screenPoint);
        origin = ray.origin;
        direction = ray.direction;
    }
    const Vector3 normal = rect.rotation() * Vector3::forward();
    const float facing = Vector3::dot(normal, direction);
    // This is the divisor below. Near 0 the ray runs along the plane and has no single meeting
    // point with it.
    if (std::fabs(facing) < 1e-6f) return false;
    // Without a camera, the screen point 300,200 and an unrotated rectangle at z 5 give a facing
    // of 1 and a t of 5, so the hit is 300,200,5.
    const float t = Vector3::dot(normal, rect.position() - origin) / facing;
    // Screen-space rays run along the whole z axis; a camera sees only what is in front of it.
    if (camera && t < 0) return false;
    worldPoint = origin + direction * t;
    return true;
}

bool RectTransformUtility::screenPointToLocalPointInRectangle(const RectTransform& rect,
                                                              Vector2 screenPoint,
                                                              const UiCamera* camera,
                                                              Vector2& localPoint) {
    localPoint = {};
    Vector3 world;
    if (!screenPointToWorldPointInRectangle(rect, screenPoint, camera, world)) return false;
    const Vector3 local = rect.inverseTransformPoint(world);
    localPoint = {local.x, local.y};
    return true;
}

bool RectTransformUtility::rectangleContainsScreenPoint(const RectTransform& rect,
                                                        Vector2 screenPoint,
                                                        const UiCamera* camera) {
    Vector2 local;
    if (!screenPointToLocalPointInRectangle(rect, screenPoint, camera, local)) return false;
    // The plane goes on past the edges, so a hit on it must still be tested against the rectangle,
    // which uses the same pivot-relative space.
    return rect.rect().contains(local);
}

Vector2 RectTransformUtility::worldToScreenPoint(const UiCamera* camera, const Vector3& world) {
    if (!camera) return {world.x, world.y};
    const Vector3 s = camera->worldToScreenPoint(world);
    return {s.x, s.y};
}

}  // namespace engine
