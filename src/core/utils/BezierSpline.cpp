/*
 * Stores a path of joined cubic Bezier curves in local space and evaluates it in world space.
 * Points 0, 3, 6 and so on are nodes the path passes through, and the points between them are
 * handles; each node has one entry in modes. Editing methods keep both lists in step and finish
 * through EnforceMode, which lines up the two handles of a node. Evaluation turns a parameter of
 * 0..1 over the whole path into a curve and a local parameter, then applies the cubic formulas. In
 * a loop the first and last points are one node.
 */
#include "src/core/utils/BezierSpline.h"

#include <cmath>
#include <limits>
#include <string>

#include "engine/core/debug.h"
#include "engine/core/transform.h"
#include "engine/math/mathf.h"

using engine::Debug;
using engine::Mathf;

namespace {

// Clamps a path parameter to 0..1; a parameter that is not a number counts as the start.
float clampParameter(float t) {
    // Some callers cast the result to int, which is undefined for a value that is not a number.
    if (std::isnan(t)) return 0.0f;
    return Mathf::clamp01(t);
}

}  // namespace

// ---- checks ----

bool BezierSpline::hasCurve(const char* operation) const {
    // Four points make the smallest curve: two nodes with one handle each. Each further curve
    // shares a node and adds three points.
    if (points.size() >= 4) return true;
    Debug::logWarning("WARNING: the spline " + name() + " holds no curve (" +
                          std::to_string(points.size()) + " control points), so " + operation +
                          " has nothing to evaluate; give it at least 4 control points",
                      this);
    return false;
}

bool BezierSpline::validPointIndex(int index, const char* operation) const {
    if (index >= 0 && index < ControlPointCount()) return true;
    Debug::logWarning("WARNING: " + std::string(operation) + " on the spline " + name() +
                          " was given the control point " + std::to_string(index) +
                          ", but the spline has " + std::to_string(points.size()),
                      this);
    return false;
}

bool BezierSpline::validModeIndex(int modeIndex, const char* operation) const {
    if (modeIndex >= 0 && modeIndex < static_cast<int>(modes.size())) return true;
    Debug::logWarning("WARNING: " + std::string(operation) + " on the spline " + name() +
                          " needs the mode of node " + std::to_string(modeIndex) +
                          ", but the spline has " + std::to_string(modes.size()) + " modes",
                      this);
    return false;
}

// ---- structure ----

void BezierSpline::Loop(bool value) {
    // The flag is set first because SetControlPoint and EnforceMode read it to treat the two ends
    // as one node. Clearing it leaves the points where they are.
    loop = value;
    if (!value) return;
    if (!modes.empty()) modes.back() = modes.front();
    // Re-applying the first point moves the last point onto it.
    if (!points.empty()) SetControlPoint(0, points.front());
}

Vector3 BezierSpline::GetControlPoint(int index) const {
    if (!validPointIndex(index, "GetControlPoint")) return Vector3::zero();
    return points[index];
}

void BezierSpline::SetControlPoint(int index, Vector3 point) {
    if (!validPointIndex(index, "SetControlPoint")) return;
    const int count = ControlPointCount();
    // A node carries its two handles along; with fewer than 4 points there are no handles.
    if (index % 3 == 0 && count >= 4) {
        // Moving node 3 by (1, 0, 0) moves handles 2 and 4 by the same amount, so the shape around
        // the node is kept.
        const Vector3 delta = point - points[index];
        if (loop) {
            // With 7 points in a loop, moving point 0 shifts handles 1 and 5 and places point 6 on
            // the new position. Moving point 6 does the same from the other end.
            if (index == 0) {
                points[1] += delta;
                points[count - 2] += delta;
                points[count - 1] = point;
            } else if (index == count - 1) {
                points[0] = point;
                points[1] += delta;
                points[index - 1] += delta;
            } else {
                points[index - 1] += delta;
                points[index + 1] += delta;
            }
        } else {
            if (index > 0) points[index - 1] += delta;
            if (index + 1 < count) points[index + 1] += delta;
        }
    }
    points[index] = point;
    // After a handle is moved, this call adjusts the handle on the other side of its node.
    EnforceMode(index);
}

BezierSpline::BezierControlPointMode BezierSpline::GetControlPointMode(int index) const {
    // Groups each node with its handles: points 0 and 1 give 0, points 2, 3 and 4 give 1, points
    // 5, 6 and 7 give 2.
    const int modeIndex = (index + 1) / 3;
    // The sign needs its own test: index -1 gives mode 0, because integer division rounds towards
    // zero, and would pass for the first node.
    if (index < 0 || !validModeIndex(modeIndex, "GetControlPointMode"))
        return BezierControlPointMode::Free;
    return modes[modeIndex];
}

