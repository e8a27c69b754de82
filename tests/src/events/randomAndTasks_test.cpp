// Random events with their probability gate, and the task counter with named tasks, order and
// the undo of a reached goal.
#include <gtest/gtest.h>

#include "engine/math/random.h"
#include "src/core/events/randomEventSystem.h"
#include "src/core/events/taskCounterSystem.h"
#include "tests/src/events/eventsScene.h"

namespace {

// Every entry notes its own name when it fires, so the tests read activations straight from the
// notes, by count or by order.
class RandomEvents : public EventsScene {
  protected:
    // A fixed seed makes the draws the same on each run, so the statistical limits below cannot
    // fail now and then by bad luck.
    void SetUp() override { engine::Random::initState(1234); }

    randomEventSystem& randomEvents(const std::vector<std::string>& names) {
        randomEventSystem& r = objectWith<randomEventSystem>("Dice");
        for (const std::string& name : names) r.randomEventInfoList.emplace_back().Name = name;
        for (auto& entry : r.randomEventInfoList)
            entry.eventToActive.addListener(noting(entry.Name));
        return r;
    }
    int count(const std::string& text) const {
        int n = 0;
        // The comparison yields 0 or 1, so the sum is the number of matching notes.
        for (const note& x : notes) n += x.text == text;
        return n;
    }
};

TEST_F(RandomEvents, theProbabilityGatePassesBelowThePercentage) {
    randomEventSystem& r = randomEvents({"Never", "Always", "Half"});
    // The fixed index takes the place of the draw, so each entry gets exactly 1000 tries and only
    // its probability gate decides.
    r.useSameIndexValue = true;
    const float percent[] = {0, 100, 50};
    for (int i = 0; i < 3; ++i) {
        r.randomEventInfoList[i].useProbabilityToActivateEvent = true;
        r.randomEventInfoList[i].probabilityToActivateEvent = percent[i];
    }
    for (int i = 0; i < 3; ++i) {
        r.sameIndexValueToUse = i;
        for (int k = 0; k < 1000; ++k) r.callRandomEvent();
    }
    EXPECT_EQ(count("Never"), 0);
    EXPECT_EQ(count("Always"), 1000);
    // At 50 percent, 1000 tries give about 500 passes with a standard deviation near 16, so 70
    // either way is more than four deviations. The entries at 0 and 100 percent have no such
    // leeway.
    EXPECT_GT(count("Half"), 430);
    EXPECT_LT(count("Half"), 570);
}

TEST_F(RandomEvents, drawsCoverEveryEntryAndAOneShotEntryFiresOnce) {
    randomEventSystem& r = randomEvents({"A", "B", "C"});
    r.randomEventInfoList[1].disableEventAfterActivation = true;
    // An even draw over three entries lands on each about 100 times in 300, so 50 is a loose lower
    // limit for A and C. B clears its own `eventEnabled` when it first fires, and later draws
    // cannot bring it back.
    for (int k = 0; k < 300; ++k) r.callRandomEvent();
    EXPECT_GT(count("A"), 50);
    EXPECT_EQ(count("B"), 1);
    EXPECT_GT(count("C"), 50);
    EXPECT_FALSE(r.randomEventInfoList[1].eventEnabled);
}

TEST_F(RandomEvents, namesIndexesAndTheGates) {
    randomEventSystem& r = randomEvents({"A", "B"});
    r.callRandomEventByName("B");
    // Names are matched with their case, so "b" finds nothing.
    r.callRandomEventByName("b");
    // Two entries make 0 and 1 the valid indexes; one past the end and a negative one are both
    // ignored.
    r.activateEvent(2);
    r.activateEvent(-1);
    // This gate holds back the draw and the call by name, while the direct index still gets
    // through and supplies the "A" below.
    r.setIgnoreRandomEventActiveState(true);
    r.callRandomEvent();
    r.callRandomEventByName("A");
    r.activateEvent(0);  // a direct index is not gated
    r.setIgnoreRandomEventActiveState(false);
    // The second gate is tested alone, after the first is opened again; it stops the draw too, so
    // the notes stay at "B" and "A".
    r.setRandomEventsEnabledState(false);
    r.callRandomEvent();
    EXPECT_EQ(texts(), (std::vector<std::string>{"B", "A"}));

    randomEventSystem& empty = objectWith<randomEventSystem>("Empty");
    empty.callRandomEvent();  // nothing to draw from
}

TEST_F(RandomEvents, theDebugPrintNamesTheEntryAndTheDraw) {
    randomEventSystem& r = randomEvents({"Thunder"});
    r.showDebugPrint = true;
    r.randomEventInfoList[0].useProbabilityToActivateEvent = true;
    // At 100 percent the gate is sure to pass, so the line that reports the activation is sure to
    // appear.
    r.randomEventInfoList[0].probabilityToActivateEvent = 100;
    r.callRandomEventByName("Thunder");
    const auto lines = log.messages();
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Thunder");
    // The drawn number in the middle varies, so only the ends are compared: `rfind` from position
    // 0 returning 0 means the line starts with this text, and the last five characters hold the
    // result.
    EXPECT_EQ(lines[1].rfind("probability result ", 0), 0u);
    EXPECT_EQ(lines[1].substr(lines[1].size() - 5), " True");
    EXPECT_EQ(lines[2], "Thunder event activated properly");
}

class TaskCounter : public EventsScene {
  protected:
    taskCounterSystem& counter(int goal) {
        taskCounterSystem& t = objectWith<taskCounterSystem>("Puzzle");
        t.numberOfTasks = goal;
        t.eventOnTaskCounterComplete.addListener(noting("complete"));
        t.eventOnUndoTaskComplete.addListener(noting("undo"));
        return t;
    }
    taskCounterSystem& named(const std::vector<std::string>& tasks) {
        // The goal starts at 0 because the system takes it from the length of the task list: three
        // names give a goal of 3.
        taskCounterSystem& t = counter(0);
        for (const std::string& name : tasks) t.taskInfoList.push_back({name, false});
        return t;
    }
};

TEST_F(TaskCounter, countingReachesTheGoalOnce) {
    struct Case {
        const char* what;
        bool resetOnComplete;
        std::vector<int> amounts;
        int completions;
        int counterAfter;
    };
    // The goal is 3 in each case. Seven single steps with the reset complete at the third and
    // sixth and leave 1. From 0, -1 and -3 stay at 0, so +1 gives 1. Adding 2 and then 5 gives 7:
    // the overshoot is kept, not cut to the goal.
    const Case cases[] = {
        {"three then one more", false, {1, 1, 1, 1}, 1, 3},
        {"repeatable goal", true, {1, 1, 1, 1, 1, 1, 1}, 2, 1},
        {"never below zero", false, {-1, -3, 1}, 0, 1},
        {"several at once", false, {2, 5}, 1, 7},
        {"down then up", false, {2, -1, 2}, 1, 3},
    };
    for (const Case& c : cases) {
        notes.clear();
        taskCounterSystem& t = counter(3);
        t.resetCounterOnTaskComplete = c.resetOnComplete;
        for (int n : c.amounts) t.increaseMultipleTaskCounter(n);
        EXPECT_EQ(static_cast<int>(notes.size()), c.completions) << c.what;
        EXPECT_EQ(t.currentTaskCounter, c.counterAfter) << c.what;
    }
}

TEST_F(TaskCounter, operationsAndResets) {
    taskCounterSystem& t = counter(4);
    t.completeTaskCounter();
    EXPECT_TRUE(t.taskComplete);
    // The completed state has to be cleared as well as the count, since a reached goal ignores
    // further counting.
    t.resetTaskCounterAndDisableTaskComplete();
    t.setTaskCounterEnabledState(false);
    // Ignored while disabled; if the 9 counted, it would pass the goal of 4 and leave a second
    // "complete".
    t.increaseMultipleTaskCounter(9);
    t.setTaskCounterEnabledState(true);
    t.increaseTaskCounter();
    // 1 minus 3 stops at 0.
    t.decreaseMultipleTaskCounter(3);
    EXPECT_EQ(t.currentTaskCounter, 0);
    t.increaseMultipleTaskCounter(3);
    // The 3 counted so far is dropped, so the next increase gives 1 rather than reaching the goal
    // of 4.
    t.resetTaskCounter();
    t.increaseTaskCounter();
    EXPECT_EQ(t.currentTaskCounter, 1);
    EXPECT_EQ(notes.size(), 1u);
}

TEST_F(TaskCounter, namedTasksInOrder) {
    taskCounterSystem& t = named({"Red", "Green", "Blue"});
    t.makeTasksInOrderEnabled = true;
    t.addTaskCompleteState("Green");  // out of order: ignored
    EXPECT_EQ(t.currentTaskCounter, 0);
    // The goal is taken from the list even though the call itself was refused.
    EXPECT_EQ(t.numberOfTasks, 3);
    t.addTaskCompleteState("Red");
    t.addTaskCompleteState("Red");  // already complete
    // A repeated name and an unknown one both leave the count at 1, without an error.
    t.addTaskCompleteState("Purple");
    EXPECT_EQ(t.currentTaskCounter, 1);

    // With the reset, a wrong press clears the progress made so far.
    t.resetTaskCounterOnIncorrectOrder = true;
    // Green is due next, so Blue is wrong: the count returns to 0 and Red loses its mark, which
    // lets the whole order be played again from the start.
    t.addTaskCompleteState("Blue");
    EXPECT_EQ(t.currentTaskCounter, 0);
    EXPECT_FALSE(t.taskInfoList[0].taskComplete);
    for (const char* name : {"Red", "Green", "Blue"}) t.addTaskCompleteState(name);
    EXPECT_EQ(texts(), std::vector<std::string>{"complete"});
}

TEST_F(TaskCounter, aReachedGoalIgnoresCountingUnlessUndoIsAsked) {
    taskCounterSystem& t = named({"Left", "Right"});
    t.showDebugPrint = true;
    t.addTaskCompleteState("Left");
    t.addTaskCompleteState("Right");
    // The count stays at 2, but the mark on "Right" is cleared all the same, so it can be marked
    // again further down.
    t.removeTaskCompleteState("Right");  // no undo asked: the goal stays reached
    EXPECT_TRUE(t.taskComplete);
    EXPECT_EQ(t.currentTaskCounter, 2);

    t.checkIfUndoTaskComplete = true;
    t.addTaskCompleteState("Right");  // marked again, but a reached goal does not count
    t.increaseTaskCounter();
    EXPECT_EQ(t.currentTaskCounter, 2);
    // 2 minus 1 is below the goal of 2, so the completion is undone; marking "Left" again brings
    // the count back to 2 and completes a second time.
    t.removeTaskCompleteState("Left");
    EXPECT_FALSE(t.taskComplete);
    EXPECT_EQ(t.currentTaskCounter, 1);
    t.addTaskCompleteState("Left");
    EXPECT_EQ(texts(), (std::vector<std::string>{"complete", "undo", "complete"}));
    // Calls that were ignored print nothing, so the log lists only the changes that took effect.
    EXPECT_EQ(log.messages(),
              (std::vector<std::string>{"Increasing Task Counter In 1",
                                        "Increasing Task Counter In 1", "Task Complete",
                                        "Decreasing Task Counter In 1", "Undoing task Complete",
                                        "Increasing Task Counter In 1", "Task Complete"}));
}

TEST_F(TaskCounter, anUndoNeedsTheCounterToFallBelowTheGoal) {
    taskCounterSystem& t = counter(3);
    t.checkIfUndoTaskComplete = true;
    t.increaseMultipleTaskCounter(5);
    // 5 minus 2 equals the goal of 3, and equal is not below, so the goal stays reached. One more
    // decrease gives 2 and undoes it.
    t.decreaseMultipleTaskCounter(2);
    EXPECT_TRUE(t.taskComplete);
    EXPECT_EQ(t.currentTaskCounter, 3);
    t.decreaseTaskCounter();
    EXPECT_FALSE(t.taskComplete);
    t.resetTasksListCompleteState();  // the goal's state is left alone
    // Setting the state directly raises no event, so the notes end with one "complete" and one
    // "undo" although the state is true again.
    t.setTaskCompleteState(true);
    t.resetTasksListCompleteState();
    EXPECT_TRUE(t.taskComplete);
    EXPECT_EQ(texts(), (std::vector<std::string>{"complete", "undo"}));
}

}  // namespace
