// Cutting a triangle mesh in two along a plane. Each triangle is clipped against both sides of
// the plane; the edges where triangles cross the plane are chained into loops, and each loop is
// closed by a fan of triangles around its centre, wound so that it faces out of its half. Points
// on an edge are computed from the edge's two ends in a fixed order, so the two triangles that
// share the edge get the very same point and each half stays closed.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "engine/render/mesh.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"

using engine::Mesh;

namespace {

// Distances closer to the plane than this count as just above it, so that no vertex lies on
// the plane and every crossing edge has two distinct ends.
constexpr float kOnPlane = 1e-6f;

struct Vert {
    Vector3 p;
    Vector3 n;
    Vector2 uv;
    float d = 0;
};

// Cut points are matched on a grid of this many steps per unit, so that seams whose copies of a
// vertex differ by rounding still close their loops.
constexpr double kPointGrid = 1e5;

using PointKey = std::array<long long, 3>;

PointKey keyOf(Vector3 p) {
    return {std::llround(p.x * kPointGrid), std::llround(p.y * kPointGrid),
            std::llround(p.z * kPointGrid)};
}

bool before(const Vert& a, const Vert& b) {
    return std::tie(a.p.x, a.p.y, a.p.z) < std::tie(b.p.x, b.p.y, b.p.z);
}

// The point where the edge a-b meets the plane, the same whichever way round the edge is given.
Vert crossing(const Vert& a0, const Vert& b0) {
    const bool swap = before(b0, a0);
    const Vert& a = swap ? b0 : a0;
    const Vert& b = swap ? a0 : b0;
    const float t = a.d / (a.d - b.d);
    Vert v;
    v.p = a.p + (b.p - a.p) * t;
    v.n = (a.n + (b.n - a.n) * t).normalized();
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.d = 0;
    return v;
}

struct Half {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<int> sides;
    std::vector<int> cap;

    int add(const Vert& v) {
        positions.push_back(v.p);
        normals.push_back(v.n);
        uvs.push_back(v.uv);
        return static_cast<int>(positions.size()) - 1;
    }
    // Fan of a convex polygon from its first corner, keeping the corners' winding.
    void addPolygon(const std::vector<Vert>& poly) {
        if (poly.size() < 3) return;
        std::vector<int> ids;
        ids.reserve(poly.size());
        for (const Vert& v : poly) ids.push_back(add(v));
        for (std::size_t i = 1; i + 1 < ids.size(); ++i) {
            sides.push_back(ids[0]);
            sides.push_back(ids[i]);
            sides.push_back(ids[i + 1]);
        }
    }
    void store(Mesh& mesh, bool hasUV, bool capAsSubMesh) {
        mesh.clear();
        mesh.setVertices(positions);
        mesh.setNormals(normals);
        if (hasUV) mesh.setUV(uvs);
        if (capAsSubMesh) {
            mesh.setSubMeshCount(2);
            mesh.setTriangles(sides, 0);
            mesh.setTriangles(cap, 1);
        } else {
            std::vector<int> all = sides;
            all.insert(all.end(), cap.begin(), cap.end());
            mesh.setTriangles(all);
        }
        mesh.recalculateBounds();
    }
};

// Chains the cut segments into loops of points. Segments that do not close (an open mesh) are
// dropped.
std::vector<std::vector<Vector3>> chainLoops(const std::vector<std::pair<Vector3, Vector3>>& cuts) {
    std::map<PointKey, std::vector<std::size_t>> byPoint;
    for (std::size_t i = 0; i < cuts.size(); ++i) {
        byPoint[keyOf(cuts[i].first)].push_back(i);
        byPoint[keyOf(cuts[i].second)].push_back(i);
    }
    std::vector<bool> used(cuts.size(), false);
    std::vector<std::vector<Vector3>> loops;
    for (std::size_t start = 0; start < cuts.size(); ++start) {
        if (used[start]) continue;
        used[start] = true;
        std::vector<Vector3> loop{cuts[start].first};
        const PointKey first = keyOf(cuts[start].first);
        Vector3 at = cuts[start].second;
        bool closed = false;
        for (std::size_t guard = 0; guard <= cuts.size(); ++guard) {
            if (keyOf(at) == first) {
                closed = true;
                break;
            }
            loop.push_back(at);
            std::size_t next = cuts.size();
            for (std::size_t s : byPoint[keyOf(at)])
                if (!used[s]) {
                    next = s;
                    break;
                }
            if (next == cuts.size()) break;
            used[next] = true;
            at = keyOf(cuts[next].first) == keyOf(at) ? cuts[next].second : cuts[next].first;
        }
        if (closed && loop.size() >= 3) loops.push_back(std::move(loop));
    }
    return loops;
}

// Covers one loop with a fan around its centre, facing `outward`.
void addCap(Half& half, std::vector<Vector3> loop, Vector3 outward, Vector3 axisU, Vector3 axisV) {
    Vector3 area;
    Vector3 centre;
    for (std::size_t i = 0; i < loop.size(); ++i) {
        area = area + Vector3::cross(loop[i], loop[(i + 1) % loop.size()]);
        centre = centre + loop[i];
    }
    centre = centre / static_cast<float>(loop.size());
    // A triangle (a, b, c) faces cross(b - a, c - a); the fan (centre, p_i, p_i+1) faces the
    // loop's area vector.
    if (Vector3::dot(area, outward) < 0) std::reverse(loop.begin(), loop.end());
    auto capVert = [&](Vector3 p) {
        Vert v;
        v.p = p;
        v.n = outward;
        v.uv = Vector2(Vector3::dot(p, axisU), Vector3::dot(p, axisV));
        return half.add(v);
    };
    const int c = capVert(centre);
    std::vector<int> ring;
    ring.reserve(loop.size());
    for (Vector3 p : loop) ring.push_back(capVert(p));
    for (std::size_t i = 0; i < ring.size(); ++i) {
        half.cap.push_back(c);
        half.cap.push_back(ring[i]);
        half.cap.push_back(ring[(i + 1) % ring.size()]);
    }
}

}  // namespace