void BezierSpline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int modeIndex = (index + 1) / 3;
    if (index < 0 || !validModeIndex(modeIndex, "SetControlPointMode")) return;
    modes[modeIndex] = mode;
    // The first and last nodes of a loop are one node: they share the mode.
    if (loop) {
        if (modeIndex == 0) modes.back() = mode;
        if (modeIndex == static_cast<int>(modes.size()) - 1) modes.front() = mode;
    }
    // Applies the new mode at once. If the index is a handle, that handle stays put and the
    // opposite one moves.
    EnforceMode(index);
}

// Lines up the two handles around the node that the index belongs to. One handle is held fixed and
// the other is recomputed from it.
void BezierSpline::EnforceMode(int index) {
    const int count = ControlPointCount();
    const int modeCount = static_cast<int>(modes.size());
    const int modeIndex = (index + 1) / 3;
    // Outside the lists (or a spline without handles) there is nothing to straighten.
    if (modeIndex < 0 || modeIndex >= modeCount || count < 4) return;
    const BezierControlPointMode mode = modes[modeIndex];
    if (mode == BezierControlPointMode::Free) return;
    // The ends of an open path have a single handle each.
    if (!loop && (modeIndex == 0 || modeIndex == modeCount - 1)) return;

    const int middle = modeIndex * 3;
    if (middle >= count) return;
    int fixed, enforced;
    // The handle being edited is the fixed one; for the node itself it is the handle before it. In
    // a 7-point loop, index 0 has no point before it, so the fixed handle wraps to 5 and the
    // enforced one is 1. For index 6 the enforced handle would be 7 and wraps to 1.
    if (index <= middle) {
        fixed = middle - 1;
        if (fixed < 0) fixed = count - 2;
        enforced = middle + 1;
        if (enforced >= count) enforced = 1;
    } else {
        fixed = middle + 1;
        if (fixed >= count) fixed = 1;
        enforced = middle - 1;
        if (enforced < 0) enforced = count - 2;
    }

    const Vector3 middlePoint = points[middle];
    // The tangent points from the fixed handle through the node. With the node at the origin, the
    // fixed handle at (0, 0, -2) and the other handle 5 away, Aligned keeps that distance and
    // gives (0, 0, 5); otherwise the length is copied too, giving (0, 0, 2).
    Vector3 enforcedTangent = middlePoint - points[fixed];
    if (mode == BezierControlPointMode::Aligned)
        enforcedTangent =
            enforcedTangent.normalized() * Vector3::distance(middlePoint, points[enforced]);
    points[enforced] = middlePoint + enforcedTangent;
}

void BezierSpline::setInitialSplinePoint(Vector3 position) {
    if (points.empty()) {
        // Called only for its warning, since it always fails when there are no points.
        hasCurve("setInitialSplinePoint");
        return;
    }
    // The position arrives in world space and is stored in local space. Unlike SetControlPoint,
    // this writes the point alone: handles do not follow and no mode is applied.
    points.front() = transform().inverseTransformPoint(position);
}

void BezierSpline::setFinalSplinePoint(Vector3 position) {
    if (points.empty()) {
        hasCurve("setFinalSplinePoint");
        return;
    }
    points.back() = transform().inverseTransformPoint(position);
}

void BezierSpline::AddCurve(int index, bool addingAtTheEnd) {
    // The new curve starts from the point before `index`, so that point must exist.
    if (modes.empty() || index < 1 || index > ControlPointCount()) {
        Debug::logWarning("WARNING: AddCurve on the spline " + name() + " was given the index " +
                              std::to_string(index) + ", outside 1.." +
                              std::to_string(points.size()) + "; no curve was added",
                          this);
        return;
    }
    // A copy, since the inserts below may move the vector's storage. It also carries the offset
    // along: from z = 4 with an offset of 1, the new points lie at z = 5, 6 and 7.
    Vector3 point = points[index - 1];
    for (int k = 0; k < 3; ++k) {
        point.z += newPointOffset;
        points.insert(points.begin() + index + k, point);
    }
    modes.push_back(modes.back());
    EnforceMode(index - 4);

    if (loop) {
        // The insertion may have put a new point at the end, so the closing point and mode are
        // matched to the first ones again.
        points.back() = points.front();
        modes.back() = modes.front();
        EnforceMode(0);
    }
    selectedIndex = addingAtTheEnd ? ControlPointCount() - 1 : index + 2;
}

