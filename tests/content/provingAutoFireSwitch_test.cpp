// The proving ground's auto-fire switch, played by the pilot: on the touch scheme auto-fire
// shoots the post the view rests on; a tap on the touch layout's auto-fire button switches it
// off (auto-fire stops, the HUD says so, the settings file holds 0) and a second tap on again.
#include "content/levels/proving/southEastGround/provingAutoFireSwitch.h"
#include "content/scenes/levelKit.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingAutoFireSwitch : public ProvingStationFixture {
  protected:
    ProvingAutoFireSwitch() : ProvingStationFixture("auto-fire switch") {}
};

TEST_F(ProvingAutoFireSwitch, TheTouchButtonSwitchesAutoFireOffAndOnAndTheFileKeepsIt) {
    // The level's clock stands still in the pause menu: the frames are counted too, so that a
    // menu left open fails the test instead of holding it.
    for (int frame = 0; frame < 12000 && lineOf("auto-fire switch: back on the strip") < 0 &&
                        content::levelTime() < content::kAutoFireSwitchEnd;
         ++frame)
        step(1);
    expectInOrder({
        "before: the setting 1, auto-fire idle, the post lost 0, no notice on the HUD",
        "press the pause key (Escape)",
        "click \"Touch Controls\" in the pause menu",
        "auto-fire shoots the post: the setting 1, auto-fire firing",
        "tap the Auto Fire button, off",
        "tapped: the setting 0, auto-fire idle",
        "the settings file holds 0",
        // Off, it fires no more.
        "some time later: the setting 0, auto-fire idle, the post lost 0, the HUD says Auto-fire "
        "off",
        "tap the Auto Fire button, on",
        "tapped: the setting 1, auto-fire firing",
        "the settings file holds 1",
        "tap the pause button on the screen",
        "click \"Keyboard Controls\" in the pause menu",
        "on the keyboard scheme: the setting 1, auto-fire idle",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

}  // namespace