bool sliceSystemUtils::cutMesh(const Mesh& source, Vector3 planePoint, Vector3 planeNormal,
                               Mesh& above, Mesh& below, bool capAsSubMesh) {
    above.clear();
    below.clear();
    const Vector3 n = planeNormal.normalized();
    if (n.sqrMagnitude() == 0) return false;
    const std::vector<Vector3>& positions = source.vertices();
    const std::vector<Vector3>& normals = source.normals();
    const std::vector<Vector2>& uvs = source.uv();
    const bool hasNormals = normals.size() == positions.size();
    const bool hasUV = uvs.size() == positions.size();
    std::vector<Vert> verts(positions.size());
    int aboveCount = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vert& v = verts[i];
        v.p = positions[i];
        v.n = hasNormals ? normals[i] : Vector3();
        v.uv = hasUV ? uvs[i] : Vector2();
        v.d = Vector3::dot(v.p - planePoint, n);
        if (v.d > -kOnPlane && v.d < kOnPlane) v.d = kOnPlane;
        if (v.d > 0) ++aboveCount;
    }
    if (aboveCount == 0 || aboveCount == static_cast<int>(verts.size())) return false;

    Half up;
    Half down;
    std::vector<std::pair<Vector3, Vector3>> cuts;
    const std::vector<int> triangles = source.triangles();
    for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
        const std::array<const Vert*, 3> tri{&verts[static_cast<std::size_t>(triangles[t])],
                                             &verts[static_cast<std::size_t>(triangles[t + 1])],
                                             &verts[static_cast<std::size_t>(triangles[t + 2])]};
        std::vector<Vert> polyUp;
        std::vector<Vert> polyDown;
        std::vector<Vector3> crossings;
        for (std::size_t i = 0; i < 3; ++i) {
            const Vert& a = *tri[i];
            const Vert& b = *tri[(i + 1) % 3];
            (a.d > 0 ? polyUp : polyDown).push_back(a);
            if ((a.d > 0) != (b.d > 0)) {
                const Vert x = crossing(a, b);
                polyUp.push_back(x);
                polyDown.push_back(x);
                crossings.push_back(x.p);
            }
        }
        up.addPolygon(polyUp);
        down.addPolygon(polyDown);
        if (crossings.size() == 2) cuts.emplace_back(crossings[0], crossings[1]);
    }

    // Cap texture axes lying in the plane.
    Vector3 axisU = Vector3::cross(n, std::fabs(n.y) < 0.9f ? Vector3::up() : Vector3::right());
    axisU = axisU.normalized();
    const Vector3 axisV = Vector3::cross(n, axisU);
    for (const std::vector<Vector3>& loop : chainLoops(cuts)) {
        addCap(up, loop, n * -1.0f, axisU, axisV);
        addCap(down, loop, n, axisU, axisV);
    }
    up.store(above, hasUV, capAsSubMesh);
    down.store(below, hasUV, capAsSubMesh);
    return true;
}
