// The proving ground's range fighter, played by the pilot's walks: spotted at range the fighter
// changes from his pistol to his rifle and runs, stops running as the player comes within 10 m,
// changes to his pistol as he comes within 6 m, and takes his rifle again as the player walks
// back out. After the flying turret's station south of his post, which takes the player
// within his sight, he still waits at his post for his own window.
#include <string>

#include "content/levels/proving/eastYard/provingRangeFighter.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingRangeFighter : public ProvingStationFixture {
  protected:
    ProvingRangeFighter() : ProvingStationFixture("range fighter") {}
};

TEST_F(ProvingRangeFighter, TheFightersWeaponFollowsTheDistanceToThePlayer) {
    playStation(content::kRangeFighterEnd);
    expectInOrder({
        "the fighter stands with his Pistol",
        "the fighter targets the player",
        "the fighter changes to his Rifle at",
        "the fighter runs,",
        "with the player far, the fighter holds his Rifle",
        "the fighter stops running,",
        "the fighter changes to his Pistol at",
        "with the player close, the fighter holds his Pistol",
        // Walking while he aims, he keeps up with the player walking back out: no run again.
        "the fighter changes to his Rifle at",
        "with the player far again, the fighter holds his Rifle",
        "back on the strip",
    });
}

// The flying turret's station before his brings the player within 20 m of his post.
class ProvingRangeFighterAfterTheFlyingTurret : public ProvingStationFixture {
  protected:
    ProvingRangeFighterAfterTheFlyingTurret()
        : ProvingStationFixture("range fighter", {"flying turret"}) {}
};

TEST_F(ProvingRangeFighterAfterTheFlyingTurret, TheFighterWaitsAtHisPostForHisWindow) {
    playStation(content::kRangeFighterEnd);
    expectInOrder({
        "the fighter stands with his Pistol",
        "the fighter targets the player",
        "with the player far, the fighter holds his Rifle",
        "with the player close, the fighter holds his Pistol",
        "with the player far again, the fighter holds his Rifle",
        "back on the strip",
    });
}

}  // namespace
