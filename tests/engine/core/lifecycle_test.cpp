// The order and timing of lifecycle calls within frames.
#include <gtest/gtest.h>

#include "tests/support/sceneFixture.h"

using engine::SceneObject;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class Lifecycle : public testing_support::SceneFixture {
  protected:
};

// Creates a recorder-carrying object during its own update.
class Spawner : public engine::Behaviour {
  public:
    Journal* journal = nullptr;
    bool spawned = false;
    void update() override {
        if (spawned) return;
        spawned = true;
        SceneObject::create("late").addComponent<Recorder>(journal);
        journal->add("spawner:spawned");
    }
};

}  // namespace

TEST_F(Lifecycle, CreationRunsAwakeAndEnableAtOnceAndStartBeforeFirstUpdate) {
    auto& o = object("a");
    o.addComponent<Recorder>(&journal);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:awake", "a:onEnable"}));
    journal.clear();
    // 1/50 s frames: exactly one physics step each.
    step(1, 0.02f);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"a:start", "a:fixedUpdate", "a:update", "a:lateUpdate"}));
}

TEST_F(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    object("spawner").addComponent<Spawner>().journal = &journal;
    step(1, 0.02f);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"late:awake", "late:onEnable", "spawner:spawned"}));
    journal.clear();
    step(1, 0.02f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"late:start", "late:fixedUpdate",
                                                       "late:update", "late:lateUpdate"}));
}

TEST_F(Lifecycle, CallsFollowCreationOrderAndUpdateOrder) {
    object("first").addComponent<Recorder>(&journal);
    object("second").addComponent<Recorder>(&journal);
    struct Early : Recorder {
        Early(Journal* j) : Recorder(j) { setUpdateOrder(-100); }
    };
    object("early").addComponent<Early>(&journal);
    step(1, 0.001f);  // no physics step in so short a frame
    journal.lines.erase(journal.lines.begin(), journal.lines.begin() + 6);  // creation calls
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{
                  "first:start", "second:start", "early:start", "early:update", "first:update",
                  "second:update", "early:lateUpdate", "first:lateUpdate", "second:lateUpdate"}));
}

TEST_F(Lifecycle, DisabledBehaviourGetsNoCallsAndStartsOnlyWhenEnabled) {
    auto& r = object("a").addComponent<Recorder>(&journal);
    r.setEnabled(false);
    EXPECT_EQ(journal.lines.back(), "a:onDisable");
    journal.clear();
    step(3, 0.02f);
    EXPECT_TRUE(journal.lines.empty());
    r.setEnabled(true);
    step(1, 0.02f);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"a:onEnable", "a:start", "a:fixedUpdate",
                                                       "a:update", "a:lateUpdate"}));
}

TEST_F(Lifecycle, ActivationRunsEnableAndDisableOnTheSubtree) {
    auto& parent = object("parent");
    auto& child = object("child", &parent.transform());
    parent.setActive(false);
    child.addComponent<Recorder>(&journal);
    EXPECT_TRUE(journal.lines.empty()) << "no awake while inactive in the hierarchy";
    EXPECT_TRUE(child.activeSelf());
    EXPECT_FALSE(child.activeInHierarchy());
    parent.setActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"child:awake", "child:onEnable"}));
    journal.clear();
    parent.setActive(false);
    parent.setActive(true);
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"child:onDisable", "child:onEnable"}));
}

