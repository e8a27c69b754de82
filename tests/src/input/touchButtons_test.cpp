// Buttons wired to callbacks: the press and release lists, the release reported once when a held
// button is switched off or away, and the two-colour image.
#include "engine/ui/image.h"
#include "engine/ui/pointerEventData.h"
#include "src/input/touch/touchButtonColorChangeSystem.h"
#include "src/input/touch/touchButtonEventSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

class TouchButtons : public testing_support::SceneFixture {
  protected:
    std::vector<std::string> calls;
    engine::PointerEventData pointer;

    touchButtonEventSystem& eventButton(bool enabled) {
        auto& button = objectWith<touchButtonEventSystem>("Button");
        button.eventEnabled = enabled;
        button.eventOnPressDown.addListener([this] { calls.push_back("down"); });
        button.eventOnPressUp.addListener([this] { calls.push_back("up"); });
        return button;
    }
};

}  // namespace

TEST_F(TouchButtons, PressAndReleaseFireOnlyWhileEventsAreEnabled) {
    auto& button = eventButton(false);
    button.onPointerDown(pointer);
    button.onPointerUp(pointer);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(button.buttonPressed);

    // A release without a reported press (events switched on while the finger was down) is
    // not reported either.
    button.eventEnabled = true;
    button.onPointerUp(pointer);
    EXPECT_TRUE(calls.empty());
    button.onPointerDown(pointer);
    EXPECT_TRUE(button.buttonPressed);
    button.onPointerUp(pointer);
    EXPECT_FALSE(button.buttonPressed);
    EXPECT_EQ(calls, (std::vector<std::string>{"down", "up"}));
}

TEST_F(TouchButtons, AHeldButtonReportsItsReleaseOnceWhenSwitched) {
    // Each way of switching a held button: its release is reported once, and the finger's later
    // release adds nothing.
    struct Case {
        const char* name;
        void (*switchOff)(touchButtonEventSystem&);
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"events off",
         [](touchButtonEventSystem& b) { b.setEventEnabledState(false); },
         {"down", "up"}},
        // Switching the events on again still ends the press.
        {"events on again",
         [](touchButtonEventSystem& b) { b.setEventEnabledState(true); },
         {"down", "up"}},
        {"component disabled",
         [](touchButtonEventSystem& b) { b.setEnabled(false); },
         {"down", "up"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        calls.clear();
        auto& button = eventButton(true);
        button.onPointerDown(pointer);
        c.switchOff(button);
        EXPECT_FALSE(button.buttonPressed);
        if (button.isActiveAndEnabled()) button.onPointerUp(pointer);
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(TouchButtons, ColorChangeSetsTheImageToEitherColour) {
    auto& image = objectWith<engine::Image>("Icon");
    auto& colors = objectWith<touchButtonColorChangeSystem>("Colors");
    colors.setPressedColor();  // without an image: nothing
    colors.mainImage = &image;
    colors.regularColor = {0.2f, 0.4f, 0.6f, 1};
    colors.pressedColor = {1, 0, 0, 0.5f};
    colors.setPressedColor();
    EXPECT_EQ(image.color, colors.pressedColor);
    colors.setRegularColor();
    EXPECT_EQ(image.color, colors.regularColor);
}
