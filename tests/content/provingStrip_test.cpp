// The proving ground's arrival strip heals: the player, hurt by the laser fence's beam, walks
// back to the strip and stands there whole again before the next station; a player who stays on
// it while hunger hurts him is healed again and again.
#include "content/levels/proving/southGround/provingLaserFence.h"
#include "content/scenes/levelClock.h"
#include "src/combat/health/health.h"
#include "src/mobile/survival/SurvivalStats.h"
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

// The plate forgets whoever it has made whole; a player standing on, sick with radiation that
// hurts him every few seconds, is healed back each time, where he once died on the strip. The
// strip's canteen feeds and waters a player whose hunger hurts him.
TEST_F(ProvingStrip, APlayerWhoStaysOnTheStripIsHealedAgainAndFedWhenHungerHurts) {
    playStation(content::kLaserFenceEnd);
    step(10);
    health* life = player->getComponent<health>();
    auto* stats = player->getComponent<Varnhold::SurvivalStats>();
    ASSERT_NE(life, nullptr);
    ASSERT_NE(stats, nullptr);
    ASSERT_FLOAT_EQ(life->getCurrentHealthAmount(), life->getMaxHealthAmount());
    stats->Голод.ТекущееЗначение = 10;
    stats->Радиация.ТекущееЗначение = 95;
    float lowest = life->getCurrentHealthAmount();
    const float end = content::levelTime() + 120;
    while (content::levelTime() < end) {
        step(1);
        lowest = std::min(lowest, life->getCurrentHealthAmount());
    }
    EXPECT_GE(lineOf("strip: the canteen feeds and waters the player, hunger 10"), 0);
    EXPECT_GT(stats->Голод.ТекущееЗначение, 90.0f);
    EXPECT_LT(lowest, life->getMaxHealthAmount()) << "the radiation never hurt him";
    EXPECT_FALSE(life->isDead());
    EXPECT_GT(life->getCurrentHealthAmount(), life->getMaxHealthAmount() * 0.5f);
}

}  // namespace
