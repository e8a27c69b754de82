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
}
