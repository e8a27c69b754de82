// The proving ground's grenade return, played by the pilot with the grenade key: the player's
// live grenade lands by the Grenadier, is handed to his "Throw Grenade" ability, and he turns to
// the player and throws it back; it lands at the player's feet and its blast, on the fuse lit by
// the player's throw, hurts the player and not the Grenadier. The key is shared with the
// sphere's climb switch: pressed while the player rolls, it takes no grenade in hand.
#include "content/levels/proving/grenadeGround/provingGrenadeReturn.h"
#include "content/levels/proving/northGround/provingSphere.h"
#include "engine/core/transform.h"
#include "src/powers/grenades/throwGrenadeSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingGrenadeReturn : public ProvingStationFixture {
  protected:
    ProvingGrenadeReturn() : ProvingStationFixture("grenade return") {}
};

TEST_F(ProvingGrenadeReturn, TheGrenadierThrowsThePlayersLiveGrenadeBackAndItsBlastHurtsThePlayer) {
    playStation(content::kGrenadeReturnEnd);
    expectInOrder({
        "the Grenadier waits at the ground's south end, health 60; the player comes with one "
        "grenade, health 100",
        "hold keypad 9: the grenade in hand, aimed a step in front of the Grenadier",
        "the grenade is in the player's hand",
        "let go of keypad 9: throw it",
        "the grenade flies, its fuse burning, on an arc to (-9.0, -131.2)",
        "the Grenadier turns to the player to use his Throw Grenade ability",
        "the grenade is handed to the Grenadier's Throw Grenade ability: 1 to throw",
        "the Grenadier throws the grenade back at the player",
        "the grenade lands at (-9.0, -119.1), 0.4 m from the player",
        // The action's end presses the ability once more: with nothing left it throws nothing.
        "the Grenadier's action is over: his ability pressed 2 times, 0 grenade left to throw",
        "the grenade goes off at (-9.0, -119.2): the player 0.5 m from it, the Grenadier",
        "the player is hurt, health 70",
        "back on the strip",
    });
    // It landed by the Grenadier first, within the reach that hands it over.
    const std::string first = lineWith("grenade return: the grenade lands at");
    EXPECT_NE(first.find("m from the Grenadier"), std::string::npos) << first;
    // The blast 10 m from him left him whole, and nothing else hurt either of them.
    EXPECT_LT(lineOf("the Grenadier is hurt", "grenade return"), 0);
    EXPECT_EQ(lineOf("the player is hurt", "grenade return"),
              lineOf("the player is hurt, health 70", "grenade return"));
    expectOnStrip(player->transform().position());
}

// Played with the sphere's station: its climb switch on Keypad 9, pressed while the player rolls,
// reaches the ball only, and the throw is not started.
class ProvingGrenadeKeyShare : public ProvingStationFixture {
  protected:
    ProvingGrenadeKeyShare() : ProvingStationFixture("grenade return", {"sphere mode"}) {}
};

TEST_F(ProvingGrenadeKeyShare, TheSpheresClimbSwitchStartsNoThrow) {
    auto* key = player->getComponent<throwGrenadeSystem>();
    ASSERT_NE(key, nullptr);
    bool started = false;
    key->eventOnStartThrowGrenade.addListener([&started] { started = true; });
    playStation(content::kSphereModeEnd);
    ASSERT_GE(lineOf("Keypad 9", "sphere mode"), 0) << "the sphere's station pressed its switch";
    EXPECT_FALSE(started);
    EXPECT_FALSE(key->canConfirmThrowGrenade);
}

}  // namespace
