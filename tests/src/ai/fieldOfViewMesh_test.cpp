// The vision cone drawn on the ground: a fan of rays that stops at obstacles, with refined edges,
// kept arrays while the number of points holds, and no geometry for a resolution of no steps.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "engine/render/meshRenderer.h"
#include "src/ai/fieldOfViewMeshSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

class FieldOfViewMesh : public testing_support::SceneFixture {
  protected:
    fieldOfViewMeshSystem* cone = nullptr;
    engine::MeshFilter* filter = nullptr;

    void SetUp() override {
        auto& eyes = object("View Cone");
        eyes.transform().setPosition({0, 0.1f, 0});
        filter = &eyes.addComponent<engine::MeshFilter>();
        cone = &eyes.addComponent<fieldOfViewMeshSystem>();
        cone->viewMeshFilter = filter;
        cone->mainMeshRenderer = &eyes.addComponent<engine::MeshRenderer>();
        cone->fieldOfViewActive = true;
        cone->viewRadius = 10;
        cone->viewAngle = 90;
        cone->meshResolution = 0.1f;  // 9 steps, 10 rays
        cone->obstacleMask = ~0;
        cone->maskCutawayDst = 0;
    }
    engine::Mesh& mesh() { return *filter->sharedMesh(); }
};

TEST_F(FieldOfViewMesh, withoutObstacleRaysTheConeIsARegularFanOfFullLength) {
    auto& wall = object("Wall");
    wall.transform().setPosition({0, 0, 5});
    wall.addComponent<engine::BoxCollider>(Vector3(20, 2, 0.2f));
    step(2);
    ASSERT_EQ(mesh().name(), "View Mesh");
    EXPECT_EQ(cone->stepCount, 9);
    ASSERT_EQ(mesh().vertexCount(), 11);
    EXPECT_EQ(mesh().triangles().size(), 27u);
    for (int i = 1; i < 11; ++i) EXPECT_NEAR(mesh().vertices()[i].magnitude(), 10, 1e-3f);
    // The first ray runs 45 degrees left of forward (yaw -45: towards -X, +Z).
    EXPECT_LT(mesh().vertices()[1].x, 0);
    EXPECT_NEAR(mesh().vertices()[1].x, -mesh().vertices()[1].z, 1e-3f);
}

TEST_F(FieldOfViewMesh, obstaclesCutTheRaysAndEdgesAreRefined) {
    cone->useObstacleRaycast = true;
    cone->edgeResolveIterations = 4;
    cone->edgeDstThreshold = 0.5f;
    // A wall 4 m ahead covering the right half of the cone only.
    auto& wall = object("Wall");
    wall.transform().setPosition({5, 0, 4});
    wall.addComponent<engine::BoxCollider>(Vector3(10, 2, 0.2f));
    step(2);
    const auto& points = cone->viewPoints;
    ASSERT_GT(points.size(), 10u) << "the edge adds its refined points";
    EXPECT_NEAR(Vector3::distance(points.front(), {0, 0.1f, 0}), 10, 1e-3f);
    // The last ray (yaw +45) stops at the wall, 3.9 m ahead.
    EXPECT_NEAR(points.back().z, 3.9f, 0.05f);
    // With no refinement no edge point is added: one point per ray.
    cone->edgeResolveIterations = 0;
    step(1);
    EXPECT_EQ(cone->viewPoints.size(), 10u);
}

TEST_F(FieldOfViewMesh, arraysStayWhileThePointCountHoldsAndNoStepsDrawNothing) {
    step(2);
    const int made = cone->arrayReallocations();
    step(5);
    EXPECT_EQ(cone->arrayReallocations(), made);
    cone->meshResolution = 0.004f;  // 0.36 steps: rounds to none
    step(1);
    EXPECT_EQ(cone->stepCount, 0);
    EXPECT_EQ(mesh().vertexCount(), 0);
}

TEST_F(FieldOfViewMesh, anInactiveConeSwitchesItselfOff) {
    cone->fieldOfViewActive = false;
    step(1);
    EXPECT_FALSE(cone->enabled());
    EXPECT_FALSE(cone->sceneObject().activeSelf());
}

}  // namespace
