// When tasks run: the first step inside startTask, then each wait's resume point in the frame.
#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/task.h"
#include "engine/core/taskScheduler.h"
#include "engine/core/time.h"
#include "tests/engine/tasks/taskProbe.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Task;
using engine::TaskHandle;
using engine::Time;
using tasks_test::Probe;
using tasks_test::Trace;
using Lines = std::vector<std::string>;

class TaskWaits : public testing_support::SceneFixture {
  protected:
    Trace trace;
    Probe& probe(bool traceCalls = false) { return objectWith<Probe>("Probe", &trace, traceCalls); }
};

Task finishAtOnce(Probe& p) {
    p.note("body");
    co_return;
}

TEST_F(TaskWaits, FirstStepRunsInsideStartTask) {
    Probe& p = probe();
    TaskHandle waiting = p.startTask(p.waitThen(engine::nextFrame(), "a"));
    EXPECT_EQ(trace.lines, Lines{"f0 a:start"});
    EXPECT_TRUE(waiting.running());

    // A task that never waits has finished when the call returns; its frame is gone.
    TaskHandle done = p.startTask(finishAtOnce(p));
    EXPECT_EQ(trace.lines.back(), "f0 body");
    EXPECT_FALSE(done.empty());
    EXPECT_FALSE(done.running());
    EXPECT_EQ(engine.tasks().frameCount(), 1u);

    step();
    EXPECT_EQ(trace.lines.back(), "f1 a:resumed");
    EXPECT_FALSE(waiting.running());
    EXPECT_EQ(engine.tasks().frameCount(), 0u);
}

TEST_F(TaskWaits, DisabledBehaviourOnActiveObjectStartsAndKeepsTasks) {
    Probe& p = probe();
    p.setEnabled(false);
    TaskHandle h = p.startTask(p.waitFrames(2, "a"));
    EXPECT_TRUE(h.running());
    step(2);
    EXPECT_EQ(trace.lines, Lines{"f2 a:done"});
    EXPECT_TRUE(log.entries().empty());
}

// Every resume point in one frame, against the behaviour calls around it.
TEST_F(TaskWaits, ResumePointsFollowTheFrameOrder) {
    Probe& p = probe(true);
    p.startTask(p.waitThen(engine::waitForEndOfFrame(), "endOfFrame"));
    p.startTask(p.waitThen(engine::nextFrame(), "next"));
    p.startTask(p.waitThen(engine::waitForFixedUpdate(), "physics"));
    p.startTask(p.waitThen(engine::waitForSeconds(0), "zero"));
    p.startTask(p.waitThen(engine::waitUntil([] { return true; }), "until"));
    trace.lines.clear();

    step(1, 0.02f);  // exactly one physics step
    EXPECT_EQ(trace.lines, (Lines{"f1 fixedUpdate", "f1 physics:resumed", "f1 update",
                                  "f1 next:resumed", "f1 zero:resumed", "f1 until:resumed",
                                  "f1 lateUpdate", "f1 endOfFrame:resumed"}));
}

// A frame wait begun during the frame's updates belongs to the next frame, an end-of-frame wait
// to the same frame.
TEST_F(TaskWaits, WaitsBegunInUpdate) {
    Probe& p = probe();
    p.onUpdate = [](Probe& self) {
        if (Time::frameCount() != 1) return;
        self.startTask(self.waitThen(engine::nextFrame(), "next"));
        self.startTask(self.waitThen(engine::waitForSeconds(0), "zero"));
        self.startTask(self.waitThen(engine::waitUntil([] { return true; }), "until"));
        self.startTask(self.waitThen(engine::waitWhile([] { return false; }), "while"));
        self.startTask(self.waitThen(engine::waitForEndOfFrame(), "endOfFrame"));
    };
    step(2);
    EXPECT_EQ(trace.lines,
              (Lines{"f1 next:start", "f1 zero:start", "f1 until:start", "f1 while:start",
                     "f1 endOfFrame:start", "f1 endOfFrame:resumed", "f2 next:resumed",
                     "f2 zero:resumed", "f2 until:resumed", "f2 while:resumed"}));
}

