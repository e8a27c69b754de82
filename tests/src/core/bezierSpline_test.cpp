// The Bezier path: evaluation in world space, node modes and their handles, loops, adding and
// removing curves, look transforms and the nearest-point search.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/transform.h"
#include "src/core/utils/BezierSpline.h"
#include "tests/support/sceneFixture.h"

namespace {

using Mode = BezierSpline::BezierControlPointMode;

::testing::AssertionResult near3(Vector3 a, Vector3 b, float tol = 1e-4f) {
    if (std::fabs(a.x - b.x) <= tol && std::fabs(a.y - b.y) <= tol && std::fabs(a.z - b.z) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << a.toString() << " vs " << b.toString();
}

class BezierSplineTest : public testing_support::SceneFixture {
  protected:
    // Two curves along x: nodes at x = 0, 3, 6, handles at the thirds.
    BezierSpline& twoCurves(Mode middleMode = Mode::Aligned) {
        BezierSpline& s = objectWith<BezierSpline>("Path");
        s.points = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}, {5, 0, 0}, {6, 0, 0}};
        s.modes = {Mode::Aligned, middleMode, Mode::Aligned};
        return s;
    }
};

TEST_F(BezierSplineTest, EvaluatesInWorldSpaceWithClampedParameter) {
    BezierSpline& s = twoCurves();
    Transform& t = s.transform();
    t.setPosition({10, 0, 0});
    t.setRotation(Quaternion::euler(0, 90, 0));  // local +x becomes world -z
    t.setLocalScale({2, 2, 2});

    EXPECT_TRUE(near3(s.GetPoint(0), {10, 0, 0}));
    EXPECT_TRUE(near3(s.GetPoint(-3), {10, 0, 0}));
    EXPECT_TRUE(near3(s.GetPoint(1), {10, 0, -12}));  // the last point
    EXPECT_TRUE(near3(s.GetPoint(7), {10, 0, -12}));
    EXPECT_TRUE(near3(s.GetPoint(0.5f), {10, 0, -6}));  // the middle node
    EXPECT_TRUE(near3(s.GetPoint(NAN), {10, 0, 0}));

    // The derivative of an evenly spaced line is 3 per curve along local x: rotated and scaled,
    // never offset by the object's position.
    EXPECT_TRUE(near3(s.GetVelocity(0.25f), {0, 0, -6}));
    EXPECT_TRUE(near3(s.GetVelocity(1), {0, 0, -6}));
    EXPECT_TRUE(near3(s.GetDirection(0.25f), {0, 0, -1}));

    EXPECT_EQ(s.CurveCount(), 2);
    EXPECT_EQ(s.getPointIndex(0.5f), 1);
    EXPECT_EQ(s.getPointIndex(0.49f), 0);
    EXPECT_EQ(s.getPointIndex(1), 2);  // equals CurveCount at the end
    EXPECT_EQ(s.getPointIndex(-1), 0);
}

TEST_F(BezierSplineTest, DirectionOfAStillCurveIsZero) {
    BezierSpline& s = objectWith<BezierSpline>("Dot");
    s.points = {{1, 1, 1}, {1, 1, 1}, {1, 1, 1}, {1, 1, 1}};
    s.modes = {Mode::Free, Mode::Free};
    EXPECT_EQ(s.GetDirection(0.3f), Vector3::zero());
}

TEST_F(BezierSplineTest, CurveFormulas) {
    const Vector3 p0{0, 0, 0}, p1{0, 3, 0}, p2{3, 3, 0}, p3{3, 0, 0};
    EXPECT_TRUE(near3(BezierSpline::GetPoint(p0, p1, p2, p3, 0.5f), {1.5f, 2.25f, 0}));
    EXPECT_TRUE(near3(BezierSpline::GetPoint(p0, p1, p2, p3, 2.0f), p3));
    EXPECT_TRUE(near3(BezierSpline::GetFirstDerivative(p0, p1, p2, p3, 0), {0, 9, 0}));
    EXPECT_TRUE(near3(BezierSpline::GetFirstDerivative(p0, p1, p2, p3, -1), {0, 9, 0}));
    EXPECT_TRUE(near3(BezierSpline::GetPoint(p0, p1, p2, 0.5f), {0.75f, 2.25f, 0}));
    // The quadratic derivative alone takes t unclamped.
    EXPECT_TRUE(near3(BezierSpline::GetFirstDerivative(p0, p1, p2, 2.0f), {12, -6, 0}));
}

