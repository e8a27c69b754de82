// The proving ground's pad run, walked by the pilot: a pad stepped on out of turn counts
// nothing, the three pads in order complete the pads' sub-task but not the mission, and the flag
// completes it; the HUD follows the counter and the mission while the player runs it.
#include <string>

#include "content/levels/proving/bankGround/provingPadRun.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/core/events/taskCounterSystem.h"
#include "src/mobile/scene/ObjectiveSubTaskGroup.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingPadRun : public ProvingStationFixture {
  protected:
    ProvingPadRun() : ProvingStationFixture("pad run") {}
};

TEST_F(ProvingPadRun, PadsCountOnlyInTurnAndTheMissionWaitsForBothSubTasks) {
    playStation(content::kPadRunEnd);
    expectInOrder({
        "at the pads: the HUD reads pads 0/3, mission open",
        "on the green pad out of turn: the HUD reads pads 0/3, mission open",
        "the pads' count is 1; the HUD reads pads 1/3, mission open",
        "the pads' count is 2; the HUD reads pads 2/3, mission open",
        "the pads' count is 3; the HUD reads pads 3/3, mission open",
        "the mission is done: the HUD reads pads 3/3, mission complete",
        "at the flag: the HUD reads pads 3/3, mission complete",
        "back on the strip",
    });
    engine::SceneObject* run = engine::SceneObject::find("Pad Run");
    ASSERT_NE(run, nullptr);
    auto* mission = run->getComponent<ObjectiveSubTaskGroup>();
    auto* pads = run->getComponent<taskCounterSystem>();
    ASSERT_NE(mission, nullptr);
    ASSERT_NE(pads, nullptr);
    EXPECT_TRUE(mission->finished);
    EXPECT_EQ(mission->completedCount, 2);
    EXPECT_TRUE(pads->taskComplete);
    EXPECT_EQ(engine::SceneObject::find("Pad Run HUD"), nullptr)
        << "the mission's readings leave the HUD once the run is over";
    expectOnStrip(player->transform().position());
}

}  // namespace
