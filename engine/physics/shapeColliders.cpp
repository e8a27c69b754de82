// Setters of the shape colliders: each edit asks the world to rebuild the shape before the
// next step or query.
#include <cmath>

#include "engine/core/debug.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "engine/physics/meshCollider.h"
#include "engine/physics/sphereCollider.h"
#include "engine/physics/terrainCollider.h"

namespace engine {

namespace {
// NaN fails this as well as both infinities, so one bad component rejects the whole vector.
bool finite(Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// The setters cast the result to void, so one return statement both logs and leaves. They call
// this before storing anything: the old value stays and no rebuild is asked for.
bool refuse(const Object* o, const char* what) {
    Debug::logWarning(std::string("Collider value refused: ") + what, o);
    return false;
}
}  // namespace

void BoxCollider::setCenter(Vector3 c) {
    if (!finite(c)) return (void)refuse(this, "box centre must be finite");
    center_ = c;
    shapeChanged();
}
void BoxCollider::setSize(Vector3 s) {
    if (!finite(s)) return (void)refuse(this, "box size must be finite");
    size_ = s;
    shapeChanged();
}

void SphereCollider::setCenter(Vector3 c) {
    if (!finite(c)) return (void)refuse(this, "sphere centre must be finite");
    center_ = c;
    shapeChanged();
}
void SphereCollider::setRadius(float r) {
    if (!std::isfinite(r)) return (void)refuse(this, "sphere radius must be finite");
    radius_ = r;
    shapeChanged();
}

void CapsuleCollider::setCenter(Vector3 c) {
    if (!finite(c)) return (void)refuse(this, "capsule centre must be finite");
    center_ = c;
    shapeChanged();
}
void CapsuleCollider::setRadius(float r) {
    if (!std::isfinite(r)) return (void)refuse(this, "capsule radius must be finite");
    radius_ = r;
    shapeChanged();
}
void CapsuleCollider::setHeight(float h) {
    if (!std::isfinite(h)) return (void)refuse(this, "capsule height must be finite");
    height_ = h;
    shapeChanged();
}
void CapsuleCollider::setDirection(int axis) {
    if (axis < 0 || axis > 2) return (void)refuse(this, "capsule direction must be 0, 1 or 2");
    direction_ = axis;
    shapeChanged();
}

void MeshCollider::setMesh(std::vector<Vector3> vertices, std::vector<int> triangles) {
    if (triangles.size() % 3 != 0)
        return (void)refuse(this, "triangle indices must come in threes");
    for (int i : triangles)
        if (i < 0 || size_t(i) >= vertices.size())
            return (void)refuse(this, "triangle index outside the vertex list");
    for (const Vector3& v : vertices)
        if (!finite(v)) return (void)refuse(this, "mesh vertices must be finite");
    // Moved in once every check has passed, so a refused mesh leaves the former vertices and
    // triangles in place as a matching pair.
    vertices_ = std::move(vertices);
    triangles_ = std::move(triangles);
    shapeChanged();
}
void MeshCollider::setConvex(bool convex) {
    convex_ = convex;
    shapeChanged();
}

void TerrainCollider::setHeights(int samplesX, int samplesZ, float spacingX, float spacingZ,
                                 std::vector<float> heights) {
    // The minimum is tested first, so negative counts never reach the conversion to size_t; the
    // product is taken in size_t, beyond int's range. 3 x 2 samples need 6 heights.
    if (samplesX < 2 || samplesZ < 2 || heights.size() != size_t(samplesX) * size_t(samplesZ))
        return (void)refuse(this, "terrain needs samplesX * samplesZ heights, at least 2 x 2");
    // Written as !(spacing > 0) so that NaN is refused along with zero and negatives; sampleHeight
    // divides by both.
    if (!(spacingX > 0) || !(spacingZ > 0) || !std::isfinite(spacingX) || !std::isfinite(spacingZ))
        return (void)refuse(this, "terrain spacing must be positive");
    for (float h : heights)
        if (!std::isfinite(h)) return (void)refuse(this, "terrain heights must be finite");
    samplesX_ = samplesX;
    samplesZ_ = samplesZ;
    spacingX_ = spacingX;
    spacingZ_ = spacingZ;
    heights_ = std::move(heights);
    shapeChanged();
}

float TerrainCollider::sampleHeight(float x, float z) const {
    // samplesX_ stays 0 until setHeights has accepted a height field.
    if (samplesX_ < 2) return 0;
    const float fx = x / spacingX_, fz = z / spacingZ_;
    // Must come before the casts to int below. NaN fails fx >= 0 and so gives 0 too; the far edge
    // itself counts as inside.
    if (!(fx >= 0) || !(fz >= 0) || fx > samplesX_ - 1 || fz > samplesZ_ - 1) return 0;
    // Held to the last cell so that the + 1 neighbours exist: with 3 samples along X, fx = 2 gives
    // ix = 1 and tx = 1, which lands on sample 2.
    const int ix = std::min(int(fx), samplesX_ - 2), iz = std::min(int(fz), samplesZ_ - 2);
    const float tx = fx - ix, tz = fz - iz;
    auto h = [&](int a, int b) { return heights_[size_t(b) * samplesX_ + a]; };
    // Blends along X on two rows, then along Z: rows 0, 1, 2 and 10, 11, 12 at unit spacing give
    // h0 = 2 and h1 = 12 at (2, 0.5), so 7.
    const float h0 = h(ix, iz) + (h(ix + 1, iz) - h(ix, iz)) * tx;
    const float h1 = h(ix, iz + 1) + (h(ix + 1, iz + 1) - h(ix, iz + 1)) * tx;
    return h0 + (h1 - h0) * tz;
}

}  // namespace engine
