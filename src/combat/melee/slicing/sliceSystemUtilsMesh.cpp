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

#include "engine/math/color.h"
#include "engine/render/mesh.h"
#include "src/combat/melee/slicing/sliceSystemUtils.h"

using engine::Mesh;

namespace {

// Vertices closer to the plane than this count as just above it, so that every crossing edge
// has two distinct ends; an edge from such a vertex crosses the plane at the vertex itself, so
// that all its edges meet the plane at one point (were they cut a hair apart, the cap, which
// joins points closer than the loop grid, would miss the sides by that hair).
constexpr float kOnPlane = 2e-5f;

struct Vert {
    Vector3 p;
    Vector3 n;
    Vector2 uv;
    engine::Color c;
    float d = 0;
    bool onPlane = false;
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
    if (a.onPlane || b.onPlane) {
        Vert v = a.onPlane ? a : b;
        v.d = 0;
        v.onPlane = false;
        return v;
    }
    const float t = a.d / (a.d - b.d);
    Vert v;
    v.p = a.p + (b.p - a.p) * t;
    v.n = (a.n + (b.n - a.n) * t).normalized();
    v.uv = a.uv + (b.uv - a.uv) * t;
    v.c = engine::Color(a.c.r + (b.c.r - a.c.r) * t, a.c.g + (b.c.g - a.c.g) * t,
                        a.c.b + (b.c.b - a.c.b) * t, a.c.a + (b.c.a - a.c.a) * t);
    v.d = 0;
    return v;
}

struct Half {
    std::vector<Vector3> positions;
    std::vector<Vector3> normals;
    std::vector<Vector2> uvs;
    std::vector<engine::Color> colors;
    // The clipped triangles of each of the source's sub-meshes, in its order.
    std::vector<std::vector<int>> sides;
    std::vector<int> cap;