TEST_F(Lifecycle, PhysicsStepsFollowScaledTimeWithBoundedCatchUp) {
    struct Counter : engine::Behaviour {
        int steps = 0;
        float seenDelta = 0;
        void fixedUpdate() override {
            ++steps;
            seenDelta = engine::Time::deltaTime();
        }
    };
    auto& c = objectWith<Counter>("counter");
    step(60, 1.0f / 60.0f);  // one second
    EXPECT_EQ(c.steps, 50);
    EXPECT_FLOAT_EQ(c.seenDelta, 0.02f);

    engine::Time::setTimeScale(0);
    step(30, 1.0f / 60.0f);
    EXPECT_EQ(c.steps, 50) << "no physics step at time scale 0";
    EXPECT_EQ(engine::Time::deltaTime(), 0.0f);

    engine::Time::setTimeScale(1);
    step(1, 5.0f);  // a long stall advances at most maximumDeltaTime (1/3 s)
    EXPECT_EQ(c.steps, 50 + 16);
    EXPECT_NEAR(engine::Time::time(), 1.0f + 1.0f / 3.0f, 1e-5);

    // The cap bounds game time, whatever the time scale.
    engine::Time::setTimeScale(2);
    step(1, 1.0f);  // 1/3 s of game time, not 2/3 (17 steps: 0.013 s were left over)
    EXPECT_EQ(c.steps, 50 + 16 + 17);
    EXPECT_NEAR(engine::Engine::current()->clock().deltaTime, 1.0f / 3.0f, 1e-6);
    EXPECT_NEAR(engine::Time::time(), 1.0f + 2.0f / 3.0f, 1e-5);
    step(1, 0.1f);  // under the cap: scaled as usual
    EXPECT_NEAR(engine::Engine::current()->clock().deltaTime, 0.2f, 1e-6);
    EXPECT_EQ(c.steps, 50 + 16 + 17 + 10);
}

// Quit, focus and pause reach every behaviour of an active object, also one that is disabled
// or has not started yet; inactive objects hear nothing.
TEST_F(Lifecycle, ApplicationNotificationsReachEveryBehaviourOfActiveObjects) {
    struct Listener : engine::Behaviour {
        Journal* journal = nullptr;
        void onApplicationQuit() override { journal->add(name() + ":quit"); }
        void onApplicationFocus(bool f) override {
            journal->add(name() + ":focus " + (f ? "1" : "0"));
        }
        void onApplicationPause(bool p) override {
            journal->add(name() + ":pause " + (p ? "1" : "0"));
        }
    };
    auto listen = [this](const char* name) -> Listener& {
        auto& l = objectWith<Listener>(name);
        l.journal = &journal;
        return l;
    };
    listen("started");
    listen("disabled").setEnabled(false);
    listen("asleep").sceneObject().setActive(false);
    step();
    listen("new");  // created in the frame of the notifications, not started yet
    engine.setFocus(false);
    engine.setPaused(true);
    engine.quit();
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"started:focus 0", "disabled:focus 0", "new:focus 0",
                                        "started:pause 1", "disabled:pause 1", "new:pause 1",
                                        "started:quit", "disabled:quit", "new:quit"}));
}

// A notification sent from inside another (here a pause that makes a behaviour and loses focus)
// merges the new behaviour into the loop while the outer notification walks it: every behaviour
// still hears each notification once, and the new one only those sent after it joined.
TEST_F(Lifecycle, ANotificationSentDuringAnotherReachesEachBehaviourOnce) {
    struct Listener : engine::Behaviour {
        Journal* journal = nullptr;
        bool sendsFocus = false;
        void onApplicationFocus(bool f) override {
            journal->add(name() + ":focus " + (f ? "1" : "0"));
        }
        void onApplicationPause(bool p) override {
            journal->add(name() + ":pause " + (p ? "1" : "0"));
            if (!sendsFocus) return;
            sendsFocus = false;
            auto& early = SceneObject::create("early").addComponent<Listener>();
            early.journal = journal;
            early.setUpdateOrder(-100);
            engine::Engine::current()->setFocus(false);
        }
    };
    auto listen = [this](const char* name) -> Listener& {
        auto& l = objectWith<Listener>(name);
        l.journal = &journal;
        return l;
    };
    listen("first");
    listen("sender").sendsFocus = true;
    listen("last");
    step();
    engine::Engine::current()->setPaused(true);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{"first:pause 1", "sender:pause 1", "early:focus 0",
                                        "first:focus 0", "sender:focus 0", "last:focus 0",
                                        "last:pause 1"}));
}

