// The proving ground's crate dispenser, played by the pilot through the use key: each use drops
// one crate down its chute and counts it off on the machine's face, the machine offers no use
// while its crate is still inside, and once its last crate is out it lights its empty lamp and
// offers no use again.
#include <string>

#include "content/levels/proving/strip/provingDispenser.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCrateDispenser : public ProvingStationFixture {
  protected:
    ProvingCrateDispenser() : ProvingStationFixture("crate dispenser") {}
};

TEST_F(ProvingCrateDispenser, ItWaitsForEachCrateToLeaveItsChuteAndRetiresWhenEmpty) {
    playStation(content::kCrateDispenserEnd);
    expectInOrder({
        "the dispenser shows 2 crates",
        "press E at the Crate Dispenser",
        "the dispenser opens and a crate drops into its chute; it shows 1",
        "the use prompt while the crate is inside: gone",
        "the crate slides out of the chute and the dispenser closes",
        "press E at the Crate Dispenser",
        "the dispenser opens and a crate drops into its chute; it shows 0",
        "the crate slides out of the chute and the dispenser closes",
        "the dispenser is empty: its empty lamp lights",
        "after its last crate the dispenser is no longer offered",
        "back on the strip",
    });
    // Two crates came out and lie beyond the outlet, east of the machine.
    int crates = 0;
    for (engine::Rigidbody* body : engine::findObjectsOfType<engine::Rigidbody>())
        if (body->sceneObject().name() == "Supply Crate (Clone)") {
            ++crates;
            EXPECT_GT(body->sceneObject().transform().position().x, 3.5f);
        }
    EXPECT_EQ(crates, 2);
    expectOnStrip(player->transform().position());
}

}  // namespace
