// The proving ground's machines, played by the pilot through the use key: the token machine's
// pouches reach the player's wallet and its limit holds, and the recharger's button is
// offered only while the player misses health and fills it back to full.
#include <string>

#include "content/levels/proving/strip/provingMachines.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/items/vendors/currencySystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTokenMachine : public ProvingStationFixture {
  protected:
    ProvingTokenMachine() : ProvingStationFixture("token machine") {}
};

TEST_F(ProvingTokenMachine, ItsTwoPouchesReachTheWalletAndTheThirdUseGivesNothing) {
    playStation(content::kTokenMachineEnd);
    // The third press has no drop line after it. What shows the limit holding is the tray's count,
    // still 2 after three uses, and those two pouches then take the wallet from 0 to 20 coins.
    expectInOrder({
        "the player has 0 coins",
        "press E at the Token Machine",
        "the machine drops a coin pouch on its tray",
        "press E at the Token Machine",
        "the machine drops a coin pouch on its tray",
        "press E at the Token Machine",
        "2 coin pouches on the tray after three uses",
        "the pouches are taken: the player has 20 coins, 0 left on the tray",
        "back on the strip",
    });
    // The wallet is read directly as well, so the 20 coins do not rest on the journal's wording
    // alone.
    auto* wallet = player->getComponent<playerComponentsManager>()->getCurrencySystem();
    ASSERT_NE(wallet, nullptr);
    EXPECT_EQ(wallet->getCurrentMoneyAmount(), 20);
    expectOnStrip(player->transform().position());
}

class ProvingRecharger : public ProvingStationFixture {
  protected:
    ProvingRecharger() : ProvingStationFixture("recharger") {}
};

TEST_F(ProvingRecharger, ItsButtonIsOfferedOnlyWhileThePlayerIsHurtAndHealsHimToFull) {
    playStation(content::kRechargerEnd);
    // The entries that end in "at" stop short of the health figure, so the plate's damage can be
    // retuned without touching this list.
    expectInOrder({
        "the button is not offered",
        "the shock plate leaves him at",
        "press E at the Recharger Button",
        "the recharger starts healing at",
        "the recharger stops at",
        "after the recharge:",
        "back on the strip",
    });
    const std::string hurt = lineWith("the shock plate leaves him at");
    // Unhurt, he would read "at 100 of". Any text without that phrase passes, even an empty one,
    // so the list above has to establish that the line was written.
    EXPECT_EQ(hurt.find("at 100 of"), std::string::npos) << hurt;
    auto* life = player->getComponent<health>();
    ASSERT_NE(life, nullptr);
    // Full is the component's own maximum, whereas the phrase above spells out 100: a different
    // maximum means changing that phrase too.
    EXPECT_FLOAT_EQ(life->getCurrentHealthAmount(), life->getMaxHealthAmount());
    expectOnStrip(player->transform().position());
}

}  // namespace
