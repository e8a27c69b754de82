// How tasks end: with their object's deactivation or destruction (not with the behaviour's
// disabling), by stopping, and when their own step pulls the ground from under them.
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
using tasks_test::Count;
using tasks_test::Probe;
using tasks_test::Trace;
using Lines = std::vector<std::string>;

// Gives each test a trace of lines and two counters that its tasks share: `resumes` goes up when a
// repeating task wakes, `destroyed` when a task's frame is destroyed. Tests tell a task that
// merely stopped running from one whose memory is gone by checking both.
class TaskLifetime : public testing_support::SceneFixture {
  protected:
    Trace trace;
    Count resumes = tasks_test::count();
    Count destroyed = tasks_test::count();
    Probe& probe(const std::string& name = "Probe", engine::Transform* parent = nullptr) {
        return object(name, parent).addComponent<Probe>(&trace);
    }
    // Starts a task that wakes once a frame until something ends it, so `resumes` grows by one per
    // step for each such task.
    TaskHandle ticking(Probe& p) {
        return p.startTask(p.repeat(engine::nextFrame(), resumes, destroyed));
    }
};

TEST_F(TaskLifetime, DeactivationEndsTasksButDisablingDoesNot) {
    Probe& p = probe();
    TaskHandle h = ticking(p);
    step(2);
    p.setEnabled(false);
    step(2);
    // Two steps before disabling and two after: the disabled behaviour's task kept its pace.
    EXPECT_EQ(*resumes, 4);
    EXPECT_TRUE(h.running());

    p.sceneObject().setActive(false);
    // The handle reports the end at once, before another step; the frame's destruction is checked
    // after one.
    EXPECT_FALSE(h.running());
    step();
    EXPECT_EQ(*destroyed, 1);  // the frame is gone, its locals destroyed

    p.sceneObject().setActive(true);
    p.setEnabled(true);
    step(3);
    EXPECT_EQ(*resumes, 4);  // the old task does not come back
    EXPECT_FALSE(h.running());
    EXPECT_TRUE(ticking(p).running());  // new ones start
}

TEST_F(TaskLifetime, DeactivatingAParentEndsTheChildrensTasks) {
    Probe& parent = probe("Parent");
    Probe& child = probe("Child", &parent.transform());
    TaskHandle h = ticking(child);
    // The child's own active flag is untouched; it goes inactive through its parent, and that has
    // to end its tasks too.
    parent.sceneObject().setActive(false);
    EXPECT_FALSE(h.running());
    parent.sceneObject().setActive(true);
    step(2);
    // Zero, as no step ran before the deactivation: starting a task takes it to its first wait and
    // does not count as a resume.
    EXPECT_EQ(*resumes, 0);
}

// The owner's memory goes at the end of the frame of destruction; a task (or a condition that
// reads the owner) must not be touched after that, whatever it waits for.
TEST_F(TaskLifetime, ADestroyedOwnerIsNeverResumed) {
    // Each way of losing the owner is crossed with each kind of wait, because every kind must let
    // go of its task by itself.
    enum class Gone { Object, Behaviour };
    enum class Wait { NextFrame, Condition, PhysicsAtTimeScaleZero, EndOfFrame };
    for (Gone gone : {Gone::Object, Gone::Behaviour}) {
        for (Wait wait :
             {Wait::NextFrame, Wait::Condition, Wait::PhysicsAtTimeScaleZero, Wait::EndOfFrame}) {
            SCOPED_TRACE(testing::Message() << int(gone) << "/" << int(wait));
            *resumes = 0;
            *destroyed = 0;
            // At time scale 0 no fixed update comes, so a task waiting for one would not wake to
            // notice that its owner is gone. It has to be removed without waking. The other cases
            // set the scale back to 1.
            Time::setTimeScale(wait == Wait::PhysicsAtTimeScaleZero ? 0.0f : 1.0f);
            Probe& p = probe();
            Count checks = tasks_test::count();
            TaskHandle h;
            switch (wait) {
                case Wait::NextFrame:
                    h = ticking(p);
                    break;
                case Wait::Condition: {
                    Probe* self = &p;
                    // The condition reads the owner through a plain pointer, so polling it after
                    // the owner's memory is released would read freed memory. The counter shows
                    // whether it was polled.
                    h = p.startTask(p.repeat(engine::waitUntil([self, checks] {
                                                 ++*checks;
                                                 return self->fixedUpdates < 0;
                                             }),
                                             resumes, destroyed));
                    break;
                }
                case Wait::PhysicsAtTimeScaleZero:
                    h = p.startTask(p.repeat(engine::waitForFixedUpdate(), resumes, destroyed));
                    break;
                case Wait::EndOfFrame:
                    h = p.startTask(p.repeat(engine::waitForEndOfFrame(), resumes, destroyed));
                    break;
            }
            step(1);
            // Taken after one step, so the checks below count what happened after destruction was
            // asked for and not the normal running before it.
            const int resumesBefore = *resumes, checksBefore = *checks;
            if (gone == Gone::Object) {
                engine::Object::destroy(p.sceneObject());
            } else {
                // Destroys the behaviour alone; its scene object lives on, so the task's end
                // cannot depend on the object going away.
                engine::Object::destroy(p);
            }
            step(3);  // destruction takes effect at the end of the first
            EXPECT_FALSE(h.running());
            EXPECT_EQ(*destroyed, 1);
            EXPECT_LE(*resumes - resumesBefore, 1);  // the frame of destruction still runs
            EXPECT_LE(*checks - checksBefore, 1);
            // The scheduler holds no frame at all, so nothing is left over to affect the next
            // combination.
            EXPECT_EQ(engine.tasks().frameCount(), 0u);
        }
    }
}

