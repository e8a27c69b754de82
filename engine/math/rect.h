#pragma once
// Axis-aligned 2D rectangle: x, y is the minimum corner (origin bottom-left, y up), with width and
// height. contains() includes the min edges and excludes the max edges; overlaps() is strict.

#include "engine/math/mathf.h"
#include "engine/math/vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f, y = 0.0f, width = 0.0f, height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect zero() { return {}; }
    static constexpr Rect fromMinMax(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }
    static constexpr Rect fromMinMax(Vector2 mn, Vector2 mx) {
        return fromMinMax(mn.x, mn.y, mx.x, mx.y);
    }

    constexpr float xMin() const { return x; }
    constexpr float yMin() const { return y; }
    constexpr float xMax() const { return x + width; }
    constexpr float yMax() const { return y + height; }
    constexpr Vector2 position() const { return {x, y}; }
    constexpr Vector2 size() const { return {width, height}; }
    constexpr Vector2 min() const { return {xMin(), yMin()}; }
    constexpr Vector2 max() const { return {xMax(), yMax()}; }
    constexpr Vector2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    void setCenter(Vector2 c) {
        x = c.x - width * 0.5f;
        y = c.y - height * 0.5f;
    }
    /// Moves the min edges keeping the max edges.
    void setXMin(float v) {
        float mx = xMax();
        x = v;
        width = mx - v;
    }
    void setYMin(float v) {
        float my = yMax();
        y = v;
        height = my - v;
    }
    void setXMax(float v) { width = v - x; }
    void setYMax(float v) { height = v - y; }

    /// min <= p < max. With allowInverse a negative width or height is accepted.
    bool contains(Vector2 p, bool allowInverse = false) const {
        float x0 = xMin(), x1 = xMax(), y0 = yMin(), y1 = yMax();
        if (allowInverse) {
            if (x1 < x0) {
                float t = x0;
                x0 = x1;
                x1 = t;
            }
            if (y1 < y0) {
                float t = y0;
                y0 = y1;
                y1 = t;
            }
        }
        return p.x >= x0 && p.x < x1 && p.y >= y0 && p.y < y1;
    }
    /// True when the interiors intersect (touching edges do not overlap).
    bool overlaps(const Rect& o) const {
        return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
    }
    /// Point to 0..1 coordinates inside the rect (clamped).
    static Vector2 pointToNormalized(const Rect& r, Vector2 p) {
        return {Mathf::inverseLerp(r.x, r.xMax(), p.x), Mathf::inverseLerp(r.y, r.yMax(), p.y)};
    }
    static Vector2 normalizedToPoint(const Rect& r, Vector2 n) {
        return {Mathf::lerp(r.x, r.xMax(), n.x), Mathf::lerp(r.y, r.yMax(), n.y)};
    }
    constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