// Game time at frame k of 60 Hz is k/60 s; a wait resumes at the first frame at or past it.
TEST_F(TaskWaits, GameTimeWaitsResumeAtTheFirstFramePastTheDelay) {
    struct Case {
        float seconds;
        int frame;
    };
    const Case cases[] = {{0.0f, 1},  {-1.0f, 1}, {0.0001f, 1}, {1.0f / 60.0f, 1},
                          {0.02f, 2}, {0.1f, 6},  {0.5f, 30},   {1.0f, 60}};
    Probe& p = probe();
    for (const Case& c : cases)
        p.startTask(p.waitThen(engine::waitForSeconds(c.seconds), std::to_string(c.seconds)));
    trace.lines.clear();
    step(60);
    ASSERT_EQ(trace.lines.size(), std::size(cases));
    for (const Case& c : cases) {
        const std::string expected =
            "f" + std::to_string(c.frame) + " " + std::to_string(c.seconds) + ":resumed";
        EXPECT_NE(std::find(trace.lines.begin(), trace.lines.end(), expected), trace.lines.end())
            << expected;
    }
}

TEST_F(TaskWaits, ScaledWaitsHoldAtTimeScaleZeroWhileRealtimeWaitsGoOn) {
    Probe& p = probe();
    p.startTask(p.waitThen(engine::waitForSeconds(0.1f), "scaled"));
    p.startTask(p.waitThen(engine::waitForSecondsRealtime(0.1f), "realtime"));
    auto ticks = tasks_test::count();
    p.startTask(p.repeat(engine::waitForSecondsRealtime(0.0001f), ticks));
    trace.lines.clear();

    Time::setTimeScale(0);
    step(10);
    EXPECT_EQ(trace.lines, Lines{"f6 realtime:resumed"});
    EXPECT_EQ(*ticks, 10);  // once per frame while paused

    Time::setTimeScale(1);
    step(6);
    EXPECT_EQ(trace.lines, (Lines{"f6 realtime:resumed", "f16 scaled:resumed"}));
}

// At 60 Hz with the 0.02 s step a second has 50 physics steps: a task waiting for each step
// runs once after each, and not at all while time stands still.
TEST_F(TaskWaits, PhysicsStepWaitsFollowThePhysicsSteps) {
    Probe& p = probe();
    auto resumes = tasks_test::count();
    p.startTask(p.repeat(engine::waitForFixedUpdate(), resumes));

    step(60);
    EXPECT_EQ(p.fixedUpdates, 50);
    EXPECT_EQ(*resumes, 50);

    step(1, 0.04f);  // a long frame catches up two steps
    EXPECT_EQ(*resumes, 52);

    Time::setTimeScale(0);
    step(30);
    EXPECT_EQ(*resumes, 52);
    Time::setTimeScale(1);
    step(3);
    EXPECT_EQ(*resumes, p.fixedUpdates);
}

TEST_F(TaskWaits, ConditionWaitsAreCheckedEachFrameAfterTheUpdates) {
    Probe& p = probe();
    bool open = false;
    p.startTask(p.waitThen(engine::waitUntil([&] { return open; }), "until"));
    p.startTask(p.waitThen(engine::waitWhile([&] { return !open; }), "while"));
    p.onUpdate = [&](Probe&) {
        if (Time::frameCount() == 4) open = true;
    };
    step(3);
    EXPECT_EQ(trace.lines.size(), 2u);
    step(2);
    EXPECT_EQ(trace.lines,
              (Lines{"f0 until:start", "f0 while:start", "f4 until:resumed", "f4 while:resumed"}));
}

Task reuseDelay(Probe& p) {
    const auto delay = engine::waitForSeconds(0.1f);
    int count = 0;
    auto counted = engine::waitUntil([&count] { return ++count % 2 == 0; });
    for (int i = 0; i < 3; ++i) {
        co_await delay;
        p.note("delay");
    }
    for (int i = 0; i < 2; ++i) {
        co_await counted;
        p.note("counted");
    }
}

TEST_F(TaskWaits, AWaitObjectCanBeAwaitedAgain) {
    Probe& p = probe();
    p.startTask(reuseDelay(p));
    step(22);
    EXPECT_EQ(trace.lines,
              (Lines{"f6 delay", "f12 delay", "f18 delay", "f20 counted", "f22 counted"}));
}

