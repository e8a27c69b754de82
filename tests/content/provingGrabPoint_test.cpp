// The proving ground's grab point, played by the pilot through his walk, the stick and the jump
// key: a jump into the grab point's reach hangs him from the point, the ledge climber holding
// him there, until the jump key with the stick held back lets him drop; without its trigger the
// same jump takes no hold.
#include <string>

#include "content/levels/proving/provingGrabPoint.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/locomotion/ledges/autoGrabLedgeTriggerSystem.h"
#include "src/locomotion/ledges/climbLedgeSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingGrabPoint : public ProvingStationFixture {
  protected:
    ProvingGrabPoint() : ProvingStationFixture("grab point") {}
};

TEST_F(ProvingGrabPoint, AJumpIntoTheGrabPointsReachHangsThePlayerFromIt) {
    while (lineOf("grab point: hangs from the grab point") < 0 &&
           content::levelTime() < content::kGrabPointEnd)
        step(1);
    // Held at the point: the ledge climber's hold point is the grab point's.
    auto* ledges = player->getComponent<climbLedgeSystem>();
    ASSERT_TRUE(ledges->grabbingSurface);
    EXPECT_LT(
        engine::Vector3::distance(ledges->holdLedgeZone->position(),
                                  engine::SceneObject::find("Grab Point")->transform().position()),
        0.01f);

    playStation(content::kGrabPointEnd);
    expectInOrder({
        "press Space under the grab point",
        "hangs from the grab point, ",
        "press Space on the grab point, the stick held back",
        "let go of the grab point, back on the ground",
        "back on the strip",
    });
    EXPECT_FALSE(ledges->grabbingSurface);
    expectOnStrip(player->transform().position());
}

TEST_F(ProvingGrabPoint, WithoutItsTriggerTheJumpTakesNoHold) {
    engine::SceneObject::find("Grab Point Reach")
        ->getComponent<autoGrabLedgeTriggerSystem>()
        ->ledgeZoneActive = false;
    playStation(content::kGrabPointEnd);
    expectInOrder({
        "press Space under the grab point",
        "the jump took no hold",
        "back on the strip",
    });
    EXPECT_FALSE(player->getComponent<climbLedgeSystem>()->grabbingSurface);
    expectOnStrip(player->transform().position());
}

}  // namespace
