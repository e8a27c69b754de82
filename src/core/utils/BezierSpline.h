// A designer-drawn path: a chain of cubic Bezier curves through control points held in the local
// frame of the spline's object. Every third point is a node the path passes through; the two
// points between consecutive nodes are the handles that shape that curve, and each node has a
// mode that ties its two handles together. Rails, camera paths, weapon hand paths and thrown
// weapons read positions, directions and nearest points from it at run time.
//
// Invariants kept by the editing operations: `points` holds 3n + 1 entries and `modes` n + 1
// (n >= 1 curves once filled), entry i of `modes` belongs to the node at point 3i, and with
// `loop` the last point and mode equal the first ones. A new spline holds no points: `Reset` or
// scene data fills it. Evaluating a spline without a curve, or reaching past a list, logs a
// warning and gives a neutral result instead of failing.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class BezierSpline : public engine::Behaviour {
  public:
    enum class BezierControlPointMode : int { Aligned = 0, Free = 1, Mirrored = 2 };

    // A named point for edit-time tooling; no run-time operation reads it.
    struct splinePointInfo {
        std::string Name;
        Vector3 point;
        BezierControlPointMode mode = BezierControlPointMode::Aligned;
    };

    std::vector<splinePointInfo> splinePointList;
    std::vector<Ref<Transform>> lookDirectionList;
    int selectedIndex = -1;
    float directionScale = 0.5f;
    float newPointOffset = 0.2f;
    float newPointBezierOffset = 0.2f;
    float handleSize = 0.04f;
    float pickSize = 0.06f;
    bool showGizmo = false;
    bool showLookDirectionGizmo = false;
    float lookDirectionGizmoRadius = 0.05f;
    float lookDirectionArrowLength = 1.0f;
    std::vector<Vector3> points;
    std::vector<BezierControlPointMode> modes;
    bool loop = false;

    // ---- structure ----

    bool Loop() const { return loop; }
    // Closing the path copies the first mode onto the last and moves the last point onto the
    // first (through SetControlPoint, so the last node's handle follows).
    void Loop(bool value);
    int ControlPointCount() const { return static_cast<int>(points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }

    Vector3 GetControlPoint(int index) const;
    void SetControlPoint(int index, Vector3 point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    // Straightens the handle opposite to the one at `index` after an edit.
    void EnforceMode(int index);

    void setInitialSplinePoint(Vector3 position);
    void setFinalSplinePoint(Vector3 position);

    void AddCurve(int index, bool addingAtTheEnd);
    void removeCurve(int index);
    void Reset();
    void setSelectedIndex(int index) { selectedIndex = index; }
    void alignLookDirection(bool adjustPositionAndRotation);

    // ---- evaluation (t in 0..1, clamped; results in world space) ----

    Vector3 GetPoint(float t) const;
    Vector3 GetVelocity(float t) const;
    Vector3 GetDirection(float t) const;
    int getPointIndex(float t) const;
    Transform* GetLookTransform(float t) const;
    Vector3 GetLookDirection(float t) const;

    // The point of the path nearest to `worldPos`: a sampling pass at the step given by
    // `accuracy`, then `secondPassIterations` halvings within `secondPassExtents` of the best
    // parameter. `normalizedT` receives the parameter (-1 when nothing was nearer than infinity).
    Vector3 FindNearestPointTo(Vector3 worldPos, float& normalizedT, float accuracy,
                               int secondPassIterations, float secondPassExtents) const;
    Vector3 FindNearestPointTo(Vector3 worldPos, float accuracy, int secondPassIterations,
                               float secondPassExtents) const;
    static float AccuracyToStepSize(float accuracy);

    // ---- curve formulas in the local frame ----

    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, Vector3 p3, float t);
    static Vector3 GetPoint(Vector3 p0, Vector3 p1, Vector3 p2, float t);
    static Vector3 GetFirstDerivative(Vector3 p0, Vector3 p1, Vector3 p2, float t);

    // Editor hook; nothing to do at run time.
    void updateComponent() {}

  private:
    // True when the spline holds at least one curve; warns otherwise.
    bool hasCurve(const char* operation) const;
    bool validPointIndex(int index, const char* operation) const;
    bool validModeIndex(int modeIndex, const char* operation) const;
    // The first point of the curve that t falls in and the local parameter on it.
    int locate(float t, float& localT) const;
};
