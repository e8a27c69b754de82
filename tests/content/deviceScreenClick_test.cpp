// A device's screen in use keeps the cursor free, played by hand at the proving ground's lift
// panel and keypad terminal: a click of either mouse button beside the screen's buttons leaves
// the cursor shown and unlocked while the screen is up, and the use key that ends the use
// hides and locks it again.
#include "content/scenes/levelNames.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/math/vector3.h"
#include "src/character/controller/playerController.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::Vector3;

class DeviceScreenClick : public testing_support::PlayedByHand {
  protected:
    DeviceScreenClick() : PlayedByHand(content::kProvingLevel, {"lift", "keypad terminal"}) {}
    bool usingDevice() { return part<playerController>()->isUsingDevice(); }
};

TEST_F(DeviceScreenClick, AClickBesideTheScreenLeavesTheCursorFree) {
    struct Screen {
        const char* name;
        Vector3 stand;
    };
    const Screen screens[] = {{"the lift's floor panel", Vector3(14, 0, 7)},
                              {"the keypad terminal", Vector3(-31.6f, 0, 6.3f)}};
    auto& mouse = engine::InputSystem::current()->scripted();
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        player->transform().setPosition(screen.stand);
        step(30);
        tap(KeyCode::E);
        step(40);
        ASSERT_TRUE(usingDevice());
        ASSERT_TRUE(menuPause::isCursorVisible());
        for (const int button : {0, 1}) {
            // A corner of the screen no button covers.
            mouse.moveMouse(engine::Vector2(2, 2));
            mouse.pressMouseButton(button);
            step(1);
            mouse.releaseMouseButton(button);
            step(5);
            EXPECT_TRUE(menuPause::isCursorVisible()) << "mouse button " << button;
            EXPECT_FALSE(menuPause::isCursorLocked()) << "mouse button " << button;
            EXPECT_TRUE(usingDevice());
        }
        tap(KeyCode::E);
        step(40);
        EXPECT_FALSE(usingDevice());
        EXPECT_FALSE(menuPause::isCursorVisible());
        EXPECT_TRUE(menuPause::isCursorLocked());
    }
}

}  // namespace