TEST_F(TaskLifetime, StartingOnAnInactiveObjectIsRefusedWithAWarning) {
    Probe& door = probe("Door");
    door.sceneObject().setActive(false);
    Probe& hinge = probe("Hinge", &door.transform());
    hinge.sceneObject().setActive(true);  // active itself, inactive in the hierarchy

    // The task object already exists when startTask refuses it, so the refusal must also destroy
    // its frame; the frame count of 0 below shows that it does.
    const TaskHandle a = door.startTask(door.waitThen(engine::nextFrame(), "door"));
    const TaskHandle b = hinge.startTask(hinge.waitThen(engine::nextFrame(), "hinge"));
    EXPECT_TRUE(a.empty());
    EXPECT_TRUE(b.empty());
    // Each warning names the object that was asked, not the inactive parent that caused it: hinge
    // is inactive because of door.
    EXPECT_EQ(log.messages(),
              (Lines{"Task couldn't be started because the scene object 'Door' is inactive!",
                     "Task couldn't be started because the scene object 'Hinge' is inactive!"}));
    EXPECT_EQ(log.entries()[0].type, engine::LogType::Warning);
    EXPECT_TRUE(trace.lines.empty());  // the bodies never ran
    EXPECT_EQ(engine.tasks().frameCount(), 0u);
}

TEST_F(TaskLifetime, StoppingThroughAHandleAbandonsTheTaskAtOnce) {
    Probe& p = probe();
    TaskHandle h = ticking(p);
    step(2);
    // Stopping takes the handle by reference and empties it, so the caller cannot go on using a
    // task that is gone.
    p.stopTask(h);
    EXPECT_TRUE(h.empty());
    EXPECT_EQ(*destroyed, 1);  // destroyed inside the call
    step(2);
    EXPECT_EQ(*resumes, 2);

    // Empty, finished and other behaviours' handles are harmless.
    p.stopTask(h);
    // A wait of zero frames. Stopping this task's handle empties it like any other.
    TaskHandle finished = p.startTask(p.waitFrames(0, "finished"));
    p.stopTask(finished);
    EXPECT_TRUE(finished.empty());
    Probe& other = probe("Other");
    TaskHandle foreign = ticking(other);
    // A behaviour stops just its own tasks: a handle from another one is neither stopped nor
    // emptied.
    p.stopTask(foreign);
    EXPECT_TRUE(foreign.running());
    EXPECT_FALSE(foreign.empty());
}

TEST_F(TaskLifetime, StopAllTasksStopsEveryTaskOfThatBehaviourOnly) {
    Probe& p = probe();
    // A second Probe on the same scene object, so stopping by object instead of by behaviour would
    // wrongly end its task as well.
    Probe& sibling = p.sceneObject().addComponent<Probe>(&trace);
    const TaskHandle a = ticking(p), b = ticking(p);
    const TaskHandle c = p.startTask(p.waitThen(engine::waitForSeconds(5), "c"));
    const TaskHandle d = ticking(sibling);
    step();
    EXPECT_EQ(*resumes, 3);
    p.stopAllTasks();
    EXPECT_FALSE(a.running() || b.running() || c.running());
    EXPECT_TRUE(d.running());
    // Two and not three: `c` is started without the counter, so its end shows in its handle alone.
    // In the next step just `d` wakes, taking `resumes` from 3 to 4.
    EXPECT_EQ(*destroyed, 2);
    step();
    EXPECT_EQ(*resumes, 4);
}

// ---- a task's step acting on its own task or object ----

enum class Act { StopSelf, StopAll, Deactivate, Destroy, DestroyImmediate };

// `self` is a pointer because the task's own handle exists only once startTask has returned. The
// first wait delays the read until then.
Task actMidStep(Probe& p, Act act, const TaskHandle* self, Count destroyed) {
    // Lives in the task's frame, so it counts when the frame is destroyed, even if the body never
    // reaches its end.
    tasks_test::Guard guard{destroyed};
    co_await engine::nextFrame();
    p.note("before");
    switch (act) {
        case Act::StopSelf: {
            // A copy, since stopTask empties the handle it is given and the caller's is const
            // here. The test's own handle keeps its value and can still be asked whether it runs.
            TaskHandle h = *self;
            p.stopTask(h);
            break;
        }
        case Act::StopAll:
            p.stopAllTasks();
            break;
        case Act::Deactivate:
            p.sceneObject().setActive(false);
            break;
        case Act::Destroy:
            engine::Object::destroy(p.sceneObject());
            break;
        case Act::DestroyImmediate:
            // The owner goes during this very call, while its task is still executing, so nothing
            // between here and the wait may use `p`.
            engine::Object::destroyImmediate(&p.sceneObject());
            break;
    }
    // The rest of the step runs up to the wait; nothing after it does.
    co_await engine::nextFrame();
    p.note("never");
}

