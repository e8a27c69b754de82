// The proving ground's ropes, played by the pilot through the stick, the view and the jump key:
// the ropes fit themselves to the ground below their anchors, and a jump off the first, made
// inside the second rope's reach, aims across at the second though it hangs off the line
// behind the climber; without that reach the same jump falls short.
#include <string>

#include "content/levels/proving/tower/provingRope.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/locomotion/ropesAndLadders/climbRopeSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerMatchSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingRope : public ProvingStationFixture {
  protected:
    ProvingRope() : ProvingStationFixture("ropes") {}
};

TEST_F(ProvingRope, AJumpOffTheFirstRopeInsideTheSecondsReachCatchesTheSecond) {
    playStation(content::kRopeStationEnd);
    expectInOrder({
        "the ropes have fitted themselves to the ground: the first climbs from 0.5 m to 2.9 m, "
        "the second from 0.5 m to 2.9 m",
        "on the first rope",
        "climbed the first rope to 2.5 m; the jump aims at 1 other rope",
        "press Space on the rope",
        "caught the second rope at ",
        "off the second rope's foot at ",
        "back on the strip",
    });
    auto* mode = player->getComponent<climbRopeSystem>();
    ASSERT_NE(mode, nullptr);
    EXPECT_FALSE(mode->movementSystemActive);
    // Walked out of the reach, the climber no longer has a rope to aim at.
    EXPECT_TRUE(mode->climbRopeTriggerMatchSystemList.empty());
    expectOnStrip(player->transform().position());
}

TEST_F(ProvingRope, WithoutTheSecondRopesReachTheJumpGoesStraightBackAndFallsShort) {
    engine::SceneObject* reach = engine::SceneObject::find("Second Rope Reach");
    ASSERT_NE(reach, nullptr);
    reach->getComponent<climbRopeTriggerMatchSystem>()->movementZoneActive = false;
    playStation(content::kRopeStationEnd);
    expectInOrder({
        "on the first rope",
        "climbed the first rope to 2.5 m; the jump aims at 0 other rope",
        "press Space on the rope",
        "fell short of the second rope",
        "back on the strip",
    });
    EXPECT_LT(lineOf("caught the second rope", "ropes"), 0);
    expectOnStrip(player->transform().position());
}

}  // namespace