void BezierSpline::removeCurve(int index) {
    // Only nodes can be removed; a handle has no curve of its own.
    if (index % 3 != 0) {
        Debug::log("This point can't be removed", this);
        return;
    }
    // A spline of 4 points is its last curve and must stay.
    if (points.size() < 5) {
        Debug::log("At least two points must be configured for the spline", this);
        return;
    }
    const int count = ControlPointCount();
    if (index < 0 || index >= count || index / 3 >= static_cast<int>(modes.size())) {
        validPointIndex(index, "removeCurve");
        return;
    }

    auto erase = [this](int first, int last) {
        points.erase(points.begin() + first, points.begin() + last + 1);
    };
    // Each case takes out three points, so the nodes stay at multiples of three. With 7 points,
    // removing node 6 erases 4..6, removing node 0 erases 0..2, and removing node 3 erases 2..4,
    // which leaves old points 0, 1, 5 and 6 as one curve.
    if (index == count - 1) {
        erase(index - 2, index);
        selectedIndex = index - 3;
    } else if (index == 0) {
        erase(0, 2);
        selectedIndex = 0;
    } else {
        erase(index - 1, index + 1);
        selectedIndex = index;
    }
    modes.erase(modes.begin() + index / 3);

    // A single remaining curve is always left open.
    if (points.size() == 4) {
        Loop(false);
    } else if (loop) {
        // Removing the first or last node of a loop leaves its ends apart: close it again so the
        // last point and mode keep matching the first ones.
        Loop(true);
    }
}

void BezierSpline::Reset() {
    const float o = newPointOffset;
    // One straight curve along z; an offset of 1 puts its points at 1, 2, 3 and 4. The two modes
    // belong to points 0 and 3.
    points = {Vector3(0, 0, o), Vector3(0, 0, 2 * o), Vector3(0, 0, 3 * o), Vector3(0, 0, 4 * o)};
    modes = {BezierControlPointMode::Aligned, BezierControlPointMode::Aligned};
    selectedIndex = 0;
}

void BezierSpline::alignLookDirection(bool adjustPositionAndRotation) {
    for (std::size_t k = 0; k < lookDirectionList.size(); ++k) {
        Transform* look = lookDirectionList[k].get();
        if (!look) continue;
        const std::size_t pointIndex = 3 * k;
        // Entry k belongs to node k, so entry 2 goes to point 6. Missing transforms keep their
        // slot, and entries beyond the last node go to the local origin.
        look->setLocalPosition(pointIndex < points.size() ? points[pointIndex] : Vector3::zero());
        if (adjustPositionAndRotation) look->setLocalRotation(Quaternion::identity());
    }
}

// ---- evaluation ----

int BezierSpline::locate(float t, float& localT) const {
    if (std::isnan(t)) t = 0.0f;
    // The end needs its own case: scaling 1 would select a curve past the last one. Callers check
    // hasCurve first, because with fewer than 4 points the returned index would be negative.
    if (t >= 1.0f) {
        localT = 1.0f;
        return ControlPointCount() - 4;
    }
    const int curves = CurveCount();
    // With two curves, t = 0.75 scales to 1.5: curve 1, local parameter 0.5, first point 3.
    const float scaled = Mathf::clamp01(t) * curves;
    int curve = static_cast<int>(scaled);
    localT = scaled - curve;
    // Rounding can carry a parameter just below 1 onto the end; keep it on the last curve.
    if (curve >= curves) {
        curve = curves - 1;
        localT = 1.0f;
    }
    return curve * 3;
}

Vector3 BezierSpline::GetPoint(float t) const {
    if (!hasCurve("GetPoint")) return transform().position();
    float localT = 0;
    const int i = locate(t, localT);
    return transform().transformPoint(
        GetPoint(points[i], points[i + 1], points[i + 2], points[i + 3], localT));
}

Vector3 BezierSpline::GetVelocity(float t) const {
    if (!hasCurve("GetVelocity")) return Vector3::zero();
    float localT = 0;
    const int i = locate(t, localT);
    const Transform& own = transform();
    // The derivative is a direction, but transformPoint also adds the object's position;
    // subtracting it leaves rotation and scale only. The speed is relative to the local parameter
    // of one curve, not to t over the whole path.
    return own.transformPoint(
               GetFirstDerivative(points[i], points[i + 1], points[i + 2], points[i + 3], localT)) -
           own.position();
}

Vector3 BezierSpline::GetDirection(float t) const {
    return GetVelocity(t).normalized();
}

int BezierSpline::getPointIndex(float t) const {
    // The result counts whole curves passed, not entries in points. With two curves, 0.5 gives 1,
    // and exactly 1 gives 2.
    return static_cast<int>(clampParameter(t) * CurveCount());
}

