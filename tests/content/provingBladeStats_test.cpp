// The proving ground's blade stats, played by the pilot with the use key: the bench's upgrade
// panel shows no stats while the player holds no rune blade; drawn from its rack, the blade
// registers its stats with the player's registry, and the bench's panel then shows its damage
// and speed, as the blade's stats say.
#include <string>

#include "content/levels/proving/workshopGround/provingBladeStats.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/stats/objectsStatsSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingBladeStats : public ProvingStationFixture {
  protected:
    ProvingBladeStats() : ProvingStationFixture("blade stats") {}
};

TEST_F(ProvingBladeStats, TheBenchShowsTheStatsOfTheBladeOnceItsDrawingRegistersThem) {
    playStation(content::kBladeStatsEnd);
    expectInOrder({
        "before the blade: the bench's panel shows no stats; the registry holds 0 object's stats",
        "the rune blade is in hand; the registry holds 1 object's stats",
        "with the blade: the bench's panel shows Damage 12, Speed 1.5; the registry holds 1 "
        "object's stats",
        "press V, sheathe the blade",
        "drawn again; the registry holds 1 object's stats",
        "back on the strip",
    });
    auto* registry = player->getComponent<playerComponentsManager>();
    ASSERT_NE(registry, nullptr);
    objectsStatsSystem* stats = registry->getObjectsStatsSystem();
    ASSERT_NE(stats, nullptr);
    // Drawn twice, registered once: the blade is not listed twice.
    EXPECT_EQ(stats->objectStatsSystemList.size(), 1u);
    EXPECT_TRUE(stats->objectCanBeUpgraded("Rune Blade"));
    EXPECT_FALSE(stats->objectCanBeUpgraded("Rune Blade "));
    expectOnStrip(player->transform().position());
}

}  // namespace
