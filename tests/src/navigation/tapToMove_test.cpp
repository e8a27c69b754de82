// Tap-to-move on a baked level: taps on the ground set the target, the player walks the path
// through its controller and stops at the stopping distance; switching, pausing and freezing.
#include "engine/core/time.h"
#include "tests/src/navigation/navScene.h"

using namespace nav_scene;

namespace {

class TapToMove : public NavScene {
  protected:
    void SetUp() override {
        addFloor();
        bake();
    }
};

TEST_F(TapToMove, AClickOnTheGroundWalksThePlayerThereAndStopsWithinTheStoppingDistance) {
    addPlayer({-6, 0, -6});
    nav->minDistanceToSurface = 0.5f;
    const Vector3 goal(5, 0, 4);
    clickAt(goal);
    ASSERT_NE(nav->targetToReach.get(), nullptr);
    EXPECT_TRUE(nav->targetSelected);
    EXPECT_TRUE(nav->targetIsSurface);
    EXPECT_LT(across(nav->targetToReach->position(), goal), 0.05f);

    ASSERT_TRUE(runUntil([&] { return nav->targetToReach.get() == nullptr; }, 20));
    EXPECT_LT(across(position(), goal), 0.5f + 0.1f);
    EXPECT_FALSE(nav->followingTarget);
    // Arrived: the controller is handed a stop and the player stays.
    const Vector3 arrived = position();
    step(60);
    EXPECT_LT(across(position(), arrived), 0.3f);
    EXPECT_EQ(nav->getCurrentMovementDirection(), Vector3::zero());
}

}  // namespace
