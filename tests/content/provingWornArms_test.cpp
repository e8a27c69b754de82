// The proving ground's worn arms, played by the pilot: each shot of the revolver and each blow
// of the sword that lands wears the arm by a third; the HUD reads what is left of the arm in
// hand, "Broken" once it is worn through, and the broken arm is put away, its reading gone.
#include "content/levels/proving/southEastGround/provingWornArms.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingWornArms : public ProvingStationFixture {
  protected:
    ProvingWornArms() : ProvingStationFixture("worn arms") {}
};

TEST_F(ProvingWornArms, ShotsAndBlowsWearTheArmsUntilTheyBreakAndArePutAway) {
    playStation(content::kWornArmsEnd);
    expectInOrder({
        "before: the revolver put away, the board 1000, the HUD shows no wear",
        "drawn: the revolver in hand, the board 1000, the HUD reads Wear 30",
        "after shot 1: the revolver in hand, the board 990, the HUD reads Wear 20",
        "after shot 2: the revolver in hand, the board 980, the HUD reads Wear 10",
        "the Worn Revolver is worn through and breaks",
        "after shot 3: the revolver in hand, the board 970, the HUD reads Wear Broken",
        "put away: the revolver put away, the board 970, the HUD shows no wear",
        "taken: the sword in hand, the post 1000, the HUD reads Wear 30",
        "after blow 1: the sword in hand, the post 985, the HUD reads Wear 20",
        "after blow 2: the sword in hand, the post 970, the HUD reads Wear 10",
        "the Worn Sword is worn through and breaks",
        "after blow 3: the sword in hand, the post 955, the HUD reads Wear Broken",
        "put away: the sword put away, the post 955, the HUD shows no wear",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
