// The proving ground's camera tour, played by the pilot's walk: the step onto the viewing
// platform holds the player and flies the camera to three points round the beacon, looking at
// its top, then lets him go and glides the camera back onto his rig; the step onto the thunder
// plate shakes the camera by the scene's named shake, which the shake list manager gave the
// player's head bob; the spyglass, used, puts the camera in its holder over the beacon and, used
// again, back on the rig; each step into the tower gate swaps the player's camera and the
// tower's.
#include "content/levels/proving/lookout/provingCameraTour.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCameraTour : public ProvingStationFixture {
  protected:
    ProvingCameraTour() : ProvingStationFixture("camera tour") {}
};

TEST_F(ProvingCameraTour,
       TheCameraFliesRoundTheBeaconShakesLooksOutOfTheSpyglassAndSwapsForTheTowers) {
    playStation(content::kCameraTourEnd);
    expectInOrder({
        "the tour starts: the player held, the HUD hidden",
        "the camera reaches point 1, 8 m from the beacon's top, looking at it",
        "the camera reaches point 2, 6 m from the beacon's top, looking at it",
        "the camera reaches point 3, 6 m from the beacon's top, looking at it",
        "the tour ends: the player free, the HUD shown",
        "the camera is back on the rig",
        "the camera shakes",
        "the shake is over",
        "press E at the Spyglass",
        "the camera looks out of the spyglass",
        "press E at the Spyglass",
        "the camera is back on the rig",
        "the view is the tower camera's",
        "the view is the player's camera again",
        "back on the strip",
    });
    // The platform starts the tour once, the plate shakes the camera once.
    EXPECT_EQ(lineOf("the tour starts", "camera tour", lineOf("the tour ends") + 1), -1);
    EXPECT_EQ(lineOf("the camera shakes", "camera tour", lineOf("the shake is over") + 1), -1);
    // The shake came from the plate, after the camera was home.
    EXPECT_LT(lineOf("the camera is back on the rig"), lineOf("the camera shakes"));
    expectOnStrip(player->transform().position());
}

}  // namespace
