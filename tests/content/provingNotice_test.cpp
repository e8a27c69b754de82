// The proving ground's notice board, played by the pilot through the use key: a use shows its
// notice in the player's message panel and holds him while he reads, the next use puts it away
// and lets him go, and the board's lamp lights for the first reading only.
#include "content/levels/proving/provingNotice.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingNoticeBoard : public ProvingStationFixture {
  protected:
    ProvingNoticeBoard() : ProvingStationFixture("notice board") {}
};

TEST_F(ProvingNoticeBoard, AUseShowsItsNoticeAndHoldsThePlayerUntilTheNextUse) {
    playStation(content::kNoticeBoardEnd);
    expectInOrder({
        "press E at the Notice Board",
        "the board's lamp lights",
        "the first reading: the panel shows \"The proving ground closes at dusk.\", the player "
        "is held",
        "press E at the Notice Board",
        "the board's lamp goes out",
        "the second use: the panel shows nothing, the player is free",
        "press E at the Notice Board",
        "the second reading: the panel shows \"The proving ground closes at dusk.\", the player "
        "is held",
        "press E at the Notice Board",
        "the use after it: the panel shows nothing, the player is free",
        "back on the strip",
    });
    // The lamp marked the first reading only.
    EXPECT_EQ(lineOf("the board's lamp lights", "notice board", lineOf("the second use")), -1);
    expectOnStrip(player->transform().position());
}

}  // namespace
