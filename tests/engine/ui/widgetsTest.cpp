// Widgets driven through the event system: drop-down by pointer and by gamepad, toggles in a
// group, slider dragging and keys, button navigation.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "engine/ui/toggleGroup.h"
#include "tests/engine/ui/uiFixture.h"

using namespace ui_test;

namespace {

// Runs a drop-down, a toggle group, a slider and buttons through scripted input and checks their
// value, the selection and how often listeners are called. Each test builds its widgets on a fresh
// canvas, adds listeners, then alternates input with frames. Positions are given from the canvas
// centre while clicks use screen points, so {0, 100} on the canvas is clicked at (400, 400).
class Widgets : public UiFixture {
  protected:
    Dropdown& makeDropdown(SceneObject& root) {
        SceneObject& o = widget("Dropdown", root, {0, 100}, {200, 40});
        Dropdown& d = o.addComponent<Dropdown>();
        SceneObject& label = object("Label", &o.transform());
        // The caption is assigned before the options are added, because the pointer test expects
        // it to read "Low" before a single frame has run.
        d.captionText = &label.addComponent<Text>();
        d.addOptions({"Low", "Medium", "High"});
        return d;
    }
};

}  // namespace

TEST_F(Widgets, DropdownPicksAnOptionByPointer) {
    SceneObject& root = canvas();
    // Covers x 200..600 and y 240..440, so the click that picks an item lands inside this widget
    // too and must still reach the list.
    widget("Behind", root, {0, 40}, {400, 200});  // under the open list, drawn after the drop-down
    Dropdown& d = makeDropdown(root);
    std::vector<int> changes;
    d.onValueChanged.addListener([&](int v) { changes.push_back(v); });
    EXPECT_EQ(d.captionText->text, "Low");

    // The drop-down spans y 380..420; items are 30 high below it: 350..380, 320..350, 290..320.
    click({400, 400});
    ASSERT_TRUE(d.isExpanded());
    ASSERT_EQ(d.items().size(), 3u);
    EXPECT_EQ(events->currentSelectedGameObject(), d.items()[0]);
    // 305 falls in the lowest item, 290..320, which is index 2, "High".
    click({400, 305});
    EXPECT_FALSE(d.isExpanded());
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(d.captionText->text, "High");
    EXPECT_EQ(changes, (std::vector<int>{2}));
    // Picking hands the selection back from the item to the drop-down itself, so keys and gamepad
    // can carry on from there.
    EXPECT_EQ(events->currentSelectedGameObject(), &d.sceneObject());

    // A click outside the open list closes it without a change.
    click({400, 400});
    ASSERT_TRUE(d.isExpanded());
    // This point is clear of the drop-down, its list and "Behind", so no widget lies under it.
    click({100, 100});
    EXPECT_FALSE(d.isExpanded());
    EXPECT_EQ(d.value(), 2);
    // isExpanded() is false at once, but the list's object is only expected to be gone after
    // another frame.
    step();
    EXPECT_EQ(SceneObject::find("Dropdown List"), nullptr);
    EXPECT_EQ(changes.size(), 1u);
}

TEST_F(Widgets, DropdownPicksAnOptionByGamepad) {
    SceneObject& root = canvas();
    Dropdown& d = makeDropdown(root);
    // Starting on the middle option shows that the list opens on the current value and not simply
    // on the first item.
    d.setValueWithoutNotify(1);
    int changes = 0;
    d.onValueChanged.addListener([&](int) { ++changes; });
    events->setSelectedGameObject(&d.sceneObject());
    script.connectGamepad(0, "Pad");
    step();

    script.pressGamepadButton(0, 0);  // Submit opens the list on the current option
    step();
    // The button has to be let go for a frame, or the second Submit below would not be a new
    // press.
    script.releaseGamepadButton(0, 0);
    step();
    ASSERT_TRUE(d.isExpanded());
    EXPECT_EQ(events->currentSelectedGameObject(), d.items()[1]);

    script.setGamepadAxis(0, GamepadAxis::DPadY, -1);  // down one item
    step();
    // Centring the axis ends the move after one step, from item 1 to item 2; held down, it could
    // repeat.
    script.setGamepadAxis(0, GamepadAxis::DPadY, 0);
    step();
    EXPECT_EQ(events->currentSelectedGameObject(), d.items()[2]);
    script.pressGamepadButton(0, 0);
    step();
    EXPECT_FALSE(d.isExpanded());
    EXPECT_EQ(d.value(), 2);
    EXPECT_EQ(changes, 1);

    // Cancel closes an open list; indices out of range are clamped.
    script.releaseGamepadButton(0, 0);
    step();
    d.show();
    script.pressGamepadButton(0, 1);
    step();
    EXPECT_FALSE(d.isExpanded());
    // Three options make the valid indices 0..2, so 7 becomes 2 and -3 becomes 0.
    d.setValue(7);
    EXPECT_EQ(d.value(), 2);
    d.setValue(-3);
    EXPECT_EQ(d.value(), 0);
}

