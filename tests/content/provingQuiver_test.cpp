// The proving ground's quiver range, played by the pilot with the rack's use key and the bow's
// keys: the bow from the rack comes with three arrows in the inventory, the HUD's arrow panel
// counts them down shot by shot, and each arrow hits the straw target; with the inventory empty
// the string takes no arrow and the release launches nothing; put away, the panel is hidden,
// and the rack takes the bow back.
#include "content/levels/proving/provingQuiver.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingQuiver : public ProvingStationFixture {
  protected:
    ProvingQuiver() : ProvingStationFixture("quiver") {}
};

TEST_F(ProvingQuiver, EachShotTakesAnArrowOutOfTheInventoryUntilNoneIsLeftToLoad) {
    playStation(content::kQuiverEnd);
    expectInOrder({
        "press E at the Bow Rack",
        "the bow is handed over with a quiver: the inventory's arrows 3, the HUD's arrow "
        "panel hidden, 0 shot",
        "press Z: draw the bow",
        "drawn: the inventory's arrows 3, the HUD's arrow panel shows 3, 0 shot",
        "hold O: aim and pull",
        "let go of O: shoot",
        "an arrow flies",
        "after shot 1: the inventory's arrows 2, the HUD's arrow panel shows 2, 1 shot, the "
        "straw target 85",
        "after shot 2: the inventory's arrows 1, the HUD's arrow panel shows 1, 2 shot",
        "after shot 3: the inventory's arrows 0, the HUD's arrow panel shows 0, 3 shot, the "
        "straw target 55",
        "hold O with the quiver empty",
        "the string holds no arrow: the inventory's arrows 0, the HUD's arrow panel shows 0, "
        "3 shot",
        "press Z: put the bow away",
        // The empty release launched nothing: the straw target is as the third arrow left it.
        "put away: the inventory's arrows 0, the HUD's arrow panel hidden, 3 shot, the straw "
        "target 55",
        "press E at the Bow Rack",
        "the bow is handed back",
        "back on the strip",
    });
    // No fourth arrow left the bow.
    EXPECT_LT(lineOf("quiver: an arrow flies", "quiver",
                     lineOf("quiver: hold O with the quiver empty") + 1),
              0);
    expectOnStrip(player->transform().position());
}

}  // namespace
