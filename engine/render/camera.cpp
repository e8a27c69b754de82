/*
 * Converts between world, viewport and screen space for one view, tests boxes against that view
 * and clears its target. Conversions go through worldToCameraMatrix and projectionMatrix, which
 * are worked out anew on each call unless a matrix has been set, so changes to the transform or
 * lens fields take effect at once. pixelRect is the shared base for screen points, the default
 * aspect and the cleared area. Enabling adds the camera to the render system's list, which main
 * and allCameras search.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/renderSystem.h"
#include "engine/render/renderTexture.h"

namespace engine {

Camera::~Camera() {
    if (RenderSystem* s = RenderSystem::existing()) s->removeCamera(*this);
}

void Camera::onEnable() {
    RenderSystem::instance().addCamera(*this);
}

void Camera::onDisable() {
    if (RenderSystem* s = RenderSystem::existing()) s->removeCamera(*this);
}

Camera* Camera::main() {
    for (Camera* c : RenderSystem::instance().cameras())
        if (c->isActiveAndEnabled() && c->sceneObject().compareTag("MainCamera")) return c;
    return nullptr;
}

std::vector<Camera*> Camera::allCameras() {
    std::vector<Camera*> out;
    for (Camera* c : RenderSystem::instance().cameras())
        if (c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

int Camera::allCamerasCount() {
    return int(allCameras().size());
}

int Camera::targetWidth() const {
    if (RenderTexture* t = targetTexture.get()) return t->width();
    return RenderSystem::instance().screen.width;
}

int Camera::targetHeight() const {
    if (RenderTexture* t = targetTexture.get()) return t->height();
    return RenderSystem::instance().screen.height;
}

Rect Camera::pixelRect() const {
    float w = float(targetWidth()), h = float(targetHeight());
    // Clamps the edges, not the size, so an overhanging viewport loses only its outer part: x
    // -0.25 with width 1 has edges 0 and 0.75, or 600 pixels of an 800-pixel target.
    float x0 = Mathf::clamp01(rect.xMin()), x1 = Mathf::clamp01(rect.xMax());
    float y0 = Mathf::clamp01(rect.yMin()), y1 = Mathf::clamp01(rect.yMax());
    return Rect(x0 * w, y0 * h, std::max(0.0f, x1 - x0) * w, std::max(0.0f, y1 - y0) * h);
}

void Camera::setPixelRect(Rect pixels) {
    float w = float(targetWidth()), h = float(targetHeight());
    rect = Rect(pixels.x / w, pixels.y / h, pixels.width / w, pixels.height / h);
}

int Camera::pixelWidth() const {
    return int(std::lround(pixelRect().width));
}
int Camera::pixelHeight() const {
    return int(std::lround(pixelRect().height));
}

float Camera::aspect() const {
    if (aspectSet_) return aspect_;
    Rect r = pixelRect();
    // An empty viewport has no shape; 1 keeps the matrices finite.
    if (r.width <= 0.0f || r.height <= 0.0f) return 1.0f;
    return r.width / r.height;
}

void Camera::setAspect(float a) {
    aspect_ = a;
    aspectSet_ = true;
}

Matrix4x4 Camera::worldToCameraMatrix() const {
    if (viewSet_) return view_;
    const Transform& t = transform();
    return Matrix4x4::TRS(t.position(), t.rotation(), Vector3::one()).inverse();
}

void Camera::setWorldToCameraMatrix(const Matrix4x4& m) {
    view_ = m;
    viewSet_ = true;
}

Matrix4x4 Camera::projectionMatrix() const {
    if (projectionSet_) return projection_;
    float n = nearClipPlane, f = farClipPlane;
    if (f <= n) f = n + 0.01f;  // a collapsed depth range would divide by zero
    if (orthographic) {
        float v = orthographicSize, h = orthographicSize * aspect();
        return Matrix4x4::ortho(-h, h, -v, v, n, f);
    }
    // At 0 or 180 degrees the tangent of the half angle is 0 or unbounded, which would leave no
    // usable matrix.
    float fov = Mathf::clamp(fieldOfView, 1e-5f, 179.0f);
    return Matrix4x4::perspective(fov, aspect(), n, f);
}

void Camera::setProjectionMatrix(const Matrix4x4& m) {
    projection_ = m;
    projectionSet_ = true;
}

Vector3 Camera::worldToViewportPoint(const Vector3& world) const {
    Vector3 view = worldToCameraMatrix().multiplyPoint3x4(world);
    Vector4 clip = projectionMatrix() * Vector4(view, 1.0f);
    float w = clip.w;
    // At the eye plane of a perspective view the point has no image: keep it finite.
    if (w == 0.0f) w = 1e-20f;
    // Maps -1..1 to 0..1, so a point on the axis of a centred projection lands at 0.5. z is view
    // depth, not clip depth; behind a perspective camera w is negative and mirrors x and y, so
    // check z before using them.
    return {(clip.x / w + 1.0f) * 0.5f, (clip.y / w + 1.0f) * 0.5f, view.z};
}

Vector3 Camera::viewportToScreenPoint(const Vector3& p) const {
    Rect r = pixelRect();
    return {r.x + p.x * r.width, r.y + p.y * r.height, p.z};
}

Vector3 Camera::screenToViewportPoint(const Vector3& p) const {
    Rect r = pixelRect();
    float vx = r.width != 0.0f ? (p.x - r.x) / r.width : 0.0f;
    float vy = r.height != 0.0f ? (p.y - r.y) / r.height : 0.0f;
    return {vx, vy, p.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& world) const {
    return viewportToScreenPoint(worldToViewportPoint(world));
}

void Camera::unprojectLine(float nx, float ny, Vector3& nearPoint, Vector3& farPoint) const {
    Matrix4x4 inv = projectionMatrix().inverse();
    auto unproject = [&](float nz) {
        Vector4 h = inv * Vector4(nx, ny, nz, 1.0f);
        return h.w != 0.0f ? Vector3(h.x / h.w, h.y / h.w, h.z / h.w) : h.xyz();
    };
    nearPoint = unproject(-1.0f);
    farPoint = unproject(1.0f);
}

Vector3 Camera::viewportToWorldPoint(const Vector3& p) const {
    Vector3 a, b;
    unprojectLine(p.x * 2.0f - 1.0f, p.y * 2.0f - 1.0f, a, b);
    // The point of the line through the viewport point whose view depth is p.z.
    float dz = b.z - a.z;
    // Both ends are already divided by w, so depth runs evenly along the line: from near 0.3 to
    // far 1000, depth 10 gives t = 9.7 / 999.7, about 0.0097. t is not limited, so depths outside
    // the planes extrapolate.
    float t = dz != 0.0f ? (p.z - a.z) / dz : 0.0f;
    Vector3 view = a + (b - a) * t;
    return cameraToWorldMatrix().multiplyPoint3x4(view);
}

Vector3 Camera::screenToWorldPoint(const Vector3& screen) const {
    return viewportToWorldPoint(screenToViewportPoint(screen));
}

Ray Camera::viewportPointToRay(const Vector3& p) const {
    Vector3 a, b;
    unprojectLine(p.x * 2.0f - 1.0f, p.y * 2.0f - 1.0f, a, b);
    Matrix4x4 toWorld = cameraToWorldMatrix();
    Vector3 wa = toWorld.multiplyPoint3x4(a), wb = toWorld.multiplyPoint3x4(b);
    return Ray(wa, wb - wa);
}

Ray Camera::screenPointToRay(const Vector3& screen) const {
    return viewportPointToRay(screenToViewportPoint(screen));
}

std::array<Plane, 6> Camera::frustumPlanes() const {
    Matrix4x4 m = projectionMatrix() * worldToCameraMatrix();
    // A point is inside when x, y and z lie within -w..w in clip space, so row 3 plus row 0 gives
    // the left plane, x + w >= 0, and row 3 minus row 0 the right. The matrix includes the view,
    // so the planes are in world space.
    Vector4 r0 = m.getRow(0), r1 = m.getRow(1), r2 = m.getRow(2), r3 = m.getRow(3);
    auto plane = [](Vector4 v) {
        float len = v.xyz().magnitude();
        Plane p;
        if (len > 0.0f) {
            p.normal = v.xyz() / len;
            p.distance = v.w / len;
        }
        return p;
    };
    return {plane(r3 + r0), plane(r3 - r0), plane(r3 + r1),
            plane(r3 - r1), plane(r3 + r2), plane(r3 - r2)};
}

namespace {
bool insidePlanes(const Bounds& b, const std::array<Plane, 6>& planes) {
    for (const Plane& p : planes) {
        // The box corner furthest along the plane's inward normal.
        Vector3 c = b.center;
        Vector3 e = b.extents;
        float r =
            std::fabs(p.normal.x) * e.x + std::fabs(p.normal.y) * e.y + std::fabs(p.normal.z) * e.z;
        // A centre 2 units outside with a reach of 3 still crosses; with a reach of 1 it is
        // rejected. A box beyond a frustum corner can pass every plane, so true means possibly
        // visible.
        if (p.getDistanceToPoint(c) + r < 0.0f) return false;
    }
    return true;
}
}  // namespace

bool Camera::testBounds(const Bounds& b) const {
    return insidePlanes(b, frustumPlanes());
}

bool Camera::canSee(const Bounds& b, int layer) const {
    return canSee(b, layer, frustumPlanes());
}

bool Camera::canSee(const Bounds& b, int layer, const std::array<Plane, 6>& planes) const {
    // The range test comes first because layer is used as a shift count and then as an array
    // index.
    if (layer < 0 || layer > 31 || !(std::uint32_t(cullingMask) & (1u << layer))) return false;
    if (!insidePlanes(b, planes)) return false;
    float limit = layerCullDistances[layer];
    if (limit > 0.0f) {
        const Transform& t = transform();
        // Measures to the nearest point, not the centre: with a limit of 50, a box centred 55 away
        // and reaching 10 towards the camera is kept.
        Vector3 nearest = b.closestPoint(t.position());
        float d = layerCullSpherical ? Vector3::distance(nearest, t.position())
                                     : Vector3::dot(nearest - t.position(), t.forward());
        if (d > limit) return false;
    }
    return true;
}

void Camera::render() {
    ++renderCount_;
    RenderBackend* backend = RenderSystem::instance().backend();
    // A true result means the backend has done the clear as well, so clearing again would wipe the
    // picture.
    if (backend && backend->renderCameraNow(*this)) return;
    clearTarget();
}

void Camera::renderWithFrame() {
    ++renderCount_;
    clearTarget();
}

void Camera::clearTarget() {
    RenderTexture& target =
        targetTexture ? *targetTexture : RenderSystem::instance().screenTarget();
    Rect area = pixelRect();
    if (area.width < 1.0f || area.height < 1.0f) return;
    switch (clearFlags) {
        case CameraClearFlags::Skybox:
        case CameraClearFlags::SolidColor:
            target.clear(true, true, backgroundColor, 1.0f, area);
            break;
        case CameraClearFlags::Depth:
            // Colour is left alone, so the picture of cameras drawn earlier stays behind this one.
            target.clear(true, false, backgroundColor, 1.0f, area);
            break;
        case CameraClearFlags::Nothing:
            break;
    }
}

}  // namespace engine