Transform* BezierSpline::GetLookTransform(float t) const {
    if (lookDirectionList.empty()) {
        Debug::logWarning(
            "WARNING: the spline " + name() + " has no look direction transforms to return", this);
        return nullptr;
    }
    int k = static_cast<int>(clampParameter(t) * CurveCount());
    const int last = static_cast<int>(lookDirectionList.size()) - 1;
    // At t = 1 the number equals the curve count, and the list may be shorter than that. With two
    // curves and two transforms, 2 becomes 1.
    if (k > last) k = last;
    if (k < 0) k = 0;
    return lookDirectionList[k].get();
}

Vector3 BezierSpline::GetLookDirection(float t) const {
    const Transform* look = GetLookTransform(t);
    return look ? look->localEulerAngles() : Vector3::zero();
}

float BezierSpline::AccuracyToStepSize(float accuracy) {
    // Written as a negated test so that a value that is not a number also gets the coarsest step.
    if (!(accuracy > 0.0f)) return 0.2f;
    // An accuracy of 100 gives a step of 0.01; 2 would give 0.5 and is held to 0.2, and 5000 is
    // held to 0.001.
    return Mathf::clamp(1.0f / accuracy, 0.001f, 0.2f);
}

Vector3 BezierSpline::FindNearestPointTo(Vector3 worldPos, float& normalizedT, float accuracy,
                                         int secondPassIterations, float secondPassExtents) const {
    // Stays -1 when there is no curve, which tells the caller that the returned zero vector is not
    // a point of the path.
    normalizedT = -1.0f;
    Vector3 result = Vector3::zero();
    if (!hasCurve("FindNearestPointTo")) return result;
    float best = std::numeric_limits<float>::infinity();

    // First pass: samples at whole multiples of the step, t = 1 excluded.
    const float step = AccuracyToStepSize(accuracy);
    for (int n = 0;; ++n) {
        // Multiplying instead of adding the step repeatedly keeps rounding errors from piling up.
        const float t = n * step;
        if (!(t < 1.0f)) break;
        const Vector3 p = GetPoint(t);
        const float d = (worldPos - p).sqrMagnitude();
        if (d < best) {
            best = d;
            result = p;
            normalizedT = t;
        }
    }

    // Second pass: halve the interval around the best parameter towards the better side.
    float low = normalizedT - secondPassExtents;
    float high = normalizedT + secondPassExtents;
    // From a best of 0.5 with extents of 0.1, the first round tries 0.45 and 0.55. If 0.55 is
    // nearer, the interval becomes 0.5..0.6 around it; if neither improves, it shrinks to
    // 0.45..0.55. Bounds beyond 0..1 are clamped inside GetPoint.
    for (int i = 0; i < secondPassIterations; ++i) {
        const float left = (low + normalizedT) / 2.0f;
        const float right = (high + normalizedT) / 2.0f;
        const Vector3 leftPoint = GetPoint(left);
        const Vector3 rightPoint = GetPoint(right);
        const float dl = (worldPos - leftPoint).sqrMagnitude();
        const float dr = (worldPos - rightPoint).sqrMagnitude();
        if (dl < best && dl < dr) {
            high = normalizedT;
            normalizedT = left;
            best = dl;
            result = leftPoint;
        } else if (dr < best && dr < dl) {
            low = normalizedT;
            normalizedT = right;
            best = dr;
            result = rightPoint;
        } else {
            low = left;
            high = right;
        }
    }
    return result;
}

Vector3 BezierSpline::FindNearestPointTo(Vector3 worldPos, float accuracy, int secondPassIterations,
                                         float secondPassExtents) const {
    float normalizedT = 0;
    // The parameter is only needed to call the other overload and is dropped.
    return FindNearestPointTo(worldPos, normalizedT, accuracy, secondPassIterations,
                              secondPassExtents);
}

// ---- curve formulas ----

Vector3 BezierSpline::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = clampParameter(t);
    const float u = 1.0f - t;
    // The four weights add up to 1. At t = 0 only p0 counts and at t = 1 only p3, so the curve
    // meets its nodes; at 0.5 the weights are 0.125, 0.375, 0.375 and 0.125.
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vector3 BezierSpline::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t) {
    t = clampParameter(t);
    const float u = 1.0f - t;
    // At t = 0 this is 3 * (p1 - p0) and at t = 1 it is 3 * (p3 - p2), so the handles alone set
    // the direction at the nodes.
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

Vector3 BezierSpline::GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    t = clampParameter(t);
    const float u = 1.0f - t;
    // The quadratic form, with a single handle p1 between the ends; at 0.5 the weights are 0.25,
    // 0.5 and 0.25.
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Vector3 BezierSpline::GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t) {
    // Uses t as given, without clamping. It runs linearly from 2 * (p1 - p0) at 0 to 2 * (p2 - p1)
    // at 1.
    return 2.0f * (1.0f - t) * (p1 - p0) + 2.0f * t * (p2 - p1);
}
