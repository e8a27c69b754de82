// The proving ground's stasis, played by the pilot through the power keys: its shot stops every
// computer-run character on the scene (the watching bandit among them) and gives the player his
// haste and its trail; the player walks past the bandit unseen, and the next shot sets the
// characters moving again and clears the trail.
#include <string>

#include "content/levels/proving/powerGround/provingStasis.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/body/simpleBulletTimeOnCharacterEffect.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingStasis : public ProvingStationFixture {
  protected:
    ProvingStasis() : ProvingStationFixture("stasis") {}
};

TEST_F(ProvingStasis, ItsShotStopsTheBanditWhileThePlayerWalksPastHimAndTheNextEndsIt) {
    playStation(content::kStasisEnd);
    expectInOrder({
        "a bandit steps out on watch at x -44, z 24",
        "press N, next power",
        "press B: stasis",
        "the world stands still: 1 characters stopped, the player at 1.6 times his speed",
        "press U, stop aiming",
        "behind the bandit: the bandit stands stopped and targets",
        "press B: the stasis ends",
        "the world moves again: 0 characters stopped, the player at 1.0 times his speed, his "
        "trail gone",
        "after the stasis: the bandit moves and targets nobody",
        "back on the strip",
    });
    // Walked past within his sight, the player left a trail and took no shot.
    const std::string behind = lineWith("behind the bandit:");
    EXPECT_GT(std::stoi(behind.substr(behind.find("a trail of ") + 11)), 0) << behind;
    auto* registry = player->getComponent<playerComponentsManager>();
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->getHealth(), nullptr);
    EXPECT_EQ(registry->getHealth()->healthAmount, registry->getHealth()->maxHealthAmount);
    expectOnStrip(player->transform().position());
}

}  // namespace
