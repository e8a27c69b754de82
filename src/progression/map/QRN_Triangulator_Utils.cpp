/*
 * Splits a simple polygon into triangles by ear clipping: Triangulate walks the outline, Snip
 * tests whether a corner can be cut off, and InsideTriangle looks for other vertices in the way.
 * The result holds three indices into m_points per triangle.
 */
#include "src/progression/map/QRN_Triangulator_Utils.h"

#include <algorithm>
#include <limits>

float QRN_Triangulator_Utils::Area() const {
    const int n = static_cast<int>(m_points.size());
    float a = 0;
    // Starting p at the last point includes the closing edge. The sign gives the winding, positive
    // for counter-clockwise.
    for (int p = n - 1, q = 0; q < n; p = q++)
        a += m_points[static_cast<size_t>(p)].x * m_points[static_cast<size_t>(q)].y -
             m_points[static_cast<size_t>(q)].x * m_points[static_cast<size_t>(p)].y;
    return a * 0.5f;
}

// Expects A, B, C counter-clockwise; a point on an edge counts as inside.
bool QRN_Triangulator_Utils::InsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 P) {
    const float aCrossBp = (C.x - B.x) * (P.y - B.y) - (C.y - B.y) * (P.x - B.x);
    const float cCrossAp = (B.x - A.x) * (P.y - A.y) - (B.y - A.y) * (P.x - A.x);
    const float bCrossCp = (A.x - C.x) * (P.y - C.y) - (A.y - C.y) * (P.x - C.x);
    return aCrossBp >= 0 && bCrossCp >= 0 && cCrossAp >= 0;
}

// The epsilon is the smallest positive float, so only exactly collinear or reflex corners are
// refused as ears.
bool QRN_Triangulator_Utils::Snip(int u, int v, int w, int n, const std::vector<int>& V) const {
    const Vector2 A = m_points[static_cast<size_t>(V[static_cast<size_t>(u)])];
    const Vector2 B = m_points[static_cast<size_t>(V[static_cast<size_t>(v)])];
    const Vector2 C = m_points[static_cast<size_t>(V[static_cast<size_t>(w)])];
    if ((B.x - A.x) * (C.y - A.y) - (B.y - A.y) * (C.x - A.x) <
        std::numeric_limits<float>::denorm_min())
        return false;
    for (int p = 0; p < n; ++p) {
        if (p == u || p == v || p == w) continue;
        if (InsideTriangle(A, B, C, m_points[static_cast<size_t>(V[static_cast<size_t>(p)])]))
            return false;
    }
    return true;
}

std::vector<int> QRN_Triangulator_Utils::Triangulate() const {
    std::vector<int> indices;
    const int n = static_cast<int>(m_points.size());
    if (n < 3) return indices;
    std::vector<int> V(static_cast<size_t>(n));
    const bool counterClockwise = Area() > 0;
    // V always runs counter-clockwise, as Snip requires.
    for (int i = 0; i < n; ++i) V[static_cast<size_t>(i)] = counterClockwise ? i : n - 1 - i;
    int nv = n;
    int count = 2 * nv;
    for (int v = nv - 1; nv > 2;) {
        // Allows two rounds of failed corners before giving up, so an outline with no ear left
        // ends with the triangles found so far instead of looping forever.
        if (count-- <= 0) break;
        int u = v;
        if (nv <= u) u = 0;
        v = u + 1;
        if (nv <= v) v = 0;
        int w = v + 1;
        if (nv <= w) w = 0;
        if (!Snip(u, v, w, nv, V)) continue;
        indices.push_back(V[static_cast<size_t>(u)]);
        indices.push_back(V[static_cast<size_t>(v)]);
        indices.push_back(V[static_cast<size_t>(w)]);
        V.erase(V.begin() + v);
        --nv;
        count = 2 * nv;
    }
    // Reversing makes each triangle clockwise: for a counter-clockwise square, 3,0,1,1,2,3 becomes
    // 3,2,1,1,0,3.
    std::reverse(indices.begin(), indices.end());
    return indices;
}
