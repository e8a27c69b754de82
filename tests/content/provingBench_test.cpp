// The proving ground's lab bench, played by the pilot with its three interaction keys: each key
// reaches only the interaction of its name, the bell's after its delay, and packing the bench up
// takes it out of reach.
#include <string>

#include "content/levels/proving/lab/provingBench.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingBench : public ProvingStationFixture {
  protected:
    ProvingBench() : ProvingStationFixture("lab bench") {}
};

TEST_F(ProvingBench, EachKeyReachesItsOwnInteractionUntilTheBenchIsPackedUp) {
    playStation(content::kLabBenchEnd);
    expectInOrder({
        "press PageUp, ring the bell",
        // The ring waits for its delay.
        "just after the ring: the bell rang 0 times, the lamp is off, Lab Bench is offered",
        "the bell rings",
        "a second after the ring: the bell rang 1 times, the lamp is off, Lab Bench is offered",
        "press PageDown, switch the lamp",
        "the lamp is on",
        "the lamp switched: the bell rang 1 times, the lamp is on, Lab Bench is offered",
        "the lamp is off",
        "the lamp switched again: the bell rang 1 times, the lamp is off, Lab Bench is offered",
        "press End, pack the bench up",
        "the bench is packed up",
        "the bench packed: the bell rang 1 times, the lamp is off, no device is offered",
        "press PageUp, ring the bell",
        "rung once more: the bell rang 1 times, the lamp is off, no device is offered",
        "back on the strip",
    });
    // One ring, one packing: no key fired another key's interaction.
    const int rung = lineOf("the bell rings", "lab bench");
    EXPECT_EQ(lineOf("the bell rings", "lab bench", rung + 1), -1);
    EXPECT_EQ(lineOf("the bench is packed up", "lab bench",
                     lineOf("the bench is packed up", "lab bench") + 1),
              -1);
    expectOnStrip(player->transform().position());
}

}  // namespace
