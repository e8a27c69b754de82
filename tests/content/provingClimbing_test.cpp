// The proving ground's climbing, played by the pilot through his walk, the stick and the jump
// key: a jump into the grab point's reach hangs him from the point, the ledge climber holding
// him there, until the jump key with the stick held back lets him drop; walked up to the
// climbing block, its zone takes hold of the face, the stick climbs it and the jump key takes
// him off, and out of the zone the climb check is off. Without their triggers neither holds.
#include <string>

#include "content/levels/proving/northGround/provingClimbing.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/locomotion/freeClimb/freeClimbSystem.h"
#include "src/locomotion/freeClimb/freeClimbZoneSystem.h"
#include "src/locomotion/ledges/autoGrabLedgeTriggerSystem.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingClimbing : public ProvingStationFixture {
  protected:
    ProvingClimbing() : ProvingStationFixture("climbing") {}
};

TEST_F(ProvingClimbing, TheGrabPointHoldsTheJumpAndTheZoneClimbsTheBlock) {
    while (lineOf("climbing: hangs from the grab point") < 0 &&
           content::levelTime() < content::kClimbingEnd)
        step(1);
    // Held at the point: the ledge climber's hold point is the grab point's.
    auto* ledges = player->getComponent<climbLedgeSystem>();
    ASSERT_TRUE(ledges->grabbingSurface);
    EXPECT_LT(
        engine::Vector3::distance(ledges->holdLedgeZone->position(),
                                  engine::SceneObject::find("Grab Point")->transform().position()),
        0.01f);

    playStation(content::kClimbingEnd);
    expectInOrder({
        "press Space under the grab point",
        "hangs from the grab point, ",
        "press Space on the grab point, the stick held back",
        "let go of the grab point, back on the ground",
        "the zone takes hold of the block's face",
        "climbed the block's face to 2.",
        "press Space on the block's face",
        "off the block's face, on the ground",
        "out of the climb zone: the climb check is off",
        "back on the strip",
    });
    EXPECT_FALSE(ledges->grabbingSurface);
    expectOnStrip(player->transform().position());
}

TEST_F(ProvingClimbing, WithoutTheirTriggersNeitherTheGrabPointNorTheBlockTakesHold) {
    engine::SceneObject::find("Grab Point Reach")
        ->getComponent<autoGrabLedgeTriggerSystem>()
        ->ledgeZoneActive = false;
    engine::SceneObject::find("Climb Zone")->getComponent<freeClimbZoneSystem>()->climbZoneActive =
        false;
    playStation(content::kClimbingEnd);
    expectInOrder({
        "press Space under the grab point",
        "the jump took no hold",
        "the zone took no hold",
        "back on the strip",
    });
    EXPECT_FALSE(player->getComponent<climbLedgeSystem>()->grabbingSurface);
    EXPECT_FALSE(player->getComponent<freeClimbSystem>()->climbActive);
    expectOnStrip(player->transform().position());
}

}  // namespace
