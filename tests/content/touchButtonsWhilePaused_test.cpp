// Every touch button of the layout tapped behind the pause menu, on a touch platform, while the
// lab's compass is examined (so that the examine's use buttons are on the screen when the game
// pauses): the use buttons leave the screen with the pause and come back with Resume, and a tap
// on any button still on the screen changes nothing the player sees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/math/vector3.h"
#include "engine/ui/rectTransform.h"
#include "src/devices/examine/examineObjectSystem.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/compoundByHand.h"
#include "tests/content/playerViewProbe.h"
#include "tests/content/touchFingers.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using testing_support::touchButton;

const char* const kExamineUseButtons[] = {"Zoom In Button", "Zoom Out Button", "Reset View Button",
                                          "Cancel Button"};

bool useButtonShown(const std::string& name) {
    const SceneObject* button = touchButton(name);
    return button && button->activeInHierarchy();
}

Vector2 middleOfRect(const SceneObject& o) {
    const auto corners = o.getComponent<engine::RectTransform>()->worldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

class TouchButtonsWhilePaused : public testing_support::CompoundByHand {
  protected:
    TouchButtonsWhilePaused() : CompoundByHand("lab") {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        CompoundByHand::SetUp();
    }
    void TearDown() override {
        CompoundByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
    void tapAt(Vector2 at) {
        engine::ScriptedInput& hands = engine::InputSystem::current()->scripted();
        hands.touchDown(0, at);
        step(2);
        hands.touchUp(0, at);
        step(3);
    }
};

TEST_F(TouchButtonsWhilePaused, UseButtonsLeaveWithThePauseAndNoTapBehindItActs) {
    auto* compass = SceneObject::find("Old Compass")->getComponent<examineObjectSystem>();
    standAt(Vector3(0, 0, 3.8f), "Old Compass", Vector3(0, 1.05f, 5.2f));
    testing_support::pressTouchButton("Use Button", 2, [this](int n) { step(n); });
    step(90);
    ASSERT_TRUE(compass->usingDevice);
    for (const char* name : kExamineUseButtons) ASSERT_TRUE(useButtonShown(name)) << name;

    auto* hub = player->getComponent<menuPause>();
    testing_support::pressTouchButton("Pause Button", 2, [this](int n) { step(n); });
    ASSERT_TRUE(hub->gamePaused);
    for (const char* name : kExamineUseButtons)
        EXPECT_FALSE(useButtonShown(name)) << name << " stays on the screen over the pause menu";

    // Every button of the layout, shown or not: a tap on its place.
    SceneObject* root = SceneObject::find("Touch Controls");
    ASSERT_NE(root, nullptr);
    std::vector<std::string> findings;
    for (touchButtonListener* button : root->getComponentsInChildren<touchButtonListener>(true)) {
        const SceneObject& o = button->sceneObject();
        // A button off the screen is not tapped: what the player taps there is what he sees,
        // the pause menu's own buttons among it.
        if (!o.getComponent<engine::RectTransform>() || !o.activeInHierarchy()) continue;
        const testing_support::PlayerViewProbe before =
            testing_support::PlayerViewProbe::of(*player);
        const std::string name = o.name();
        tapAt(middleOfRect(o));
        ASSERT_NE(player, nullptr) << "a tap on the place of " << name << " left the level";
        const auto changed = testing_support::PlayerViewProbe::of(*player).differencesFrom(before);
        if (!changed.empty()) findings.push_back(name + ": " + changed.front());
        if (!hub->gamePaused) {
            findings.push_back(name + ": the tap resumed the game");
            testing_support::pressTouchButton("Pause Button", 2, [this](int n) { step(n); });
        }
        ASSERT_TRUE(hub->gamePaused);
    }
    for (const std::string& f : findings) ADD_FAILURE() << f;
    EXPECT_TRUE(compass->usingDevice) << "a tap behind the pause menu ended the examine";

    // Resume gives the examine its buttons back.
    engine::Transform* resume = hub->pauseMenu->transform().find("Resume Button");
    ASSERT_NE(resume, nullptr);
    tapAt(middleOfRect(resume->sceneObject()));
    ASSERT_FALSE(hub->gamePaused);
    step(5);
    for (const char* name : kExamineUseButtons)
        EXPECT_TRUE(useButtonShown(name)) << name << " after Resume";
}

}  // namespace
