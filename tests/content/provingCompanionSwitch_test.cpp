// The proving ground's companion switch, played by the pilot through the switch key and the
// stick: the second character made from the player template joins the roster as a pawn, the
// key hands him the input, the camera and the listener (the first player then stands still
// under the same stick, his HUD hidden), and the key pressed again hands them back.
#include <string>

#include "content/levels/proving/farNorth/provingCompanionSwitch.h"
#include "content/scenes/menuPilot.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingCompanionSwitch : public ProvingStationFixture {
  protected:
    ProvingCompanionSwitch() : ProvingStationFixture("companion switch") {}

    menuPause* hub() const { return player->getComponent<menuPause>(); }
    // Whether a character's view turns with the mouse.
    static bool viewTurns(const engine::SceneObject* character) {
        auto* registry = character ? character->getComponent<playerComponentsManager>() : nullptr;
        const playerCamera* rig = registry ? registry->getPlayerCamera() : nullptr;
        return rig && rig->cameraCanBeUsedActive();
    }
    void pressEscape() {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(engine::KeyCode::Escape);
        step(1);
        keys.releaseKey(engine::KeyCode::Escape);
        step(2);
    }
    // A click as a player's mouse makes it: pressed on one frame, landing with the release.
    void clickPauseRow(const char* name) {
        engine::Transform* row = hub()->pauseMenu->transform().find(name);
        ASSERT_TRUE(row && content::pressMouseOn(row->sceneObject())) << name;
        step(1);
        content::releaseMouse();
        step(2);
    }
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

// With the second character in control, Escape opens the pause menu over his view and holds
// it; Resume gives him his view and the keys back: the switch key then hands the control back.
TEST_F(ProvingCompanionSwitch, EscapePausesTheSecondCharacterAndResumeGivesHimBack) {
    while (lineOf("companion switch: switched: ") < 0 &&
           content::levelTime() < content::kCompanionSwitchEnd)
        step(1);
    const engine::SceneObject* second = engine::SceneObject::find("Player 2");
    ASSERT_NE(second, nullptr);
    ASSERT_TRUE(viewTurns(second));
    pressEscape();
    ASSERT_TRUE(hub()->gamePaused) << "Escape did not pause";
    EXPECT_TRUE(hub()->pauseMenu->activeInHierarchy());
    EXPECT_FALSE(viewTurns(second)) << "his view turns behind the pause menu";
    clickPauseRow("Resume Button");
    EXPECT_FALSE(hub()->gamePaused) << "Resume did not resume";
    EXPECT_TRUE(viewTurns(second)) << "his view stays held after Resume";
    playStation(content::kCompanionSwitchEnd);
    expectInOrder({
        "the first walked 0.0 m, the second 1.",
        "press Mouse6, switch back",
        "switched back: the roster lists Player 1 Player 2; controlled: Player 1; the first: "
        "input on, camera on, HUD on; the second: input off, camera off",
        "back on the strip",
    });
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
