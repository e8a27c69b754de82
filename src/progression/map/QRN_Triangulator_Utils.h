// Ear-clipping triangulation of a simple polygon given by its corners in order.
#pragma once

#include <vector>

#include "src/prelude.h"

class QRN_Triangulator_Utils {
  public:
    explicit QRN_Triangulator_Utils(const std::vector<Vector2>& points) : m_points(points) {}

    // Point indices, three per triangle; with x right and y up every triangle runs clockwise.
    // A polygon that is not simple yields the triangles found before the search gave up.
    std::vector<int> Triangulate() const;
    // Signed area: positive for counter-clockwise corners.
    float Area() const;
    bool Snip(int u, int v, int w, int n, const std::vector<int>& V) const;
    // Inside or on the border.
    static bool InsideTriangle(Vector2 A, Vector2 B, Vector2 C, Vector2 P);

    std::vector<Vector2> m_points;
};
