// A finger on an on-screen button, delivered by the touch layer and the UI event system, fires
// the button's press once per finger-down and its release once per lift, whatever other fingers
// do in the frames after.
#include <functional>

#include "engine/ui/canvas.h"
#include "engine/ui/eventSystem.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/uiScreen.h"
#include "src/input/touch/touchButtonListener.h"
#include "tests/src/input/inputScene.h"

namespace {

struct Case {
    const char* what;
    engine::Platform platform;
    // Input given before frame i of the run.
    void (*input)(engine::ScriptedInput&, int frame);
    // What the hero's handlers heard in each frame of the run.
    std::vector<std::string> heard;
};

constexpr Vector2 kButton{150, 150};
constexpr Vector2 kElsewhere{600, 300};

class TouchPress : public InputScene, public ::testing::WithParamInterface<Case> {
  protected:
    // The hero's "Jump" (went down) and "Fire" (came up) both read the touch panel's only
    // button, a 100 x 100 image centred at `kButton` on an overlay canvas.
    void buildTouchLevel() {
        engine::UiScreen::setSize(800, 600);
        objectWith<engine::EventSystem>("EventSystem");
        SceneObject& canvas = object("Touch Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        SceneObject& panel = object("Main Panel", &canvas.transform());
        auto& panelRect = panel.addComponent<engine::RectTransform>();
        panelRect.anchorMin = {0, 0};
        panelRect.anchorMax = {1, 1};
        panelRect.sizeDelta = {0, 0};
        SceneObject& jump = object("Jump Button", &panel.transform());
        auto& rect = jump.addComponent<engine::RectTransform>();
        rect.anchorMin = rect.anchorMax = {0, 0};
        rect.anchoredPosition = kButton;
        rect.sizeDelta = {100, 100};
        jump.addComponent<engine::Image>();
        jump.addComponent<touchButtonListener>();
        auto& panels = hero_panels();
        panels.touchPanelsInfoList = {{"Main", &panel}};
        buildLevel([](inputManager& m) {
            for (auto& action : m.multiAxesList[0].axes) {
                action.touchButtonPanelIndex = 1;
                action.touchButtonIndex = 0;
            }
        });
        hero.input->multiAxesList[0].axes[1].buttonPressType = inputManager::buttonType::getKeyUp;
        hero.input->mainPlayerInputPanelSystem = &panels;
        game->useTouchControls = true;  // a desktop player may choose the touch controls too
        step(1);
        passInitialWait();
    }
};

TEST_P(TouchPress, OneFingerDownIsOnePressAndOneLiftOneRelease) {
    const Case& c = GetParam();
    engine::Application::setPlatform(c.platform);
    buildTouchLevel();
    ASSERT_TRUE(table->usingTouchControls);
    std::vector<std::string> heard;
    for (int frame = 0; frame < static_cast<int>(c.heard.size()); ++frame) {
        c.input(scripted(), frame);
        handlers->calls.clear();
        step(1);
        std::string calls;
        for (const std::string& call : handlers->calls) calls += (calls.empty() ? "" : " ") + call;
        heard.push_back(calls);
    }
    EXPECT_EQ(heard, c.heard);
}

INSTANTIATE_TEST_SUITE_P(
    Fingers, TouchPress,
    ::testing::Values(Case{"OneFingerOnAPhone",
                           engine::Platform::Android,
                           [](engine::ScriptedInput& in, int frame) {
                               if (frame == 0) in.touchDown(4, kButton);
                               if (frame == 3) in.touchUp(4, kButton);
                           },
                           {"jump", "", "", "fire", "", ""}},
                      Case{"AnotherFingerLandsAndLiftsElsewhereTheFrameAfter",
                           engine::Platform::Android,
                           [](engine::ScriptedInput& in, int frame) {
                               if (frame == 0) in.touchDown(4, kButton);
                               if (frame == 1) in.touchDown(5, kElsewhere);
                               if (frame == 3) in.touchUp(4, kButton);
                               if (frame == 4) in.touchUp(5, kElsewhere);
                           },
                           {"jump", "", "", "fire", "", ""}},
                      // Off a touch platform the table reads the mouse as the finger, so a real
                      // finger's lift is not seen; its press must still count once.
                      Case{"AFingerOnADesktop",
                           engine::Platform::Desktop,
                           [](engine::ScriptedInput& in, int frame) {
                               if (frame == 0) in.touchDown(4, kButton);
                               if (frame == 3) in.touchUp(4, kButton);
                           },
                           {"jump", "", "", "", "", ""}},
                      Case{"AMouseClickOnADesktop",
                           engine::Platform::Desktop,
                           [](engine::ScriptedInput& in, int frame) {
                               if (frame == 0) {
                                   in.moveMouse(kButton);
                                   in.pressMouseButton(0);
                               }
                               if (frame == 3) in.releaseMouseButton(0);
                           },
                           {"jump", "", "", "fire", "", ""}}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.what); });

}  // namespace
