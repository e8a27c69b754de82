// The proving ground's shielded dummy, played by the pilot through the weapon keys and the fire
// button: the pistol's rounds wear the shield down first, the round that breaks it passes the
// rest on to the health, and the shield fills again after a while without hits.
#include "content/levels/proving/strip/provingShield.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingShield : public ProvingStationFixture {
  protected:
    ProvingShield() : ProvingStationFixture("shield") {}
};

TEST_F(ProvingShield, TheShieldTakesTheRoundsFirstBreaksThenComesBack) {
    playStation(content::kShieldEnd);
    expectInOrder({
        "the dummy stands with shield 50, health 100, the shell shows",
        "press G, draw the Pistol",
        "after shot 1: shield 30, health 100, the shell shows",
        "after shot 2: shield 10, health 100, the shell shows",
        "after shot 3: shield 0, health 90, the shell is gone",
        "after shot 4: shield 0, health 70, the shell is gone",
        "some seconds after the last shot: shield 50, health 70, the shell shows",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
