// The proving ground's fuse box, played by the pilot with the grab key: the fuse carried into
// the slot leaves the player's hands for its place and opens the gate, taken out it shuts the
// gate again, and the rack counts it out and back in.
#include <string>

#include "content/levels/proving/lab/provingFuseBox.h"
#include "engine/core/transform.h"
#include "src/combat/grab/grabObjects.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingFuseBox : public ProvingStationFixture {
  protected:
    ProvingFuseBox() : ProvingStationFixture("fuse box") {}
};

TEST_F(ProvingFuseBox, TheFuseInItsSlotOpensTheGateAndTheRackCountsItOutAndBack) {
    playStation(content::kFuseBoxEnd);
    expectInOrder({
        "the fuse lies in its rack; the rack holds 1 fuse, the slot is empty, the gate is shut",
        "press F at the fuse rack",
        "the fuse is carried in both hands",
        "the fuse brought to the slot: the rack holds 0 fuse, the slot holds the fuse, the gate "
        "is open",
        "press F at the slot, take the fuse out",
        "the fuse taken out of the slot: the rack holds 0 fuse, the slot is empty, the gate is "
        "shut",
        "the fuse let go over the rack: the rack holds 1 fuse, the slot is empty, the gate is "
        "shut",
        "back on the strip",
    });
    auto* grab = player->getComponent<grabObjects>();
    ASSERT_NE(grab, nullptr);
    // The slot took the fuse out of the hands: the player holds nothing at the end.
    EXPECT_FALSE(grab->isGrabbedObject());
    expectOnStrip(player->transform().position());
}

}  // namespace
