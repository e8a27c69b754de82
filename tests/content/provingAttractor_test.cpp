// The proving ground's attractor, played by the pilot through the weapon keys and the fire
// button: held, it gathers the three crates into the air before the player and fills the HUD's
// charge bar; let go, it throws them at the board the view rests on, which their hits hurt.
#include "content/levels/proving/farSouthGround/provingAttractor.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingAttractor : public ProvingStationFixture {
  protected:
    ProvingAttractor() : ProvingStationFixture("attractor") {}
};

TEST_F(ProvingAttractor, TheHeldButtonGathersAndChargesAndTheReleaseThrowsTheCratesAtTheBoard) {
    playStation(content::kAttractorEnd);
    expectInOrder({
        "before: 0 of 3 crates float, the farthest at z -92; the charge bar 0, the board 200",
        "press G, draw the Attractor",
        "hold the left mouse button",
        "gathered: 3 of 3 crates float",
        "let go of the left mouse button",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
    // Held past the half second after the gathering, the throw is charged well above a drop's
    // 300, and the bar shows it; the throw hurts the board and leaves the crates at its foot.
    const std::string charged = lineWith("attractor: charged:");
    float bar = 0, board = 0;
    int up = 0;
    ASSERT_EQ(std::sscanf(charged.c_str() + charged.find("charged: ") + 9,
                          "%d of 3 crates float, the farthest at z %*f; the charge bar %f, the "
                          "board %f",
                          &up, &bar, &board),
              3)
        << charged;
    EXPECT_EQ(up, 3);
    EXPECT_GT(bar, 300);
    EXPECT_EQ(board, 200);
    const std::string thrown = lineWith("attractor: thrown:");
    float south = 0;
    ASSERT_EQ(std::sscanf(thrown.c_str() + thrown.find("thrown: ") + 8,
                          "%d of 3 crates float, the farthest at z %f; the charge bar %f, the "
                          "board %f",
                          &up, &south, &bar, &board),
              4)
        << thrown;
    EXPECT_EQ(bar, 0);
    EXPECT_LT(board, 200);
    EXPECT_LT(south, -97);
}

}  // namespace
