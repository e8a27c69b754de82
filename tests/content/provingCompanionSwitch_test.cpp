// The proving ground's companion switch, played by the pilot through the switch key and the
// stick: the second character made from the player template joins the roster as a pawn, the
// key hands him the input, the camera and the listener (the first player then stands still
// under the same stick, his HUD hidden), and the key pressed again hands them back.
#include <string>

#include "content/levels/proving/farNorth/provingCompanionSwitch.h"
#include "engine/core/sceneObject.h"
#include "src/character/controller/playerController.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCompanionSwitch : public ProvingStationFixture {
  protected:
    ProvingCompanionSwitch() : ProvingStationFixture("companion switch") {}
};

TEST_F(ProvingCompanionSwitch, TheKeyHandsControlToTheSecondCharacterAndBack) {
    playStation(content::kCompanionSwitchEnd);
    expectInOrder({
        "a second character is made from the player template",
        "he joins: the roster lists Player 1 Player 2; controlled: Player 1; the first: input "
        "on, camera on, HUD on; the second: input off, camera off",
        "hold the stick forward",
        "the first walked 1.",
        "press Mouse6, switch to the next character",
        "switched: the roster lists Player 1 Player 2; controlled: Player 2; the first: input "
        "off, camera off, HUD off; the second: input on, camera on",
        "hold the stick forward",
        "the first walked 0.0 m, the second 1.",
        "press Mouse6, switch back",
        "switched back: the roster lists Player 1 Player 2; controlled: Player 1; the first: "
        "input on, camera on, HUD on; the second: input off, camera off",
        "hold the stick forward",
        "the first walked 1.",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
}

// While the player uses a device other than a vehicle the key is ignored.
TEST_F(ProvingCompanionSwitch, TheKeyIsIgnoredWhileThePlayerUsesADevice) {
    while (lineOf("companion switch: he joins") < 0 &&
           content::levelTime() < content::kCompanionSwitchEnd)
        step(1);
    player->getComponent<playerController>()->usingDevice = true;
    while (lineOf("companion switch: switched:") < 0 &&
           content::levelTime() < content::kCompanionSwitchEnd)
        step(1);
    player->getComponent<playerController>()->usingDevice = false;
    expectInOrder({"switched: the roster lists Player 1 Player 2; controlled: Player 1"});
}

}  // namespace
