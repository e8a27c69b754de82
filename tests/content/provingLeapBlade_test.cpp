// The proving ground's leap blade, played by the pilot with the throw key and the leap key:
// with the blade in hand Mouse 5 does nothing; thrown, the blade sticks in the post, and Mouse 5
// then flies the player to it, where the blade comes back into his hand.
#include <string>

#include "content/levels/proving/deepSouthGround/provingLeapBlade.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingLeapBlade : public ProvingStationFixture {
  protected:
    ProvingLeapBlade() : ProvingStationFixture("leap blade") {}
};

TEST_F(ProvingLeapBlade, TheLeapKeyFliesThePlayerToTheBladeStuckInThePost) {
    playStation(content::kLeapBladeEnd);
    expectInOrder({
        "the blade in hand",
        "press Mouse 5 with the blade in hand",
        "after Mouse 5: the player at x 30, z -150, 0.0 m up, 12.1 m from the post, the blade "
        "in hand",
        "press F1, throw the blade",
        "the blade stuck in Leap Post, the player at x 30, z -150, 0.0 m up",
        "press Mouse 5, fly to the blade",
        "the player flies to the blade",
        "the flight ends: the player at x 30, z -161",
        // He lands on the ground before the post, and the blade is back in his hand.
        "after the leap: the player at x 30, z -161, 0.0 m up, 1.4 m from the post, the blade in "
        "hand",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

// Played after the other stations whose keys it shares (Mouse 5 with the torch rifle and the
// drill sabre, F1 with the homing sword) and after the teleport ability's station, whose flight
// it then takes: each station still does what it does alone.
class ProvingLeapBladeAfterTheOthers : public ProvingStationFixture {
  protected:
    ProvingLeapBladeAfterTheOthers()
        : ProvingStationFixture("leap blade",
                                {"teleport", "homing blade", "torch rifle", "blade drills"}) {}
};

TEST_F(ProvingLeapBladeAfterTheOthers, EachStationSharingItsKeysStillDoesWhatItDoes) {
    playStation(content::kLeapBladeEnd);
    for (const char* station : {"teleport", "homing blade", "torch rifle", "blade drills"}) {
        SCOPED_TRACE(station);
        EXPECT_GE(lineOf(std::string(station) + ": back on the strip"), 0);
    }
    EXPECT_GE(lineOf("homing blade: the sword in hand"), 0);
    EXPECT_GE(lineOf("torch rifle: held: the light on, its intensity 8"), 0);
    EXPECT_GE(lineOf("blade drills: after the sweep: the HUD shows the Sweep icon, the dummy's "
                     "health 50"),
              0);
    expectInOrder({
        "after Mouse 5: the player at x 30, z -150",
        "the player flies to the blade",
        "after the leap: the player at x 30, z -161, 0.0 m up, 1.4 m from the post, the blade in "
        "hand",
        "back on the strip",
    });
}

}  // namespace
