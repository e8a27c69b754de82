// The small input helpers: category pause and resume, key chords in counting and ordered mode
// with the time limit, and the movement-axis text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "src/input/playerInputManager.h"
#include "src/input/smallInputHelpers.h"
#include "tests/support/sceneFixture.h"

namespace {

// Each helper is driven by direct calls, without key presses. The pause and text tests read or
// fill a router built by hand, and the chord tests call the counting component and note its
// counter after each call.
class InputHelpers : public testing_support::SceneFixture {
  protected:
    // A router on an inactive object: only its group table is used.
    playerInputManager& router(const std::vector<std::pair<std::string, bool>>& groups) {
        SceneObject& o = object("Router");
        // Switched off before the component is added, so the router is never active and the values
        // a test writes into it stay put.
        o.setActive(false);
        playerInputManager& r = o.addComponent<playerInputManager>();
        for (const auto& [name, active] : groups) {
            playerInputManager::multiAxes group;
            group.axesName = name;
            group.currentlyActive = active;
            r.multiAxesList.push_back(group);
        }
        return r;
    }
    // One flag per group, in the order the test listed them, so a whole pause or resume is checked
    // in one comparison.
    static std::vector<bool> states(const playerInputManager& r) {
        std::vector<bool> out;
        for (const auto& g : r.multiAxesList) out.push_back(g.currentlyActive);
        return out;
    }
    static playerInputPauseSystem::inputCategoryInfo category(std::string name,
                                                              std::vector<std::string> groups) {
        playerInputPauseSystem::inputCategoryInfo c;
        c.Name = std::move(name);
        for (std::string& g : groups) c.inputInfoList.push_back({std::move(g), false});
        return c;
    }
};

TEST_F(InputHelpers, PauseRestoresExactlyWhatItSwitchedOff) {
    playerInputManager& r =
        router({{"Move", true}, {"Fire", true}, {"Map", false}, {"Menu", true}});
    auto& pause = objectWith<playerInputPauseSystem>("Pause");
    pause.mainPlayerInputManager = &r;
    // "Combat" appears twice: both entries count.
    pause.inputCategoryInfoList = {category("Combat", {"Move", "Map"}), category("UI", {"Menu"}),
                                   category("Combat", {"Fire"})};
    // Move and Fire go off through the two "Combat" entries. Map was off already, and Menu belongs
    // to "UI" and must not change.
    pause.pauseInputByCategory("Combat");
    EXPECT_EQ(states(r), (std::vector<bool>{false, false, false, true}));
    pause.resumeInputByCategory("Combat");
    EXPECT_EQ(states(r), (std::vector<bool>{true, true, false, true}));  // "Map" stays off

    // Twice before resuming: the second pause records the groups as off, so they stay off.
    pause.pauseInputByCategory("Combat");
    // This overwrites the record of the first pause, so pauses do not nest: one resume after two
    // pauses switches nothing back on.
    pause.pauseInputByCategory("Combat");
    pause.resumeInputByCategory("Combat");
    EXPECT_EQ(states(r), (std::vector<bool>{false, false, false, true}));
    pause.pauseInputByCategory("combat");  // names are compared exactly
    // "UI" was never paused. Resuming it leaves Menu on, although its entry was created with
    // false.
    pause.resumeInputByCategory("UI");
    EXPECT_EQ(states(r), (std::vector<bool>{false, false, false, true}));
    EXPECT_EQ(pause.currentInputInfo, nullptr);
}

// A press adds one and a release takes one away; the event fires when a press brings the count to
// numberOfKeysToPress, here 2. Without the reset, press, press, release, press gives 1, 2, 1, 2
// and fires twice. With it, the second press fires and drops the count to 0, the release takes it
// to -1, and the last press only gets back to 0.
TEST_F(InputHelpers, CountingModeFiresAtTheCountEveryTimeItIsReached) {
    for (bool resetAtEnd : {false, true}) {
        SCOPED_TRACE(resetAtEnd);
        auto& keys = objectWith<pressMultipleKeysActionInputSystem>("Keys");
        keys.numberOfKeysToPress = 2;
        keys.resetNumberOfKeysPressedAtEnd = resetAtEnd;
        int fired = 0;
        keys.eventToUseOnKeysPressed.addListener([&] { ++fired; });
        std::vector<int> counts;
        for (bool press : {true, true, false, true}) {
            keys.setPressedKeyState(press);
            // Read after the call returns, so a count that reached 2 and was reset shows as 0.
            counts.push_back(keys.currentNumberOfKeysPressed);
        }
        if (resetAtEnd) {
            EXPECT_EQ(counts, (std::vector<int>{1, 0, -1, 0}));
            EXPECT_EQ(fired, 1);
        } else {
            EXPECT_EQ(counts, (std::vector<int>{1, 2, 1, 2}));
            EXPECT_EQ(fired, 2);
        }
        // More releases than presses go below 0; presses must make up for it.
        keys.currentNumberOfKeysPressed = 0;
        keys.setPressedKeyState(false);
        keys.setPressedKeyState(false);
        EXPECT_EQ(keys.currentNumberOfKeysPressed, -2);
        // With checking switched off, a press is ignored and the count stays at -2 instead of
        // rising to -1.
        keys.setCheckPressKeysEnabledState(false);
        keys.setPressedKeyState(true);
        EXPECT_EQ(keys.currentNumberOfKeysPressed, -2);
    }
}

TEST_F(InputHelpers, OrderedModeCountsOnlyTheNextKey) {
    // `presses` are key ids counted from 0, and `counts` is the counter after each of them. A
    // press counts only if its id equals the current count.
    struct Case {
        bool resetOnWrongOrder;
        std::vector<int> presses;
        std::vector<int> counts;
        int fired;
    };
    // In the first case key 2 comes while 1 is due and is ignored, so 1 and 2 still complete the
    // chord. In the second the same mistake resets to 0, and the remaining 1 and 2 are wrong too
    // because 0 is due again. The third starts over with 0 and completes.
    const std::vector<Case> cases = {
        {false, {0, 2, 1, 2}, {1, 1, 2, 3}, 1},
        {true, {0, 2, 1, 2}, {1, 0, 0, 0}, 0},
        {true, {0, 2, 0, 1, 2}, {1, 0, 1, 2, 3}, 1},
    };
    for (const Case& c : cases) {
        auto& keys = objectWith<pressMultipleKeysActionInputSystem>("Keys");
        keys.numberOfKeysToPress = 3;
        keys.resetNumberOfKeysPressedIfNotCorrectOrder = c.resetOnWrongOrder;
        int fired = 0;
        keys.eventToUseOnKeysPressed.addListener([&] { ++fired; });
        std::vector<int> counts;
        for (int id : c.presses) {
            keys.setPressedKeyStateInOrder(id);
            counts.push_back(keys.currentNumberOfKeysPressed);
        }
        EXPECT_EQ(counts, c.counts);
        EXPECT_EQ(fired, c.fired);
    }
}

// The limit of 1 s runs from the previous key. Both runs get the same three presses; they differ
// only in what becomes of the late one. It either counts as the first key of a new chord, giving
// 1, or is dropped with the old chord, giving 0.
TEST_F(InputHelpers, LateKeyStartsANewCountOrIsLost) {
    for (bool cancel : {false, true}) {
        SCOPED_TRACE(cancel);
        log.clear();
        auto& keys = objectWith<pressMultipleKeysActionInputSystem>("Keys");
        keys.numberOfKeysToPress = 3;
        keys.resetNumberOfKeysAfterDelay = true;
        keys.maxDelayToPressKeys = 1;
        keys.cancelActionIfMaxDelayReached = cancel;
        keys.showDebugPrint = true;
        step(6);  // the game clock is past 0, so a key can be stamped
        keys.setPressedKeyState(true);
        step(30);  // 0.5 s: in time
        keys.setPressedKeyState(true);
        EXPECT_EQ(keys.currentNumberOfKeysPressed, 2);
        step(90);  // 1.5 s: too late
        keys.setPressedKeyState(true);
        EXPECT_EQ(keys.currentNumberOfKeysPressed, cancel ? 0 : 1);
        // The timeout message appears in both runs, even though only one of them discards the late
        // key. The fourth message tells them apart.
        std::vector<std::string> expected = {"increasing counter", "increasing counter",
                                             "Pressed out of time, cancelling action"};
        expected.push_back(cancel ? "cancelling action" : "increasing counter");
        EXPECT_EQ(log.messages(), expected);
        // After a cancel no time stamp may remain, or the next first key would be measured against
        // the abandoned chord. When the late key starts a new count, its own time is kept.
        EXPECT_EQ(keys.lastTimeKeyPressed > 0, !cancel);
    }
}

TEST_F(InputHelpers, MovementAxisIsShownAsText) {
    playerInputManager& r = router({});
    // Set by hand; the router's object is inactive, so nothing recomputes the axis between the
    // steps.
    r.movementAxis = Vector2(0.5f, -1);
    auto& text = objectWith<engine::Text>("Text");
    auto& show = objectWith<showPlayerInputValues>("Show");
    show.inputText = &text;
    show.playerInput = &r;
    step();
    EXPECT_EQ(text.text, "(0.50, -1.00)");
    // The axis field still holds (0.5, -1), so the zeros show that the text takes the pause into
    // account and does not just print the field.
    r.inputPaused = true;  // the router's own rule: no movement while its input is paused
    step();
    EXPECT_EQ(text.text, "(0.00, 0.00)");
}

}  // namespace