TEST_F(BezierSplineTest, MovingANodeCarriesItsHandles) {
    BezierSpline& s = twoCurves();
    s.SetControlPoint(3, {3, 2, 0});
    EXPECT_TRUE(near3(s.points[2], {2, 2, 0}));
    EXPECT_TRUE(near3(s.points[4], {4, 2, 0}));
    EXPECT_TRUE(near3(s.points[3], {3, 2, 0}));
    // The end node of an open path has one handle.
    s.SetControlPoint(6, {6, 0, 1});
    EXPECT_TRUE(near3(s.points[5], {5, 0, 1}));
    EXPECT_TRUE(near3(s.points[4], {4, 2, 0}));
}

TEST_F(BezierSplineTest, EditingAHandleEnforcesTheOppositeOneByMode) {
    struct Case {
        Mode mode;
        Vector3 expectedOpposite;
    };
    // Handle 2 moves to (2, 1, 0): the tangent from it to the node (3, 0, 0) is (1, -1, 0).
    const float r = std::sqrt(0.5f);
    const Case cases[] = {
        {Mode::Aligned, {3 + r, -r, 0}},  // straight away, keeps its length 1
        {Mode::Mirrored, {4, -1, 0}},     // the exact mirror
        {Mode::Free, {4, 0, 0}},          // untouched
    };
    for (const Case& c : cases) {
        BezierSpline& s = twoCurves(c.mode);
        s.SetControlPoint(2, {2, 1, 0});
        EXPECT_TRUE(near3(s.points[4], c.expectedOpposite)) << static_cast<int>(c.mode);
        // Editing the handle after the node straightens the one before it.
        s.SetControlPoint(4, {4, 0, 2});
        if (c.mode == Mode::Mirrored) {
            EXPECT_TRUE(near3(s.points[2], {2, 0, -2}));
        }
        if (c.mode == Mode::Free) {
            EXPECT_TRUE(near3(s.points[2], {2, 1, 0}));
        }
    }
}

TEST_F(BezierSplineTest, HandlesAtTheEndsOfAnOpenPathAreNeverEnforced) {
    BezierSpline& s = twoCurves();
    s.modes = {Mode::Mirrored, Mode::Free, Mode::Mirrored};
    s.SetControlPoint(1, {1, 5, 0});
    s.SetControlPoint(5, {5, 5, 0});
    EXPECT_TRUE(near3(s.points[0], {0, 0, 0}));
    EXPECT_TRUE(near3(s.points[6], {6, 0, 0}));
    EXPECT_TRUE(near3(s.points[4], {4, 0, 0}));
}

TEST_F(BezierSplineTest, ClosingTheLoopJoinsTheEnds) {
    BezierSpline& s = twoCurves();
    s.modes = {Mode::Mirrored, Mode::Free, Mode::Aligned};
    s.Loop(true);
    EXPECT_TRUE(s.Loop());
    EXPECT_EQ(s.modes.back(), Mode::Mirrored);
    EXPECT_TRUE(near3(s.points[6], {0, 0, 0}));
    // The joint is one mirrored node: handle 1 mirrors handle 5.
    EXPECT_TRUE(near3(s.points[1], {-5, 0, 0}));

    // Moving the first node moves the last one and both neighbouring handles.
    s.SetControlPoint(0, {0, 1, 0});
    EXPECT_TRUE(near3(s.points[6], {0, 1, 0}));
    EXPECT_TRUE(near3(s.points[5], {5, 1, 0}));
    EXPECT_TRUE(near3(s.points[1], {-5, 1, 0}));
    // Setting the mode of the last node sets the first too.
    s.SetControlPointMode(6, Mode::Free);
    EXPECT_EQ(s.modes.front(), Mode::Free);
}

