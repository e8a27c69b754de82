// The proving ground's keypad terminal, played by the pilot: the use key shows its keypad, the
// keys are clicked on the screen through the input layer, a wrong code leaves the gate shut and
// locked, the right one unlocks the terminal, opens the gate and lets the player walk through.
#include <string>

#include "content/levels/proving/strip/provingTerminal.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/terminals/accessTerminal.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingKeypadTerminal : public ProvingStationFixture {
  protected:
    ProvingKeypadTerminal() : ProvingStationFixture("keypad terminal") {}
};

TEST_F(ProvingKeypadTerminal, AWrongCodeKeepsTheGateShutAndTheRightOneOpensIt) {
    playStation(content::kKeypadTerminalEnd);
    expectInOrder({
        "the gate is shut and locked",
        "press E at the Keypad Terminal",
        "the keypad shows on the screen",
        "click 1 on the keypad",
        "click 4 on the keypad",
        "after 1234 the screen says Locked, the gate is shut and locked",
        "click 4 on the keypad",
        "click 7 on the keypad",
        "click 1 on the keypad",
        "click 1 on the keypad",
        "the gate slides open",
        "after 4711 the screen says Unlocked",
        "the keypad screen closes",
        "through the gate",
        "back on the strip",
    });
    auto terminals = engine::findObjectsOfType<accessTerminal>();
    ASSERT_EQ(terminals.size(), 1u);
    EXPECT_TRUE(terminals[0]->unlocked);
    EXPECT_FALSE(terminals[0]->usingDevice);
    auto* device = terminals[0]->sceneObject().getComponent<electronicDevice>();
    ASSERT_NE(device, nullptr);
    EXPECT_FALSE(device->usingDevice);
    auto gates = engine::findObjectsOfType<doorSystem>();
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_FALSE(gates[0]->locked);
    EXPECT_TRUE(gates[0]->isDoorOpened());
    expectOnStrip(player->transform().position());
}

// Played by hand: the use key before the post shows the keypad and frees the cursor for the
// mouse, the digit keys type the code, and the unlock opens the gate and gives the view back.
class KeypadTerminalByHand : public testing_support::PlayedByHand {
  protected:
    KeypadTerminalByHand() : PlayedByHand(content::kProvingLevel, {"keypad terminal"}) {}
};

TEST_F(KeypadTerminalByHand, TheDigitKeysTypeTheCodeWhileTheCursorIsFree) {
    // Before the post, a step off the pilot's own spot.
    player->transform().setPosition(engine::Vector3(-31.6f, 0, 6.3f));
    step(30);
    ASSERT_TRUE(menuPause::isCursorLocked());
    tap(engine::KeyCode::E);
    step(30);
    auto terminals = engine::findObjectsOfType<accessTerminal>();
    ASSERT_EQ(terminals.size(), 1u);
    ASSERT_TRUE(terminals[0]->usingDevice);
    EXPECT_FALSE(menuPause::isCursorLocked());
    for (engine::KeyCode digit : {engine::KeyCode::Alpha4, engine::KeyCode::Alpha7,
                                  engine::KeyCode::Alpha1, engine::KeyCode::Alpha1})
        tap(digit);
    step(150);
    EXPECT_TRUE(terminals[0]->unlocked);
    EXPECT_FALSE(terminals[0]->usingDevice);
    auto gates = engine::findObjectsOfType<doorSystem>();
    ASSERT_EQ(gates.size(), 1u);
    EXPECT_FALSE(gates[0]->locked);
    EXPECT_TRUE(menuPause::isCursorLocked());
}

}  // namespace
