// The proving ground's arrival strip heals: the player, hurt by the laser fence's beam, walks
// back to the strip and stands there whole again before the next station.
#include "content/levels/proving/provingLaserFence.h"
#include "content/scenes/levelClock.h"
#include "src/combat/health/health.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingStrip : public ProvingStationFixture {
  protected:
    ProvingStrip() : ProvingStationFixture("laser fence") {}
};

TEST_F(ProvingStrip, APlayerHurtByAStationIsHealedBackOnTheStrip) {
    playStation(content::kLaserFenceEnd);
    health* life = player->getComponent<health>();
    ASSERT_NE(life, nullptr);
    const float end = content::levelTime() + 10;
    while (lineOf("strip: the healing plate heals the player") < 0 && content::levelTime() < end)
        step(1);
    const std::string healed = lineWith("strip: the healing plate heals the player, health ");
    EXPECT_NE(healed.find(" to 100"), std::string::npos) << healed;
    EXPECT_LT(lineOf("laser fence: through the beam: health "), lineOf("strip: the healing plate"));
    EXPECT_FLOAT_EQ(life->getCurrentHealthAmount(), life->getMaxHealthAmount());
}

}  // namespace
