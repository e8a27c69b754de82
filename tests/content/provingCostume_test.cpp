// The proving ground's changing booths, played by the pilot's walk: through the first booth the
// player takes the bear's body (the bear shown, his capsule wider and shorter), through the
// second he has his own back with his own capsule.
#include <string>

#include "content/levels/proving/brawlGround/provingCostume.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/capsuleCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/states/customCharacterControllerManager.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCostume : public ProvingStationFixture {
  protected:
    ProvingCostume() : ProvingStationFixture("changing booths") {}
};

TEST_F(ProvingCostume, TheFirstBoothGivesTheBearsBodyAndTheSecondTheOwnBack) {
    auto* capsule = player->getComponent<engine::CapsuleCollider>();
    ASSERT_NE(capsule, nullptr);
    const float radius = capsule->radius(), height = capsule->height();
    auto* motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    const bool rootMotion = motor->useRootMotionActive;
    playStation(content::kCostumeEnd);
    expectInOrder({
        "the player in his own body: capsule radius",
        "the player takes the Bear's body: capsule radius 0.55, height 1.40, the bear shown",
        "the player is back in his own body",
        "back on the strip",
    });
    auto* manager = player->getComponent<customCharacterControllerManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_FALSE(manager->customCharacterControllerActive);
    EXPECT_FLOAT_EQ(capsule->radius(), radius);
    EXPECT_FLOAT_EQ(capsule->height(), height);
    // The bear walked by set speeds; his own body walks as before.
    EXPECT_EQ(motor->useRootMotionActive, rootMotion);
    EXPECT_EQ(motor->characterRadius, 0);
    EXPECT_NE(lineWith("the player is back in his own body").find("the bear hidden"),
              std::string::npos);
    expectOnStrip(player->transform().position());
}

}  // namespace
