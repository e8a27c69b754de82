// The proving ground's creature carry, played by the pilot with a walk and the grab key: in the
// pony's body, which has no carry points, F takes nothing up; through the hound's booth the
// player takes the hound's body and its carry points; F takes the bone up
// onto the hound's mouth, posed as the mouth's reference for a bone; let go, and through the
// second booth he is back in his own body, the carry points gone with the hound's.
#include <string>

#include "content/levels/proving/workshopGround/provingCreatureCarry.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/grab/grabObjects.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCreatureCarry : public ProvingStationFixture {
  protected:
    ProvingCreatureCarry() : ProvingStationFixture("creature carry") {}
};

TEST_F(ProvingCreatureCarry, TheHoundCarriesTheBoneInItsMouthAndItsCarryPointsGoWithItsBody) {
    playStation(content::kCreatureCarryEnd);
    expectInOrder({
        "the player takes the Pony's body; no carry points",
        "the pony by the bone: it may not grab",
        "press F by the bone, as the pony",
        "the pony does not carry the bone",
        "the player takes the Hound's body; its carry points are his",
        "by the bone: it is in reach",
        "press F by the bone",
        "the bone is carried on Hound Mouth at (0.00, -0.05, 0.05)",
        "the hound carries the bone",
        "press F again, let the bone go",
        "the bone is let go",
        "the player is back in his own body; the carry points go",
        "back on the strip",
    });
    auto* grab = player->getComponent<grabObjects>();
    ASSERT_NE(grab, nullptr);
    EXPECT_FALSE(grab->currentGrabObjectGenericModeMountPointSystemAssigned);
    EXPECT_FALSE(grab->isCarryingPhysicalObject());
    auto* motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_FALSE(motor->isUsingGenericModelActive());
    engine::SceneObject* bone = engine::SceneObject::find("Bone");
    ASSERT_NE(bone, nullptr);
    EXPECT_EQ(bone->transform().parent(), nullptr);
    expectOnStrip(player->transform().position());
}

}  // namespace