TEST_F(BezierSplineTest, RemovingCurves) {
    BezierSpline& s = twoCurves();
    s.removeCurve(2);
    EXPECT_TRUE(log.contains("This point can't be removed"));
    EXPECT_EQ(s.ControlPointCount(), 7);

    s.removeCurve(3);  // the middle node and its two handles
    EXPECT_EQ(s.points, (std::vector<Vector3>{{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {6, 0, 0}}));
    EXPECT_EQ(s.modes.size(), 2u);
    EXPECT_EQ(s.selectedIndex, 3);

    log.clear();
    s.removeCurve(0);
    EXPECT_TRUE(log.contains("At least two points must be configured for the spline"));
    EXPECT_EQ(s.ControlPointCount(), 4);
}

TEST_F(BezierSplineTest, RemovingTheEndsOfALoop) {
    BezierSpline& s = twoCurves();
    s.AddCurve(7, true);  // three curves, so one can go and still leave a loop
    s.Loop(true);
    s.removeCurve(9);  // the last node
    EXPECT_EQ(s.ControlPointCount(), 7);
    EXPECT_EQ(s.selectedIndex, 6);
    EXPECT_TRUE(s.Loop());
    EXPECT_TRUE(near3(s.points.back(), s.points.front()));

    s.removeCurve(0);  // four points remain: the loop opens
    EXPECT_EQ(s.ControlPointCount(), 4);
    EXPECT_EQ(s.selectedIndex, 0);
    EXPECT_FALSE(s.Loop());
}

TEST_F(BezierSplineTest, AddingAndResetting) {
    BezierSpline& s = objectWith<BezierSpline>("Path");
    s.newPointOffset = 0.5f;
    s.Reset();
    EXPECT_EQ(s.points, (std::vector<Vector3>{{0, 0, 0.5f}, {0, 0, 1}, {0, 0, 1.5f}, {0, 0, 2}}));
    EXPECT_EQ(s.modes, (std::vector<Mode>{Mode::Aligned, Mode::Aligned}));
    EXPECT_EQ(s.selectedIndex, 0);

    s.modes.back() = Mode::Mirrored;
    s.AddCurve(4, true);
    EXPECT_EQ(s.ControlPointCount(), 7);
    EXPECT_TRUE(near3(s.points[4], {0, 0, 2.5f}));
    EXPECT_TRUE(near3(s.points[6], {0, 0, 3.5f}));
    EXPECT_EQ(s.modes.back(), Mode::Mirrored);
    EXPECT_EQ(s.selectedIndex, 6);

    // Inserting at index 3 starts from the handle before it: the new node lies one offset
    // beyond that handle and the old node moves on to index 6.
    s.AddCurve(3, false);
    EXPECT_EQ(s.ControlPointCount(), 10);
    EXPECT_TRUE(near3(s.points[3], {0, 0, 2}));
    EXPECT_TRUE(near3(s.points[5], {0, 0, 3}));
    EXPECT_TRUE(near3(s.points[6], {0, 0, 2}));
    EXPECT_EQ(s.selectedIndex, 5);

    s.AddCurve(0, true);  // no point before it
    EXPECT_EQ(s.ControlPointCount(), 10);
    EXPECT_TRUE(
        log.contains("WARNING: AddCurve on the spline Path was given the index 0, "
                     "outside 1..10; no curve was added"));
}

TEST_F(BezierSplineTest, EndPointsFromWorldPositions) {
    BezierSpline& s = twoCurves();
    s.transform().setPosition({0, 0, 10});
    s.setInitialSplinePoint({1, 1, 10});
    s.setFinalSplinePoint({7, 0, 10});
    EXPECT_TRUE(near3(s.points[0], {1, 1, 0}));
    EXPECT_TRUE(near3(s.points[1], {1, 0, 0}));  // handles stay
    EXPECT_TRUE(near3(s.points[6], {7, 0, 0}));
}

TEST_F(BezierSplineTest, LookTransforms) {
    BezierSpline& s = twoCurves();
    std::vector<Transform*> looks;
    for (const char* n : {"A", "B", "C"}) {
        looks.push_back(&object(n, &s.transform()).transform());
        s.lookDirectionList.push_back(looks.back());
    }
    looks[2]->setLocalEulerAngles({0, 45, 0});
    EXPECT_EQ(s.GetLookTransform(0), looks[0]);
    EXPECT_EQ(s.GetLookTransform(0.5f), looks[1]);
    EXPECT_EQ(s.GetLookTransform(1), looks[2]);
    EXPECT_TRUE(near3(s.GetLookDirection(1), {0, 45, 0}));

    s.alignLookDirection(true);
    EXPECT_TRUE(near3(looks[1]->localPosition(), {3, 0, 0}));
    EXPECT_TRUE(near3(looks[2]->localPosition(), {6, 0, 0}));
    EXPECT_TRUE(near3(looks[2]->localEulerAngles(), {0, 0, 0}));

    // A list longer than the nodes puts the extra transforms at the origin.
    Transform& extra = object("D", &s.transform()).transform();
    extra.setLocalPosition({1, 1, 1});
    s.lookDirectionList.push_back(&extra);
    s.alignLookDirection(false);
    EXPECT_TRUE(near3(extra.localPosition(), {0, 0, 0}));
}

TEST_F(BezierSplineTest, AccuracyToStepSize) {
    const std::pair<float, float> cases[] = {{0, 0.2f},  {-4, 0.2f},     {2, 0.2f},
                                             {10, 0.1f}, {5000, 0.001f}, {NAN, 0.2f}};
    for (auto [accuracy, step] : cases)
        EXPECT_FLOAT_EQ(BezierSpline::AccuracyToStepSize(accuracy), step) << accuracy;
}

TEST_F(BezierSplineTest, NearestPoint) {
    BezierSpline& s = twoCurves();
    float t = 0;
    // Without a second pass: the best sample, at a multiple of the step (0.1).
    Vector3 p = s.FindNearestPointTo({2.2f, 3, 0}, t, 10, 0, 0.05f);
    EXPECT_FLOAT_EQ(t, 0.4f);
    EXPECT_TRUE(near3(p, {2.4f, 0, 0}));
    // t = 1 is never sampled: the nearest sample to the end is 0.9.
    s.FindNearestPointTo({100, 0, 0}, t, 10, 0, 0.05f);
    EXPECT_FLOAT_EQ(t, 0.9f);

    // The second pass closes in on the exact point.
    p = s.FindNearestPointTo({2.2f, 3, 0}, t, 10, 20, 0.05f);
    EXPECT_NEAR(t, 2.2f / 6, 1e-3f);
    EXPECT_TRUE(near3(p, {2.2f, 0, 0}, 1e-2f));
    EXPECT_TRUE(near3(s.FindNearestPointTo({2.2f, 3, 0}, 10, 20, 0.05f), p));
}

TEST_F(BezierSplineTest, SplineWithoutCurveWarnsInsteadOfFailing) {
    BezierSpline& s = objectWith<BezierSpline>("Empty");
    s.transform().setPosition({1, 2, 3});
    EXPECT_EQ(s.GetPoint(0.5f), Vector3(1, 2, 3));
    EXPECT_EQ(s.GetVelocity(0.5f), Vector3::zero());
    float t = 5;
    EXPECT_EQ(s.FindNearestPointTo({0, 0, 0}, t, 10, 3, 0.1f), Vector3::zero());
    EXPECT_EQ(t, -1);
    EXPECT_EQ(s.GetLookTransform(0.5f), nullptr);
    EXPECT_EQ(s.GetLookDirection(0.5f), Vector3::zero());
    s.SetControlPoint(0, {1, 1, 1});
    s.Loop(true);
    EXPECT_TRUE(
        log.contains("WARNING: the spline Empty holds no curve (0 control points), so "
                     "GetPoint has nothing to evaluate; give it at least 4 control points"));
    EXPECT_TRUE(
        log.contains("WARNING: the spline Empty has no look direction transforms to "
                     "return"));
    EXPECT_TRUE(
        log.contains("WARNING: SetControlPoint on the spline Empty was given the control "
                     "point 0, but the spline has 0"));
}

}  // namespace