TEST_F(TaskLifetime, AStepMayStopOrEndItsOwnTask) {
    for (Act act :
         {Act::StopSelf, Act::StopAll, Act::Deactivate, Act::Destroy, Act::DestroyImmediate}) {
        SCOPED_TRACE(int(act));
        trace.lines.clear();
        *destroyed = 0;
        *resumes = 0;
        Probe& p = probe();
        TaskHandle self;
        self = p.startTask(actMidStep(p, act, &self, destroyed));
        const TaskHandle sibling = ticking(p);
        // The frame number keeps rising across the cases, so the expected line is worked out from
        // the current one.
        const std::string next = "f" + std::to_string(Time::frameCount() + 1);
        step(3);
        // One line: the body ran up to its second wait and was not resumed from it.
        EXPECT_EQ(trace.lines, Lines{next + " before"});
        EXPECT_FALSE(self.running());
        EXPECT_EQ(engine.tasks().frameCount(), act == Act::StopSelf ? 1u : 0u);
        // Stopping only itself leaves the sibling; the others end every task of the behaviour.
        EXPECT_EQ(sibling.running(), act == Act::StopSelf);
        // Both guards have fired when the whole behaviour is stopped or its object goes; after
        // StopSelf the sibling still holds its own.
        EXPECT_EQ(*destroyed, act == Act::StopSelf ? 1 : 2);
        // Clears the surviving sibling, or its frame and its resumes would be counted in the next
        // case.
        if (act == Act::StopSelf) p.stopAllTasks();
    }
}

// Tasks that start, stop and wait for one another from inside their steps.
Task stopWhatWaitsForMe(Probe& p, const TaskHandle* waiter) {
    // This task is started before the waiter, so `*waiter` is still empty until the first wait has
    // passed.
    co_await engine::nextFrame();
    TaskHandle h = *waiter;
    p.stopTask(h);
    p.note("stopped the waiter");
}
Task waitFor(Probe& p, const TaskHandle* other) {
    // Waits for the other task to finish. The handle is read through the pointer when the body
    // starts, so it must be set by then.
    co_await *other;
    p.note("never");
}

TEST_F(TaskLifetime, ATaskMayStopTheTaskWaitingForIt) {
    Probe& p = probe();
    TaskHandle waiter;
    // Started first, as the waiter needs its handle to wait on. It stops the waiter in the same
    // step in which it finishes itself, so its completion must not resume a task already stopped.
    const TaskHandle target = p.startTask(stopWhatWaitsForMe(p, &waiter));
    waiter = p.startTask(waitFor(p, &target));
    step(3);
    EXPECT_EQ(trace.lines, Lines{"f1 stopped the waiter"});
    EXPECT_EQ(engine.tasks().frameCount(), 0u);
}

Task guardedWaitFor(Probe& p, const TaskHandle* other, Count destroyed) {
    // Shows that the waiter's frame is destroyed although the task it waits for does not finish.
    tasks_test::Guard guard{destroyed};
    co_await *other;
    p.note("never");
}

TEST_F(TaskLifetime, AWaiterWhoseObjectGoesEndsWhileItsTaskRunsOn) {
    Probe& a = probe("A");
    Probe& b = probe("B");
    const TaskHandle longTask = ticking(b);
    Count waiterGone = tasks_test::count();
    const TaskHandle waiter = a.startTask(guardedWaitFor(a, &longTask, waiterGone));
    step();
    a.sceneObject().setActive(false);
    EXPECT_FALSE(waiter.running());
    step();
    EXPECT_EQ(*waiterGone, 1);
    EXPECT_TRUE(longTask.running());
    // The one frame left belongs to `b`'s task: ending a waiter must not end what it waits for,
    // nor leave it with a stale waiter to wake.
    EXPECT_EQ(engine.tasks().frameCount(), 1u);
}

TEST(TaskTeardown, EngineTeardownDestroysWaitingFrames) {
    // Declared outside the block so that the counters outlive the engine and can be read after its
    // teardown.
    Count destroyed = tasks_test::count();
    Count resumes = tasks_test::count();
    {
        engine::Engine local;
        auto& p = engine::SceneObject::create("P").addComponent<Probe>();
        // Neither this wait nor the next can end within two frames, so both frames are still
        // suspended when the engine goes. They must be destroyed without being resumed.
        p.startTask(p.repeat(engine::waitForSeconds(100), resumes, destroyed));
        p.startTask(p.repeat(engine::waitUntil([] { return false; }), resumes, destroyed));
        local.runFrames(2);
    }
    EXPECT_EQ(*destroyed, 2);
    EXPECT_EQ(*resumes, 0);
}

}  // namespace
