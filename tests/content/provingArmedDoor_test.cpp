// The proving ground's armed door, played by the pilot with the weapon keys: entering its
// condition volume registers the door's condition with the player's condition system; the door
// stays shut while he is empty-handed, opens once he draws the pistol and shuts once he puts
// it away.
#include <string>

#include "content/levels/proving/eastYard/provingArmedDoor.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingArmedDoor : public ProvingStationFixture {
  protected:
    ProvingArmedDoor() : ProvingStationFixture("armed door") {}
};

TEST_F(ProvingArmedDoor, TheDoorOpensWhileThePlayerHoldsHisPistol) {
    playStation(content::kArmedDoorEnd);
    expectInOrder({
        "the door is shut, the player's condition system does not hold the door's condition",
        "in the volume, empty-handed: the door is shut, the player's condition system holds the "
        "door's condition",
        "press G, draw the Pistol",
        "with the pistol in his hands: the door is open",
        "press G, holster the weapon",
        "the pistol put away: the door is shut",
        "back on the strip",
    });
}

}  // namespace
