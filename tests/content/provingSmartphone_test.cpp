// The proving ground's smartphone, played by the pilot through the weapon keys and the mouse:
// drawn, the phone turns on and shows its screen; each press of the fire button fires the flash
// and writes a photo; the statue's capture events light its plaque when a photo's aim finds it;
// the photo spot hands itself to the phone as the player steps onto its mark, a photo from the
// mark with the statue out of view leaves it unsolved, one with the statue in frame solves it
// (its lamp lights) and takes the spot back from the phone; put away, the phone turns off.
#include <filesystem>

#include "content/levels/proving/lookout/provingSmartphone.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"
#include "tests/support/testSaveFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProvingStationFixture;

class ProvingSmartphone : public ProvingStationFixture {
  protected:
    ProvingSmartphone() : ProvingStationFixture("smartphone") {}
    testing_support::TestSaveFolder folder{"proving_phone"};
};

TEST_F(ProvingSmartphone, APhotoFromTheMarkWithTheStatueInFrameSolvesTheSpot) {
    playStation(content::kSmartphoneEnd);
    expectInOrder({
        "press G, draw the Smartphone",
        "the phone is on, its screen shows",
        "press the left mouse button off the mark: a photo",
        "the flash fires",
        "the statue's plaque lights: it was photographed",
        "photos in the captures folder: 1, the spot unsolved",
        "on the mark the phone knows the spot",
        "press the left mouse button on the mark, the statue out of view: a photo",
        "the flash fires",
        "photos in the captures folder: 2, the spot unsolved",
        "press the left mouse button on the mark: a photo",
        "the photo spot's lamp lights",
        "photos in the captures folder: 3, the spot solved",
        "after the photo the phone knows no spot",
        "press G, holster the weapon",
        "the phone is off, its screen hidden",
        "back on the strip",
    });
    // The lamp lit for the photo with the statue in frame only.
    const int solved = lineOf("press the left mouse button on the mark: a photo");
    EXPECT_EQ(lineOf("the photo spot's lamp lights", "smartphone"),
              lineOf("the photo spot's lamp lights", "smartphone", solved));
    // The photos are the phone camera's, in the captures folder.
    int files = 0;
    for (const auto& f : fs::directory_iterator(fs::path(folder.path()) / "Captures"))
        files += f.path().extension() == ".png";
    EXPECT_EQ(files, 3);
    expectOnStrip(player->transform().position());
}

}  // namespace
