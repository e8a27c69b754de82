// The proving ground's explosive barrel, played by the pilot through the weapon keys and the
// fire button: the first round only hurts the barrel, the second empties its health, and its
// blast hurts the dummy beside it and throws the loose crate away; the barrel does not blow
// twice.
#include "content/levels/proving/southGround/provingBarrel.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingBarrel : public ProvingStationFixture {
  protected:
    ProvingBarrel() : ProvingStationFixture("explosive barrel") {}
};

TEST_F(ProvingBarrel, ShotDeadTheBarrelExplodesOnceHurtingWhatStandsNear) {
    playStation(content::kBarrelEnd);
    expectInOrder({
        "before: the barrel stands at 30 health, the dummy 100, the crate in its place",
        "press G, draw the Pistol",
        "after shot 1: the barrel stands at 10 health, the dummy 100, the crate in its place",
        "after shot 2: the barrel has exploded, the dummy 60, the crate thrown away",
        "a moment later: the barrel has exploded, the dummy 60, the crate thrown away",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
