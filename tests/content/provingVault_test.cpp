// The proving ground's vault, played by the pilot with the walk and the use key: its front wall
// blocks until the switch fades it out, lets the player in for the pouch, and blocks again once
// the switch has faded it back in.
#include <string>

#include "content/levels/proving/lab/provingVault.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/vendors/currencySystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingVault : public ProvingStationFixture {
  protected:
    ProvingVault() : ProvingStationFixture("strongroom") {}
};

TEST_F(ProvingVault, ItsWallBlocksUntilTheSwitchFadesItOutAndAgainOnceFadedIn) {
    playStation(content::kVaultEnd);
    expectInOrder({
        "the vault is shut: the front wall blocks, its alpha 1.0",
        "against the shut vault the player stays outside; the front wall blocks, its alpha 1.0",
        "press E at the Vault Switch",
        "the switch used: the front wall lets through, its alpha 0.0",
        "inside the vault the player has 25 coins",
        "press E at the Vault Switch",
        "the switch used again: the front wall blocks, its alpha 1.0",
        "back on the strip",
    });
    auto* wallet = player->getComponent<playerComponentsManager>()->getCurrencySystem();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->getCurrentMoneyAmount(), 25);
    expectOnStrip(player->transform().position());
}

}  // namespace