namespace {

// Uses update only: its class keeps the empty fixedUpdate and lateUpdate, which the loop stops
// calling after their first call.
class UpdateOnly : public engine::Behaviour {
  public:
    explicit UpdateOnly(Journal* journal) : journal(journal) {}
    Journal* journal;
    void update() override { journal->add(name() + ":update"); }
};

class EarlyRecorder : public Recorder {
  public:
    explicit EarlyRecorder(Journal* journal) : Recorder(journal) { setUpdateOrder(-100); }
};

}  // namespace

TEST_F(Lifecycle, PhasesAClassLeavesEmptyStaySkippedForItAloneAsTheLoopChanges) {
    std::vector<SceneObject*> idle;
    for (int i = 0; i < 6; ++i) {
        idle.push_back(&object("idle" + std::to_string(i)));
        idle.back()->addComponent<UpdateOnly>(&journal);
    }
    object("full").addComponent<Recorder>(&journal);
    step(2, 0.02f);
    journal.clear();
    // One that sorts first joins the loop ahead of the idle ones, and five of the six idle
    // ones go, so the loop is compacted: each entry must keep its own skipped phases.
    object("early").addComponent<EarlyRecorder>(&journal);
    for (int i = 0; i < 5; ++i) engine::Object::destroy(idle[i]);
    object("late").addComponent<UpdateOnly>(&journal);
    step(1, 0.02f);
    journal.clear();
    step(2, 0.02f);
    const std::vector<std::string> frame = {"early:fixedUpdate", "full:fixedUpdate", "early:update",
                                            "idle5:update",      "full:update",      "late:update",
                                            "early:lateUpdate",  "full:lateUpdate"};
    std::vector<std::string> twice = frame;
    twice.insert(twice.end(), frame.begin(), frame.end());
    EXPECT_EQ(journal.lines, twice);
}

namespace {

// In its first update once armed, wakes behaviours that sort before it (one on an object made
// inactive at the start, one with an earlier update order) and then loses focus: the notification
// reaches behaviours not yet started, so it merges them into the loop while the update pass walks
// it.
class FocusDropper : public Recorder {
  public:
    using Recorder::Recorder;
    SceneObject* dormant = nullptr;
    bool armed = false;
    void update() override {
        Recorder::update();
        if (!armed) return;
        armed = false;
        dormant->setActive(true);
        SceneObject::create("early").addComponent<EarlyRecorder>(journal);
        engine::Engine::current()->setFocus(false);
    }
};

}  // namespace

TEST_F(Lifecycle, BehavioursMergedDuringAPassRunOncePerPhaseAndJoinTheNextFrame) {
    SceneObject& dormant = object("dormant");
    dormant.setActive(false);
    dormant.addComponent<Recorder>(&journal);
    object("first").addComponent<Recorder>(&journal);
    auto& dropper = object("dropper").addComponent<FocusDropper>(&journal);
    dropper.dormant = &dormant;
    object("last").addComponent<Recorder>(&journal);
    step(1, 0.02f);
    journal.clear();
    dropper.armed = true;
    step(1, 0.001f);  // no physics step in so short a frame
    EXPECT_EQ(journal.lines, (std::vector<std::string>{
                                 "first:update", "dropper:update", "dormant:awake",
                                 "dormant:onEnable", "early:awake", "early:onEnable", "last:update",
                                 "first:lateUpdate", "dropper:lateUpdate", "last:lateUpdate"}));
    journal.clear();
    step(1, 0.001f);
    EXPECT_EQ(journal.lines,
              (std::vector<std::string>{
                  "dormant:start", "early:start", "early:update", "dormant:update", "first:update",
                  "dropper:update", "last:update", "early:lateUpdate", "dormant:lateUpdate",
                  "first:lateUpdate", "dropper:lateUpdate", "last:lateUpdate"}));
}
