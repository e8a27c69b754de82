// The proving ground's scanner post, played by the pilot: the use key at the post switches the
// player's own view to the scanner's, which shows the scanner-only trail of marks, and back.
#include <string>

#include "content/levels/proving/eastGround/provingScannerPost.h"
#include "content/scenes/levelBuilder.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingScannerPost : public ProvingStationFixture {
  protected:
    ProvingScannerPost() : ProvingStationFixture("scanner post") {}
};

TEST_F(ProvingScannerPost, ThePostSwitchesThePlayersViewToTheScannersAndBack) {
    playStation(content::kScannerPostEnd);
    expectInOrder({
        "at the post: the regular view, no marks shown",
        "press E at the Scanner Post",
        "looking through the scanner: the scanner's view, the trail of marks shown",
        "press E at the Scanner Post",
        "the scanner put away: the regular view, no marks shown",
        "back on the strip",
    });
    // The marks stand on their own layer, which the view leaves out unless it is the scanner's.
    engine::SceneObject* mark = engine::SceneObject::find("Scanner Mark 1");
    ASSERT_NE(mark, nullptr);
    EXPECT_EQ(mark->layer(), content::kScannerOnlyLayer);
    expectOnStrip(player->transform().position());
}

}  // namespace
