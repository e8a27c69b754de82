// Press-delay and multi-click gestures, driven by the game clock at fixed frames of 0.1 s.
#include "engine/core/messageTable.h"
#include "src/input/actionInputDelaySystem.h"
#include "src/input/inputDoubleClickEventSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

class counter : public engine::Behaviour {
  public:
    int count = 0;
    void inputCount() { ++count; }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable()).add("inputCount", &counter::inputCount);
        return &table;
    }
};

class Gestures : public testing_support::SceneFixture {
  protected:
    static constexpr float tick = 0.1f;
    counter* fired = nullptr;

    void SetUp() override {
        fired = &objectWith<counter>("Counter");
        step(1, tick);  // off clock 0, which the series mode reads as "no series"
    }

    actionInputDelaySystem& delay(actionInputDelaySystem::pressType type, float seconds,
                                  bool lower = false) {
        auto& d = objectWith<actionInputDelaySystem>("Delay");
        d.pressTypeCheck = type;
        d.actionDelay = seconds;
        d.useLowerDelay = lower;
        d.actionEvent.addPersistentListener(*fired, "inputCount");
        return d;
    }

    // Holds the button for `frames` frames of 0.1 s, calling the held handler each frame.
    void hold(actionInputDelaySystem& d, int frames) {
        for (int i = 0; i < frames; ++i) {
            d.inputSetPressedDownState();
            step(1, tick);
        }
    }

    inputDoubleClickEventSystem& clicks(int needed) {
        auto& c = objectWith<inputDoubleClickEventSystem>("Clicks");
        c.numberOfClicksToActivateInput = needed;
        c.eventOnActivateInput.addPersistentListener(*fired, "inputCount");
        return c;
    }

    // Presses once per entry, waiting the given frames of 0.1 s before each press.
    void pressAfter(inputDoubleClickEventSystem& c, std::initializer_list<int> gaps) {
        for (int gap : gaps) {
            step(gap, tick);
            c.checkClickInput();
        }
    }
};

TEST_F(Gestures, HoldFiresOnceAfterTheDelayAndNotBefore) {
    auto& d = delay(actionInputDelaySystem::pressType::hold, 0.5f);
    hold(d, 5);  // the fifth call comes 0.4 s after the press began
    EXPECT_EQ(fired->count, 0);
    hold(d, 1);  // 0.5 s: not yet past the delay
    EXPECT_EQ(fired->count, 0);
    hold(d, 1);  // 0.6 s
    EXPECT_EQ(fired->count, 1);
    hold(d, 20);
    EXPECT_EQ(fired->count, 1);
    EXPECT_TRUE(d.eventTriggered);

    // A release ends the press; the next hold measures from its own start.
    d.inpuSetPressedUpState();
    EXPECT_FALSE(d.pressedDown);
    hold(d, 6);
    EXPECT_EQ(fired->count, 1);
    hold(d, 1);
    EXPECT_EQ(fired->count, 2);
}

TEST_F(Gestures, TimedReleaseInsideAndOutsideTheWindow) {
    struct Case {
        const char* name;
        bool lower;
        int heldFrames;  // the press began this many frames of 0.1 s before the release
        int fires;
    } cases[] = {
        {"long press", false, 6, 1},
        {"short press", false, 3, 0},
        {"short press, lower delay", true, 3, 1},
        {"long press, lower delay", true, 6, 0},
    };
    for (const Case& c : cases) {
        fired->count = 0;
        auto& d = delay(actionInputDelaySystem::pressType::up, 0.5f, c.lower);
        hold(d, c.heldFrames);
        EXPECT_EQ(fired->count, 0) << c.name << ": nothing fires while held";
        d.inpuSetPressedUpState();
        EXPECT_EQ(fired->count, c.fires) << c.name;
        // A second release without a new press has no hold to judge.
        step(10, tick);
        d.inpuSetPressedUpState();
        EXPECT_EQ(fired->count, c.fires) << c.name << ": repeated release";
    }
}

TEST_F(Gestures, ReleaseWithoutAPressAndTheSwitchFireNothing) {
    auto& d = delay(actionInputDelaySystem::pressType::up, 0.5f);
    step(10, tick);
    d.inpuSetPressedUpState();
    EXPECT_EQ(fired->count, 0);

    d.checkInputEnabled = false;
    d.inputSetPressedDownState();
    EXPECT_FALSE(d.pressedDown);
    step(10, tick);
    d.inpuSetPressedUpState();
    EXPECT_EQ(fired->count, 0);
}

TEST_F(Gestures, QuickPressesFireAndASlowSeriesDoesNot) {
    auto& quick = clicks(2);
    pressAfter(quick, {1, 3});  // 0.3 s apart
    EXPECT_EQ(fired->count, 1);
    EXPECT_TRUE(quick.pressedInTime);
    EXPECT_EQ(quick.currentNumberOfClicks, 0);

    fired->count = 0;
    auto& slow = clicks(2);
    pressAfter(slow, {5, 5, 5, 5});  // 0.5 s apart: each press starts a new series
    EXPECT_EQ(fired->count, 0);
    EXPECT_EQ(slow.currentNumberOfClicks, 1);
    EXPECT_FALSE(slow.pressedInTime);

    // Three quick presses with three needed, after a slow one.
    fired->count = 0;
    auto& triple = clicks(3);
    pressAfter(triple, {1, 6, 2, 2});
    EXPECT_EQ(fired->count, 1);

    // With none needed, every press fires; switched off, none does.
    fired->count = 0;
    auto& any = clicks(0);
    pressAfter(any, {1, 10, 1});
    EXPECT_EQ(fired->count, 3);
    any.checkDoubleClickEnabled = false;
    pressAfter(any, {1});
    EXPECT_EQ(fired->count, 3);
}

TEST_F(Gestures, SeriesModeMeasuresTheWholeSeries) {
    auto series = [&]() -> inputDoubleClickEventSystem& {
        auto& c = clicks(3);
        c.useMaxTimeDuringAllClicks = true;
        c.maxTimeForAllClicks = 1;
        return c;
    };

    auto& inTime = series();
    pressAfter(inTime, {1, 4, 4});  // the third press 0.8 s after the first
    EXPECT_EQ(fired->count, 1);
    EXPECT_TRUE(log.contains("pressed in time"));
    EXPECT_EQ(inTime.lastTimeClickUsed, 0.0f);
    EXPECT_EQ(inTime.currentNumberOfClicks, 0);

    log.clear();
    auto& late = series();
    pressAfter(late, {1, 4, 8});  // the third press 1.2 s after the first
    EXPECT_EQ(fired->count, 1);
    EXPECT_TRUE(log.contains("amount pressed, but too much wait"));
    EXPECT_EQ(late.lastTimeClickUsed, 0.0f);

    // Too slow before the count is reached: the series is dropped with that press.
    log.clear();
    auto& dropped = series();
    pressAfter(dropped, {1, 12});
    EXPECT_TRUE(log.contains("too much wait"));
    EXPECT_EQ(dropped.currentNumberOfClicks, 0);
    pressAfter(dropped, {1, 1, 1});  // a fresh series starts with the next press
    EXPECT_EQ(fired->count, 2);
}

}  // namespace
