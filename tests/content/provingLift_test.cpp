// The proving ground's lift, played by the pilot through the use key and the mouse: the floor
// panel shows one button per floor, a click on the floor the cabin stands at is refused and
// leaves the panel shown, a click on another carries the player in the cabin up to the deck and
// puts the panel away, and he walks off at the deck's height and rides down again.
#include <string>

#include "content/levels/proving/strip/provingLift.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingLift : public ProvingStationFixture {
  protected:
    ProvingLift() : ProvingStationFixture("lift") {}
};

TEST_F(ProvingLift, ItsPanelsFloorButtonsCarryThePlayerUpToTheDeckAndDownAgain) {
    playStation(content::kLiftEnd);
    expectInOrder({
        "press E at the Lift Panel",
        "the panel shows 2 floor buttons",
        "click Floor - 1",
        "the floor it stands at: the panel is still shown, the cabin waits",
        "click Floor - 2",
        "the cabin moves to floor 2 with the player in it",
        "the panel is put away",
        "the cabin stops at the deck; the player stands 4.",
        "on the deck, 4.",
        "press E at the Lift Panel",
        "click Floor - 1",
        "the cabin moves to floor 1 with the player in it",
        "the panel is put away",
        "the cabin is down again; the player stands 0.",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
    // He left the cabin: it carries him no more.
    EXPECT_EQ(player->transform().parent(), nullptr);
}

}  // namespace
