// The proving ground's gravity ramp, walked by the pilot through the stick: over the way up
// the player's up follows the ramp's, and the platform's volume hands him back the upright,
// which he keeps down the far side (leaving a volume keeps the last up it gave).
#include <string>

#include "content/levels/proving/tower/provingGravityRamp.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/gravity/gravitySystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingGravityRamp : public ProvingStationFixture {
  protected:
    ProvingGravityRamp() : ProvingStationFixture("gravity ramp") {}
};

TEST_F(ProvingGravityRamp, OverTheRampThePlayersUpFollowsItsAndThePlatformHandsBackTheUpright) {
    playStation(content::kGravityRampEnd);
    expectInOrder({
        "at the foot of the ramp, the player's up leans 0 degrees",
        "up the ramp, the player's up leaned up to 20 degrees; on the platform at 1.7 m, the "
        "player's up leans 0 degrees",
        "down on the ground beyond, the player's up leans 0 degrees",
        "back on the strip",
    });
    auto* gravity = player->getComponent<gravitySystem>();
    ASSERT_NE(gravity, nullptr);
    EXPECT_FALSE(gravity->updateCurrentNormalByExternalTransformActive);
    EXPECT_LT(engine::Vector3::angle(gravity->getCurrentNormal(), engine::Vector3::up()), 0.5f);
    expectOnStrip(player->transform().position());
}

TEST_F(ProvingGravityRamp, WithoutThePlatformsVolumeTheRampsUpStaysWithThePlayer) {
    engine::SceneObject* platform = engine::SceneObject::find("Gravity Ramp Platform Volume");
    ASSERT_NE(platform, nullptr);
    platform->setActive(false);
    playStation(content::kGravityRampEnd);
    expectInOrder({
        "up the ramp, the player's up leaned up to 20 degrees",
        "down on the ground beyond, the player's up leans 20 degrees",
    });
}

}  // namespace
