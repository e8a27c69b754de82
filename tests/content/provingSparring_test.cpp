// The proving ground's sparring ring, played by the pilot through the keypad keys and the use
// key: the ring puts the fists up and the partner's reach lists him as a target; the throw asked
// from the ring's edge is refused by the mat's zone (the thrower is too far from his mark), the
// jab steps the player in front of the partner facing him and the partner's hit reaction makes
// him flinch, the throw asked again is played by both at the mat, and the jab key in a jump
// throws a hammer fist that drives the player straight down to the mat; leaving the ring puts the
// fists down and empties the list, and the bell's bow reaches the characters near the ring only.
#include <string>

#include "content/levels/proving/brawlGround/provingSparring.h"

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/actions/sharedActionSystem.h"
#include "src/actions/sharedActionZone.h"
#include "src/combat/melee/closeCombat/closeCombatSystem.h"
#include "src/combat/melee/closeCombat/matchPlayerToTargetSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingSparring : public ProvingStationFixture {
  protected:
    ProvingSparring() : ProvingStationFixture("sparring ring") {}
};

TEST_F(ProvingSparring, TheJabStepsThePlayerToHisMarkAndOnlyThenTheMatPlaysTheThrow) {
    playStation(content::kSparringEnd);
    expectInOrder({
        "the partner stands on the mat, the player's list of targets is empty",
        "the partner is on the player's list of targets",
        "the fists are up",
        "at the ring's edge: 3.5 m from the partner",
        "press Keypad 4, throw",
        "the throw is refused",
        "press Keypad 5, jab",
        "the player steps in toward his target",
        "the partner flinches at the jab",
        "after the jab: 0.6 m from the partner, turned 0 degrees from him",
        "press Keypad 4, throw",
        "the throw starts on the mat",
        "the partner goes down on the mat",
        // The jab landed: the fists reach him from where it stepped the player in.
        "the throw is over, the partner's health 96",
        "press Space, jump",
        "press Keypad 5 in the air, hammer fist",
        "the hammer fist drives the player down",
        "the hammer fist lands on the mat",
        "the fists are down",
        "the player's list of targets is empty",
        "press E at the Sparring Bell",
        // The bell's call reaches the characters near the ring, not the second partner.
        "after the bell: the player, the partner bow",
        "back on the strip",
    });
    // Driven down, the player is on the mat again well before the jump would bring him there
    // (0.8 s after the same moment of it).
    const std::string landed = lineWith("on the mat again");
    const size_t at = landed.find("again ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_LT(std::stof(landed.substr(at + 6)), 0.5f) << landed;
    // One refusal (from the ring's edge), one throw.
    int refusals = 0;
    for (const std::string& line : lines)
        if (line.find("the throw is refused") != std::string::npos) ++refusals;
    EXPECT_EQ(refusals, 1);
    engine::SceneObject* partner = engine::SceneObject::find("Sparring Partner");
    ASSERT_NE(partner, nullptr);
    auto* shared = partner->getComponent<sharedActionSystem>();
    ASSERT_NE(shared, nullptr);
    // The throw was the mat's: its zone was chosen and its roles put the player first.
    EXPECT_TRUE(shared->usingSharedActionZoneResult);
    ASSERT_NE(shared->currentZone.get(), nullptr);
    EXPECT_EQ(shared->currentZone->sceneObject().name(), "Sparring Mat");
    EXPECT_EQ(shared->firstCharacter.get(), player);
    EXPECT_EQ(shared->secondCharacter.get(), partner);
    EXPECT_FALSE(shared->sharedActionActive);
    auto* match = player->getComponent<matchPlayerToTargetSystem>();
    ASSERT_NE(match, nullptr);
    EXPECT_TRUE(match->charactersAround.empty());
    auto* fists = player->getComponent<closeCombatSystem>();
    ASSERT_NE(fists, nullptr);
    EXPECT_FALSE(fists->currentPlayerMode);
    expectOnStrip(player->transform().position());
}

}  // namespace
