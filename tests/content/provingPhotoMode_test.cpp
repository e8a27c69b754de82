// The proving ground's photo mode, played by the pilot through its keys: F9 takes the scene
// camera off the player's rig, holds him still with his HUD hidden and slows time; the stick flies
// the camera alone; F10 writes a PNG into the captures folder of the data folder (and does nothing
// out of photo mode), and the beacon the photo's aim finds lights its lamp; F9 again glides the
// camera back, a press during the glide is refused, and only once the camera is home does the
// player move again with his HUD and normal time back. While photo mode is on its camera's own
// keys fly it: the up and down arrows lift and lower it, the left and right arrows roll it, the
// mouse's side button held doubles its speed, and Backspace stops the mouse turning it.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/levels/proving/lookout/provingPhotoMode.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"
#include "tests/support/testSaveFolder.h"

namespace {

namespace fs = std::filesystem;
using testing_support::ProvingStationFixture;

class ProvingPhotoMode : public ProvingStationFixture {
  protected:
    ProvingPhotoMode() : ProvingStationFixture("photo mode") {}
    testing_support::TestSaveFolder folder{"proving_photo"};

    // The number just after `text` in the station's first line holding it from line `from` on.
    static float numberAfter(const std::string& text, int from = 0) {
        const int at = lineOf(text, "photo mode", from);
        if (at < 0) {
            ADD_FAILURE() << "no line: " << text;
            return -1000;
        }
        const std::string& line = lines[static_cast<size_t>(at)];
        return std::strtof(line.c_str() + line.find(text) + text.size(), nullptr);
    }
};

TEST_F(ProvingPhotoMode, F9FliesTheCameraAloneWhileThePlayerIsHeldAndF10WritesThePhoto) {
    playStation(content::kPhotoModeEnd);
    expectInOrder({
        "photos in the captures folder: 0",
        "press F10 out of photo mode",
        "photos in the captures folder: 0",
        "press F9, photo mode",
        "photo mode on: the camera on the photo camera, the HUD hidden, time at 0.50, the "
        "player held",
        "push the stick forward, fly the camera",
        "let go of the stick",
        "the player moved 0.0 m",
        "press F10, a photo",
        "the beacon's lamp lights: the photo found it",
        "photos in the captures folder: 1",
        "press F9, leave it",
        "photo mode off: the camera gliding to its holder, the HUD hidden, time at 1.00, the "
        "player held",
        "press F9 during the glide back",
        "the camera is back in its holder: the HUD shown, time at 1.00, the player free",
        "after the glide photo mode is off",
        "back on the strip",
    });
    // The camera flew some metres on its own before the picture.
    const std::string flight = lineWith("the camera flew");
    ASSERT_FALSE(flight.empty());
    EXPECT_EQ(flight.find("the camera flew 0 m"), std::string::npos) << flight;
    // The lamp lit for the photo, not for the press out of photo mode.
    EXPECT_GT(lineOf("the beacon's lamp lights"), lineOf("press F10, a photo"));
    // Photo mode came on once: the press during the glide was refused.
    EXPECT_EQ(lineOf("photo mode on", "photo mode", lineOf("press F9, leave it")), -1);

    // The one picture is a PNG named as the captures are, inside the captures folder.
    std::vector<fs::path> files;
    for (const auto& f : fs::recursive_directory_iterator(folder.path()))
        if (f.is_regular_file() && f.path().extension() == ".png") files.push_back(f.path());
    ASSERT_EQ(files.size(), 1u);
    EXPECT_EQ(files[0].parent_path(), fs::path(folder.path()) / "Captures");
    EXPECT_EQ(files[0].filename().string().rfind("Photo_", 0), 0u) << files[0];
    std::ifstream in(files[0], std::ios::binary);
    std::string head(4, '\0');
    in.read(head.data(), 4);
    EXPECT_EQ(head.substr(1, 3), "PNG");

    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    expectOnStrip(player->transform().position());
}

TEST_F(ProvingPhotoMode, ThePhotoCamerasKeysLiftRollSpeedAndStopTheMouseTurningIt) {
    playStation(content::kPhotoModeEnd);
    expectInOrder({
        "photos in the captures folder: 1",
        "hold the up arrow",
        "the camera rose",
        "hold the down arrow",
        "the camera is 0.0 m above where it was",
        "hold the left arrow",
        "the camera rolled",
        "hold the right arrow",
        "the camera is rolled 0 degrees",
        "push the stick forward",
        "the camera flew at 5 m/s",
        "hold the mouse's side button, turbo",
        "pull the stick back",
        "let go of the turbo",
        "the camera flew at 10 m/s",
        "move the mouse right",
        "the mouse turned the camera",
        "press Backspace while turning",
        "with the mouse let go the camera turned 0 degrees more",
        "the mouse turned the camera 0 degrees",
        "press Backspace again",
        "the mouse turned the camera",
        "press F9, leave it",
        "the camera is back in its holder: the HUD shown, time at 1.00, the player free",
        "back on the strip",
    });
    // Held for the same frames, up then down and a roll each way cancel out.
    EXPECT_GT(numberAfter("the camera rose "), 1);
    EXPECT_GT(numberAfter("the camera rolled "), 10);
    // The mouse turns the camera before Backspace and again after the second press.
    EXPECT_GT(numberAfter("the mouse turned the camera "), 1);
    EXPECT_GT(numberAfter("the mouse turned the camera ", lineOf("press Backspace again")), 1);
    // Out of photo mode its keys are the player's camera's again: the view was not leaned.
    expectOnStrip(player->transform().position());
}

}  // namespace
