// The computer driver's stop check draws its capsule's span for the developer: red for 2 s when
// something of the stop layers stands in it, green when the way is clear, nothing without the
// gizmo switch.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "engine/render/debugLines.h"
#include "src/vehicles/routes/vehicleAINavMesh.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Color;
using engine::DebugLines;
using engine::Vector3;

class ObstacleStopLine : public testing_support::SceneFixture {
  protected:
    vehicleAINavMesh* driver = nullptr;
    engine::SceneObject* wall = nullptr;

    void SetUp() override {
        DebugLines::setEnabled(true);
        // The car is a bare object left at the origin facing +z, so the distances set below read
        // directly as z values in the checks.
        driver = &object("Car").addComponent<vehicleAINavMesh>();
        driver->obstacleInFrontRaycastOffset = 2;
        driver->capsuleCastDistanceToStopIfDetected = 5;
        driver->capsuleCastRadiusToStopIfDetected = 1;
        // All bits set: the wall counts as an obstacle whatever layer it is on.
        driver->layermaskToStopIfDetected = LayerMask{~0};
        wall = &object("Wall");
        wall->transform().setPosition(Vector3(0, 0, 5));
        wall->addComponent<engine::BoxCollider>(Vector3(4, 2, 0.5f));
        step();
    }
};

TEST_F(ObstacleStopLine, TheSpanIsRedWhenBlockedGreenWhenClearAndAbsentWithoutTheGizmo) {
    struct Case {
        const char* what;
        bool gizmo;
        bool wallInTheWay;
        bool found;
    };
    const Case cases[] = {
        {"blocked", true, true, true},
        {"clear", true, false, false},
        {"no gizmo", false, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The line list is shared by all cases and a line lasts 2 s, so without this the line of
        // the case before would break the count of one.
        DebugLines::clear();
        driver->showGizmo = c.gizmo;
        // At x = 20 the 4 m wide wall begins at x = 18, far outside the capsule's 1 m radius.
        wall->transform().setPosition(Vector3(c.wallInTheWay ? 0 : 20, 0, 5));
        step();
        EXPECT_EQ(driver->checkIfObstacleToStopInFront(), c.found);
        // The gizmo switch governs the drawing alone: the wall must still be found, as checked
        // above, while no line appears.
        if (!c.gizmo) {
            EXPECT_TRUE(DebugLines::lines().empty());
            continue;
        }
        ASSERT_EQ(DebugLines::lines().size(), 1u);
        const engine::DebugLine& line = DebugLines::lines().front();
        // The span begins at the 2 m offset ahead of the car and runs the 5 m cast distance, so it
        // ends at z = 7.
        EXPECT_EQ(line.start, Vector3(0, 0, 2));
        EXPECT_EQ(line.end, Vector3(0, 0, 7));
        EXPECT_EQ(line.color, c.found ? Color::red() : Color::green());
        EXPECT_FLOAT_EQ(line.duration, 2);
    }
}

}  // namespace
