// The devices whose screen a player clicks, played by hand: the use key shows the screen, frees
// the cursor for the mouse and holds the player at the device (the stick moves him no more); a
// click through the input layer lands on the screen; and leaving the device (the use key, the
// screen's own close, or the pause key) locks the cursor again and gives the player his legs back.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/math/quaternion.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/character/controller/playerController.h"
#include "src/devices/doors/elevatorSystem.h"
#include "src/devices/puzzles/pianoSystem.h"
#include "src/devices/terminals/accessTerminal.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

enum class LeaveScreenBy { useKey, screensOwnClose, pauseKey };

struct DeviceScreen {
    const char* area;
    Vector3 stand;                  // where the player stands to use it
    const char* click;              // what he clicks on its screen
    std::function<bool()> clicked;  // the click's effect, asked each frame after it
    LeaveScreenBy leave;
};

bool pianoKeyDown() {
    auto pianos = engine::findObjectsOfType<pianoSystem>();
    if (pianos.empty()) return false;
    for (const pianoSystem::keyInfo& key : pianos[0]->keyInfoList)
        if (const engine::Transform* t = key.keyTransform.get();
            t && engine::Quaternion::angle(t->localRotation(), engine::Quaternion::identity()) > 5)
            return true;
    return false;
}

const std::vector<DeviceScreen>& deviceScreens() {
    static const std::vector<DeviceScreen> rows = {
        // A floor accepted puts the panel away: the lift sets off.
        {"lift", Vector3(14, 0, 7), "Floor - 2",
         [] {
             auto lifts = engine::findObjectsOfType<elevatorSystem>();
             return !lifts.empty() && lifts[0]->isMoving();
         },
         LeaveScreenBy::screensOwnClose},
        {"piano", Vector3(47, 0, 7.2f), "Piano Key Button C", pianoKeyDown, LeaveScreenBy::useKey},
        {"keypad terminal", Vector3(-31.6f, 0, 6.3f), "1",
         [] {
             auto terminals = engine::findObjectsOfType<accessTerminal>();
             return !terminals.empty() && terminals[0]->currectCode &&
                    terminals[0]->currectCode->text == "1";
         },
         LeaveScreenBy::pauseKey},
        {"laser bounces", Vector3(-5, 0, 129.8f), "Bounce Lab Slider Mark 2",
         [] {
             const SceneObject* bar = SceneObject::find("Bounce Lab Slider");
             const auto* slider = bar ? bar->getComponent<engine::Slider>() : nullptr;
             return slider && std::lround(slider->value()) == 2;
         },
         LeaveScreenBy::useKey},
    };
    return rows;
}

class DeviceScreenByHand : public testing_support::PlayedByHand,
                           public ::testing::WithParamInterface<size_t> {
  protected:
    DeviceScreenByHand()
        : PlayedByHand(content::kProvingLevel, {deviceScreens()[GetParam()].area}) {}

    const DeviceScreen& row() const { return deviceScreens()[GetParam()]; }
    bool cursorFree() const {
        return !menuPause::isCursorLocked() && !engine::InputSystem::current()->cursorLocked;
    }
    bool usingDevice() const { return part<playerController>()->usingDevice; }
    // How far the forward key held for half a second takes him.
    float walked() {
        const Vector3 from = player->transform().position();
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(KeyCode::W);
        step(30);
        keys.releaseKey(KeyCode::W);
        step(10);
        const Vector3 to = player->transform().position();
        return std::hypot(to.x - from.x, to.z - from.z);
    }
};

TEST_P(DeviceScreenByHand, TheUseFreesTheCursorHoldsThePlayerAndLeavingGivesBothBack) {
    player->transform().setPosition(row().stand);
    step(30);
    ASSERT_TRUE(menuPause::isCursorLocked());
    tap(KeyCode::E);
    step(40);
    ASSERT_TRUE(usingDevice());
    EXPECT_TRUE(cursorFree());
    EXPECT_LT(walked(), 0.05f) << "the stick walks him away from the screen";
    ASSERT_TRUE(usingDevice());

    click(row().click);
    bool landed = false;
    for (int i = 0; i < 30 && !landed; ++i) {
        landed = row().clicked();
        step(1);
    }
    EXPECT_TRUE(landed) << "the click on " << row().click << " did nothing";

    if (row().leave == LeaveScreenBy::useKey) tap(KeyCode::E);
    if (row().leave == LeaveScreenBy::pauseKey) tap(KeyCode::Escape);
    step(60);
    EXPECT_FALSE(usingDevice());
    EXPECT_TRUE(menuPause::isCursorLocked());
    EXPECT_FALSE(part<menuPause>()->gamePaused);
    // The lift carries him up: his legs are tried once it has stopped.
    if (row().leave == LeaveScreenBy::screensOwnClose) step(180);
    EXPECT_GT(walked(), 0.3f) << "the player does not walk after leaving the device";
}

INSTANTIATE_TEST_SUITE_P(EveryDeviceScreen, DeviceScreenByHand,
                         ::testing::Range<size_t>(0, deviceScreens().size()),
                         [](const ::testing::TestParamInfo<size_t>& info) {
                             std::string name = deviceScreens()[info.param].area;
                             for (char& c : name)
                                 if (c == ' ') c = '_';
                             return name;
                         });

}  // namespace
