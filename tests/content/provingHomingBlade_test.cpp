// The proving ground's homing blade, played by the pilot: the sword thrown with F1 as the sled
// passes the aim finds the sled's mark where the view rests, turns after the running sled and
// sticks in it metres from the aimed point; F1 again calls it back into the hand.
#include "content/levels/proving/provingHomingBlade.h"

#include <string>

#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingHomingBlade : public ProvingStationFixture {
  protected:
    ProvingHomingBlade() : ProvingStationFixture("homing blade") {}
};

TEST_F(ProvingHomingBlade, TheThrownSwordHomesInOnTheRunningSledAndComesBack) {
    playStation(content::kHomingBladeEnd);
    expectInOrder({
        "before: the sword not in hand",
        "press E at the Homing Sword Rack",
        "the sword in hand",
        "press F1 as the sled passes the aim, throw the sword",
        "the sword in flight, homing in on the sled",
        "the sword stuck in Homing Sled, the sled at x",
        "press F1, call the sword back",
        "the sword in hand",
        "press V, sheathe the sword",
        "the sword not in hand",
        "back on the strip",
    });
    // The sled ran on well off the throw's line before the sword reached it: a sword flying
    // straight would have missed it.
    const std::string struck = lineWith("m from the aim");
    const size_t at = struck.rfind(", ");
    ASSERT_NE(at, std::string::npos) << struck;
    EXPECT_GE(std::stof(struck.substr(at + 2)), 2.0f) << struck;
    expectOnStrip(player->transform().position());
}

}  // namespace