    int add(const Vert& v) {
        positions.push_back(v.p);
        normals.push_back(v.n);
        uvs.push_back(v.uv);
        colors.push_back(v.c);
        return static_cast<int>(positions.size()) - 1;
    }
    // Fan of a convex polygon from its first corner, keeping the corners' winding.
    void addPolygon(const std::vector<Vert>& poly, std::size_t subMesh) {
        if (poly.size() < 3) return;
        std::vector<int> ids;
        ids.reserve(poly.size());
        for (const Vert& v : poly) ids.push_back(add(v));
        std::vector<int>& out = sides[subMesh];
        for (std::size_t i = 1; i + 1 < ids.size(); ++i) {
            out.push_back(ids[0]);
            out.push_back(ids[i]);
            out.push_back(ids[i + 1]);
        }
    }
    // The sides keep their sub-meshes; the new cap joins sub-mesh 1 (the cut faces of earlier
    // cuts, when the source is itself a piece) or, without `capAsSubMesh`, sub-mesh 0.
    void store(Mesh& mesh, bool hasUV, bool hasColors, bool capAsSubMesh) {
        mesh.clear();
        mesh.setVertices(positions);
        mesh.setNormals(normals);
        if (hasUV) mesh.setUV(uvs);
        if (hasColors) mesh.setColors(colors);
        std::vector<std::vector<int>> subMeshes = sides;
        const std::size_t capIndex = capAsSubMesh ? 1 : 0;
        if (subMeshes.size() <= capIndex) subMeshes.resize(capIndex + 1);
        subMeshes[capIndex].insert(subMeshes[capIndex].end(), cap.begin(), cap.end());
        mesh.setSubMeshCount(static_cast<int>(subMeshes.size()));
        for (std::size_t i = 0; i < subMeshes.size(); ++i)
            mesh.setTriangles(subMeshes[i], static_cast<int>(i));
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

// Covers one loop with a fan around its centre, facing `outward`, in `colour`.
void addCap(Half& half, std::vector<Vector3> loop, Vector3 outward, Vector3 axisU, Vector3 axisV,
            engine::Color colour) {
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
        v.c = colour;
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

// The volume a closed mesh encloses (negative when it is inside out).
double enclosedVolume(const Mesh& mesh) {
    const std::vector<Vector3>& v = mesh.vertices();
    const std::vector<int> t = mesh.triangles();
    double sum = 0;
    for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
        const Vector3 a = v[static_cast<std::size_t>(t[i])];
        const Vector3 b = v[static_cast<std::size_t>(t[i + 1])];
        const Vector3 c = v[static_cast<std::size_t>(t[i + 2])];
        sum += static_cast<double>(Vector3::dot(a, Vector3::cross(b, c)));
    }
    return sum / 6.0;
}

}  // namespace

bool sliceSystemUtils::cutMesh(const Mesh& source, Vector3 planePoint, Vector3 planeNormal,
                               Mesh& above, Mesh& below, bool capAsSubMesh,
                               engine::Color capColour) {
    above.clear();
    below.clear();
    const Vector3 n = planeNormal.normalized();
    if (n.sqrMagnitude() == 0) return false;
    const std::vector<Vector3>& positions = source.vertices();
    const std::vector<Vector3>& normals = source.normals();
    const std::vector<Vector2>& uvs = source.uv();
    const std::vector<engine::Color>& colors = source.colors();
    const bool hasNormals = normals.size() == positions.size();
    const bool hasUV = uvs.size() == positions.size();
    const bool hasColors = colors.size() == positions.size();
    std::vector<Vert> verts(positions.size());
    int aboveCount = 0;
    for (std::size_t i = 0; i < positions.size(); ++i) {
        Vert& v = verts[i];
        v.p = positions[i];
        v.n = hasNormals ? normals[i] : Vector3();
        v.uv = hasUV ? uvs[i] : Vector2();
        v.c = hasColors ? colors[i] : engine::Color::white();
        v.d = Vector3::dot(v.p - planePoint, n);
        if (v.d > -kOnPlane && v.d < kOnPlane) {
            v.d = kOnPlane;
            v.onPlane = true;
        }
        if (v.d > 0) ++aboveCount;
    }
    if (aboveCount == 0 || aboveCount == static_cast<int>(verts.size())) return false;

    Half up;
    Half down;
    const std::size_t subMeshCount = static_cast<std::size_t>(std::max(source.subMeshCount(), 1));
    up.sides.resize(subMeshCount);
    down.sides.resize(subMeshCount);
    std::vector<std::pair<Vector3, Vector3>> cuts;
    for (std::size_t subMesh = 0; subMesh < subMeshCount; ++subMesh) {
        const std::vector<int> triangles = source.getTriangles(static_cast<int>(subMesh));
        for (std::size_t t = 0; t + 2 < triangles.size(); t += 3) {
            const std::array<const Vert*, 3> tri{
                &verts[static_cast<std::size_t>(triangles[t])],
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
            up.addPolygon(polyUp, subMesh);
            down.addPolygon(polyDown, subMesh);
            // A triangle that only touches the plane at a vertex adds no segment.
            if (crossings.size() == 2 && keyOf(crossings[0]) != keyOf(crossings[1]))
                cuts.emplace_back(crossings[0], crossings[1]);
        }
    }

    // Cap texture axes lying in the plane.
    Vector3 axisU = Vector3::cross(n, std::fabs(n.y) < 0.9f ? Vector3::up() : Vector3::right());
    axisU = axisU.normalized();
    const Vector3 axisV = Vector3::cross(n, axisU);
    for (const std::vector<Vector3>& loop : chainLoops(cuts)) {
        addCap(up, loop, n * -1.0f, axisU, axisV, capColour);
        addCap(down, loop, n, axisU, axisV, capColour);
    }
    up.store(above, hasUV, hasColors, capAsSubMesh);
    down.store(below, hasUV, hasColors, capAsSubMesh);
    // A plane that only grazes the mesh (its far side holding nothing but a sliver with no
    // room inside) does not cut it: such a flat piece could have no hull.
    const Vector3 size = source.bounds().size();
    const double whole = static_cast<double>(size.x) * size.y * size.z;
    const double least = std::max(whole * 1e-6, 1e-12);
    if (enclosedVolume(above) < least || enclosedVolume(below) < least) {
        above.clear();
        below.clear();
        return false;
    }
    return true;
}