TEST_F(Widgets, ToggleGroupKeepsOneOn) {
    SceneObject& root = canvas();
    ToggleGroup& group = root.addComponent<ToggleGroup>();
    std::vector<std::string> changes;
    std::vector<Toggle*> toggles;
    for (int i = 0; i < 3; ++i) {
        Toggle& t =
            widget("T" + std::to_string(i), root, {-200.0f + 200 * i, 0}).addComponent<Toggle>();
        // The starting state is set without notifying and the listener is added last, so `changes`
        // holds only what the clicks cause.
        t.setIsOnWithoutNotify(i == 0);
        t.setGroup(&group);
        // `i` is captured by copy because the listener runs after the loop has ended; `changes`
        // outlives the clicks and is captured by reference.
        t.onValueChanged.addListener(
            [&changes, i](bool on) { changes.push_back(std::to_string(i) + (on ? "+" : "-")); });
        toggles.push_back(&t);
    }
    click({600, 300});  // T2
    // The toggle being replaced reports before the one clicked, so a listener hears "0-" first and
    // then "2+".
    EXPECT_EQ(changes, (std::vector<std::string>{"0-", "2+"}));
    click({600, 300});  // the last one on stays on
    EXPECT_TRUE(toggles[2]->isOn());
    EXPECT_EQ(changes.size(), 2u);

    group.allowSwitchOff = true;
    // With switching off allowed, the same click now turns T2 off and adds the third entry. The
    // silent change to toggles[1] below adds none.
    click({600, 300});
    EXPECT_FALSE(group.anyTogglesOn());
    toggles[1]->setIsOnWithoutNotify(true);
    EXPECT_EQ(changes.size(), 3u);
    EXPECT_EQ(group.getFirstActiveToggle(), toggles[1]);
}

TEST_F(Widgets, SliderFollowsThePointerAndKeys) {
    SceneObject& root = canvas();
    SceneObject& o = widget("Slider", root, {0, 0}, {200, 20});  // x 300..500
    Slider& s = o.addComponent<Slider>();
    SceneObject& fill = object("Fill", &o.transform());
    auto& fillRect = fill.addComponent<RectTransform>();
    s.fillRect = &fillRect;
    // The value is the pointer's share of the width times the maximum: x 350 gives (350 - 300) /
    // 200 * 10 = 2.5, and x 450 gives 7.5.
    s.setMaxValue(10);
    std::vector<float> values;
    s.onValueChanged.addListener([&](float v) { values.push_back(v); });

    script.moveMouse({350, 300});
    script.pressMouseButton(0);
    step();
    EXPECT_FLOAT_EQ(s.value(), 2.5f);
    script.moveMouse({450, 300});
    step();
    script.moveMouse({600, 300});  // past the end: clamped
    step();
    script.releaseMouseButton(0);
    step();
    // One entry per change: the release at x 600 leaves the value at 10 and adds nothing.
    EXPECT_EQ(values, (std::vector<float>{2.5f, 7.5f, 10.0f}));
    EXPECT_EQ(fillRect.anchorMax.x, 1.0f);

    s.setWholeNumbers(true);
    // Rounded to 3 on the way in, and `values` keeps its three entries because listeners are not
    // told.
    s.setValueWithoutNotify(3.4f);
    EXPECT_EQ(s.value(), 3.0f);
    EXPECT_EQ(values.size(), 3u);
    // Left and right keys step by 1 for whole numbers.
    events->setSelectedGameObject(&o);
    script.pressKey(KeyCode::RightArrow);
    step();
    EXPECT_EQ(s.value(), 4.0f);
    // Lowering the maximum below the current value pulls the value down with it, from 4 to 2.
    s.setMaxValue(2);
    EXPECT_EQ(s.value(), 2.0f);
    // NaN compares false with every bound, so clamping alone cannot be relied on to stop it; the
    // slider must keep its 2 and log the refusal.
    s.setValue(std::nanf(""));
    EXPECT_EQ(s.value(), 2.0f);
    EXPECT_TRUE(log.contains("Slider Slider: value nan ignored"));
}

TEST_F(Widgets, KeysMoveTheSelectionBetweenButtons) {
    SceneObject& root = canvas();
    Button& left = widget("Left", root, {-200, 0}).addComponent<Button>();
    Button& right = widget("Right", root, {200, 0}).addComponent<Button>();
    Button& below = widget("Below", root, {-200, -200}).addComponent<Button>();
    int submits = 0;
    right.onClick.addListener([&] { ++submits; });
    events->setSelectedGameObject(&left.sceneObject());
    // The second argument is a frame number that runs on through the test: step(4) plays frames 1
    // to 4, so the later Down press is given 5.
    script.pressKey(KeyCode::RightArrow, 1);
    script.releaseKey(KeyCode::RightArrow, 2);
    script.pressKey(KeyCode::Return, 3);
    script.releaseKey(KeyCode::Return, 4);
    step(4);
    EXPECT_EQ(events->currentSelectedGameObject(), &right.sceneObject());
    // Only "Right" has a listener, so one submit shows that Return arrived after the arrow had
    // moved the selection.
    EXPECT_EQ(submits, 1);
    EXPECT_EQ(right.currentSelectionState(), Selectable::SelectionState::Selected);

    // Explicit navigation: down from "Right" goes where it says.
    right.navigation.mode = Navigation::Mode::Explicit;
    right.navigation.selectOnDown = &below;
    script.pressKey(KeyCode::DownArrow, 5);
    step();
    EXPECT_EQ(events->currentSelectedGameObject(), &below.sceneObject());

    // Holding a direction repeats after the delay: nothing lies further down, left goes up-left.
    script.releaseKey(KeyCode::DownArrow, 6);
    step();
    // "Right" is level with "Left" and so does not count as above it. From "Below" both are
    // higher, and "Left", straight overhead, is chosen.
    EXPECT_EQ(left.findSelectableOnUp(), nullptr);
    EXPECT_EQ(below.findSelectableOnUp(), &left);
}
