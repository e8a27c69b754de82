// The proving ground's leg snare, played by the pilot: a jump on the spot, a walk over the snare
// plate, whose trigger leaves him jumping as if injured, a second jump, the first aid post's
// bandage taken with the use key, and a last jump as high as the first.
#include <cstdlib>
#include <string>

#include "content/levels/proving/farWestGround/provingLegSnare.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingLegSnare : public ProvingStationFixture {
  protected:
    ProvingLegSnare() : ProvingStationFixture("leg snare") {}

    // The height the journal gives for the jump `when`; -1 without that line.
    static float jumpHeight(const std::string& when) {
        const std::string line = lineWith("leg snare: " + when + ": his jump rises ");
        const std::size_t at = line.find("rises ");
        return at == std::string::npos ? -1.0f : std::strtof(line.c_str() + at + 6, nullptr);
    }
};

TEST_F(ProvingLegSnare, TheSnareLowersHisJumpUntilTheBandageAndARunDoesNotHealIt) {
    playStation(content::kLegSnareEnd);
    expectInOrder({
        "before the snare: jump power 12",
        "before the snare: his jump rises",
        "the snare bites: he moves as if injured, jump power 5",
        // The walk over the plate is a run: its end leaves the injured jump in force.
        "caught by the snare: his jump rises",
        "press E at the First Aid Post",
        "the leg bandaged: he moves as before, jump power 12",
        "bandaged: his jump rises",
        "back on the strip",
    });
    EXPECT_GT(jumpHeight("before the snare"), 2.5f);
    EXPECT_LT(jumpHeight("caught by the snare"), 1.2f);
    EXPECT_GT(jumpHeight("bandaged"), 2.5f);
    // The way back keeps clear of the plate: he is caught once.
    EXPECT_EQ(lineOf("leg snare: the snare bites", "leg snare", lineOf("leg snare: bandaged")), -1);
}

}  // namespace
