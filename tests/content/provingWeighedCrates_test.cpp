// The proving ground's weighed crates, played by the pilot through his walk and the grab key:
// the player's limited strength leaves the heavy crate, whose grab settings weigh more than it,
// where it stands, so that he pushes it by its handle (the use key), and carries the light one,
// until the grab key sets it down.
#include <string>

#include "content/levels/proving/northGround/provingWeighedCrates.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/grab/grabObjectProperties.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/special/dragObjectSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingWeighedCrates : public ProvingStationFixture {
  protected:
    ProvingWeighedCrates() : ProvingStationFixture("weighed crates") {}
};

TEST_F(ProvingWeighedCrates, TheHeavyCrateIsPushedByItsHandleAndTheLightOneCarried) {
    engine::SceneObject* heavy = engine::SceneObject::find("Heavy Crate");
    ASSERT_NE(heavy, nullptr);
    const engine::Vector3 heavyAt = heavy->transform().position();
    playStation(content::kWeighedCratesEnd);
    expectInOrder({
        "press F at the heavy crate",
        "the heavy crate stays: Heavy Crate is too heavy to grab",
        "press E at the Heavy Crate Handle",
        "the heavy crate is taken by its handle",
        "pushed the heavy crate 2.",
        "press E at the Heavy Crate Handle",
        "the heavy crate is let go",
        "press F at the light crate",
        "the light crate is carried, weighing 10 of his strength 50",
        "press F, set the light crate down",
        "the light crate is set down",
        "back on the strip",
    });
    // The F key left it where it stood; its handle pushed it north, square to the push.
    EXPECT_NEAR(heavy->transform().position().x, heavyAt.x, 0.1f);
    EXPECT_GT(heavy->transform().position().z, heavyAt.z + 2);
    EXPECT_FALSE(heavy->getComponent<dragObjectSystem>()->objectGrabbed);
    EXPECT_EQ(lineOf("melee: grabbed Heavy Crate"), -1);
    EXPECT_GE(lineOf("melee: grabbed Light Crate"), 0);
    expectOnStrip(player->transform().position());
}

// A crate whose weight does not count is lifted however much it weighs.
TEST_F(ProvingWeighedCrates, AHeavyCrateWhoseWeightDoesNotCountIsLifted) {
    engine::SceneObject::find("Heavy Crate")
        ->getComponent<grabObjectProperties>()
        ->objectUsesWeight = false;
    playStation(content::kWeighedCratesEnd);
    expectInOrder({
        "press F at the heavy crate",
        "the heavy crate is lifted",
    });
}

}  // namespace
