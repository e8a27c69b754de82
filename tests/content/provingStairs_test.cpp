// The proving ground's stairs, walked by the pilot through the stick: steps higher than the
// player's own step limit are climbed because each step hands the motor its own limits as his
// ground test meets it; steps that keep their limits to themselves stop him at the foot.
#include <string>

#include "content/levels/proving/tower/provingStairs.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/character/controller/stairAdherenceSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingStairs : public ProvingStationFixture {
  protected:
    ProvingStairs() : ProvingStationFixture("stairs") {}
};

TEST_F(ProvingStairs, StepsHigherThanThePlayersOwnLimitAreClimbedOnTheirOwnLimits) {
    playStation(content::kStairsEnd);
    expectInOrder({
        "at the foot of the stairs, 5 steps of 0.30 m each",
        "on the landing at 1.48 m, the steps' own limits in force",
        "down at the foot at 0.00 m",
        "back on the strip",
    });
    auto* motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    // The steps' limit, not his own (0.25 m), is the one the motor was given.
    EXPECT_FLOAT_EQ(motor->currentStairAdherenceSystemMaxValue, 0.4f);
    expectOnStrip(player->transform().position());
}

TEST_F(ProvingStairs, StepsThatKeepTheirLimitsToThemselvesStopThePlayerAtTheFoot) {
    for (int i = 1; i <= 5; ++i) {
        engine::SceneObject* step = engine::SceneObject::find("Stair Step " + std::to_string(i));
        ASSERT_NE(step, nullptr);
        step->getComponent<stairAdherenceSystem>()->modifyStairsValuesOnPlayer = false;
    }
    playStation(content::kStairsEnd);
    expectInOrder({
        "at the foot of the stairs",
        "stopped below the landing, no higher than 0.00 m",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
