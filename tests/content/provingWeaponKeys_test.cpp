// The proving ground has more weapons than number keys, and the next-weapon key takes only the
// last weapon of a key: played together, stations whose weapons share a key each have their own
// on it while they play, and the one set aside comes back for its own station.
#include "content/levels/proving/farSouthGround/provingAttachmentBench.h"
#include "content/scenes/levelClock.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingWeaponKeys : public ProvingStationFixture {
  protected:
    // The shield's Pistol and the bench's Fitting Pistol are on key 1; the cutter's, the worn
    // revolver's and the attractor's weapons on key 9.
    ProvingWeaponKeys()
        : ProvingStationFixture("attachment bench",
                                {"shield", "beam cutter", "worn arms", "attractor"}) {}
};

TEST_F(ProvingWeaponKeys, EachStationTakesItsOwnWeaponOnAKeyItShares) {
    playStation(content::kAttachmentBenchEnd);
    for (const char* station : {"shield", "beam cutter", "worn arms", "attractor"}) {
        SCOPED_TRACE(station);
        EXPECT_GE(lineOf(std::string(station) + ": back on the strip"), 0);
    }
    expectInOrder({"back on the strip"});
    EXPECT_GE(lineOf("shield: the Pistol is on its key; set aside: Fitting Pistol"), 0);
    EXPECT_GE(lineOf("shield: press G, draw the Pistol"), 0);
    EXPECT_GE(lineOf("beam cutter: press G, draw the Beam Cutter"), 0);
    EXPECT_GE(lineOf("attractor: press G, draw the Attractor"), 0);
    // The bench's pistol, set aside by the shield's hand-over, is its own again.
    EXPECT_GE(lineOf("attachment bench: press G, draw the pistol"), 0);
}

}  // namespace
