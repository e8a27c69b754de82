// The proving ground's mechanism, played by the pilot with the grab by aim and the view: the
// bolt slid home sets the flywheel going, and the gear set into its socket and turned upright
// there engages the lock, which turns its rotor and opens its hatch.
#include <string>

#include "content/levels/proving/lab/provingMechanism.h"
#include "engine/core/transform.h"
#include "src/combat/grab/grabObjects.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingMechanism : public ProvingStationFixture {
  protected:
    ProvingMechanism() : ProvingStationFixture("mechanism") {}
};

TEST_F(ProvingMechanism, TheBoltSlidHomeAndTheGearTurnedUprightWorkTheirMachines) {
    playStation(content::kMechanismEnd);
    expectInOrder({
        "the mechanism waits: the player holds nothing; the bolt at x 13.0, the flywheel stands; "
        "the gear is loose, the lock's rotor stands, the hatch shut",
        "press ', take the bolt",
        "the bolt taken: the player holds Rail Bolt; the bolt at x 13.0, the flywheel stands",
        "the view turned east: the player holds nothing; the bolt at x 13.9 (home), the flywheel "
        "turns",
        "press ', take the gear",
        "the gear taken: the player holds Brass Gear",
        "the gear brought to the socket: the player holds nothing; the bolt at x 13.9 (home), the "
        "flywheel turns; the gear sits in the socket, the lock's rotor stands, the hatch shut",
        "press ', take the seated gear",
        // Turned upright in the hold, the gear engages: the player lets go of it.
        "the seated gear held: the player holds nothing; the bolt at x 13.9 (home), the flywheel "
        "turns; the gear sits in the socket, the lock's rotor turns, the hatch open",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