// A task that starts waiting during a resume pass, because another task's step started it, is
// resumed at that point's next pass.
Task spawnOnce(Probe& p, engine::NextFrame, std::string label) {
    co_await engine::nextFrame();
    p.note(label);
    p.startTask(p.waitThen(engine::nextFrame(), "child"));
}
Task spawnAfterPhysics(Probe& p) {
    co_await engine::waitForFixedUpdate();
    p.startTask(p.waitThen(engine::waitForFixedUpdate(), "physicsChild"));
}
Task spawnAtEndOfFrame(Probe& p) {
    co_await engine::waitForEndOfFrame();
    p.startTask(p.waitThen(engine::waitForEndOfFrame(), "endChild"));
}

TEST_F(TaskWaits, TasksStartedDuringAPassWaitForTheNextPass) {
    Probe& p = probe();
    p.startTask(spawnOnce(p, {}, "parent"));
    p.startTask(spawnAfterPhysics(p));
    p.startTask(spawnAtEndOfFrame(p));
    step(1, 0.04f);  // two physics steps in frame 1
    step(1, 0.02f);
    EXPECT_EQ(trace.lines, (Lines{"f1 physicsChild:start", "f1 physicsChild:resumed", "f1 parent",
                                  "f1 child:start", "f1 endChild:start", "f2 child:resumed",
                                  "f2 endChild:resumed"}));
}

// ---- awaiting another task ----

Task outerStarting(Probe& p, int frames) {
    p.note("outer:start");
    co_await p.startTask(p.waitFrames(frames, "inner"));
    p.note("outer:resumed");
}
Task outerAwaitingTask(Probe& p) {
    co_await p.waitFrames(2, "inner");
    p.note("outer:resumed");
}
Task outerAwaitingHandle(Probe& p, const TaskHandle* other) {
    co_await engine::nextFrame();
    co_await *other;
    p.note("outer:resumed");
}

TEST_F(TaskWaits, NestedTaskResumesItsWaiterWhenItFinishes) {
    Probe& p = probe();
    p.startTask(outerStarting(p, 2));
    step(3);
    EXPECT_EQ(trace.lines, (Lines{"f0 outer:start", "f2 inner:done", "f2 outer:resumed"}));

    trace.lines.clear();
    p.startTask(outerStarting(p, 0));  // the inner task ends inside the start call
    EXPECT_EQ(trace.lines, (Lines{"f3 outer:start", "f3 inner:done", "f3 outer:resumed"}));

    trace.lines.clear();
    p.startTask(outerAwaitingTask(p));  // awaiting a Task starts it on the same behaviour
    step(3);
    EXPECT_EQ(trace.lines, (Lines{"f5 inner:done", "f5 outer:resumed"}));
}

TEST_F(TaskWaits, AWaiterRunsOncePerPassEvenWhenItsTaskEndsLaterInThePass) {
    Probe& p = probe();
    TaskHandle other;
    p.startTask(outerAwaitingHandle(p, &other));
    other = p.startTask(p.waitFrames(1, "other"));
    step(2);
    EXPECT_EQ(trace.lines, (Lines{"f1 other:done", "f2 outer:resumed"}));
}

TEST_F(TaskWaits, AStoppedOrEndedTaskReleasesItsWaiterNextFrame) {
    Probe& p = probe();
    Probe& elsewhere = objectWith<Probe>("Elsewhere", &trace);
    TaskHandle stopped = p.startTask(p.waitFrames(100, "stopped"));
    TaskHandle ended = elsewhere.startTask(elsewhere.waitFrames(100, "ended"));
    p.startTask(outerAwaitingHandle(p, &stopped));
    p.startTask(outerAwaitingHandle(p, &ended));
    p.onUpdate = [&](Probe& self) {
        if (Time::frameCount() == 3) self.stopTask(stopped);
        if (Time::frameCount() == 5) elsewhere.sceneObject().setActive(false);
    };
    step(6);
    EXPECT_EQ(trace.lines, (Lines{"f4 outer:resumed", "f6 outer:resumed"}));
}

}  // namespace
