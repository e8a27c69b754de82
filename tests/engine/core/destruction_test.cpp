// Deferred and immediate destruction, and Refs reading null afterwards.
#include <gtest/gtest.h>

#include "engine/core/objectQueries.h"
#include "engine/core/task.h"
#include "tests/support/sceneFixture.h"

using engine::Ref;
using engine::SceneObject;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

class Destruction : public testing_support::SceneFixture {
  protected:
};

// Destroys its own object in update and keeps working on it afterwards.
class SelfDestroyer : public engine::Behaviour {
  public:
    bool* stillAnswered = nullptr;
    void update() override {
        destroy(&sceneObject());
        if (stillAnswered)
            *stillAnswered = sceneObject().alive() && SceneObject::find("doomed") == &sceneObject();
    }
};

}  // namespace

TEST_F(Destruction, DeferredDestroyAnswersUntilFrameEndThenRefsReadNull) {
    auto& doomed = object("doomed");
    auto& d = doomed.addComponent<SelfDestroyer>();
    bool answered = false;
    d.stillAnswered = &answered;
    Ref<SceneObject> ref(doomed);
    Ref<SelfDestroyer> componentRef(d);
    step();
    EXPECT_TRUE(answered) << "the rest of the step still ran on the doomed object";
    EXPECT_FALSE(ref);
    EXPECT_FALSE(componentRef);
    EXPECT_TRUE(ref == nullptr);
    EXPECT_EQ(SceneObject::find("doomed"), nullptr);
}

TEST_F(Destruction, StillAnsweringInsideTheFrame) {
    auto& d = object("doomed").addComponent<SelfDestroyer>();
    struct Probe : engine::Behaviour {
        SelfDestroyer* d = nullptr;
        bool seen = false;
        void lateUpdate() override { seen = d->alive(); }
    };
    auto& probe = objectWith<Probe>("probe");
    probe.d = &d;
    Ref<SelfDestroyer> ref(d);
    step();
    EXPECT_TRUE(probe.seen);
    EXPECT_FALSE(ref);
}

TEST_F(Destruction, ChildrenFirstDisableThenDestroy) {
    auto& parent = object("parent");
    parent.addComponent<Recorder>(&journal);
    auto& child = object("child", &parent.transform());
    child.addComponent<Recorder>(&journal);
    step();
    journal.clear();
    engine::Object::destroy(parent);
    step();
    std::erase_if(journal.lines,
                  [](const std::string& l) { return l.find(":onD") == std::string::npos; });
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"child:onDisable", "child:onDestroy",
                                                       "parent:onDisable", "parent:onDestroy"}));
}

TEST_F(Destruction, AHierarchyGoesLastChildFirstHoweverDeepOrWide) {
    auto& root = object("root");
    root.addComponent<Recorder>(&journal);
    auto& a = object("a", &root.transform());
    a.addComponent<Recorder>(&journal);
    object("a1", &a.transform()).addComponent<Recorder>(&journal);
    object("b", &root.transform()).addComponent<Recorder>(&journal);
    step();
    journal.clear();
    engine::Object::destroy(root);
    step();
    std::erase_if(journal.lines,
                  [](const std::string& l) { return l.find(":onDestroy") == std::string::npos; });
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"b:onDestroy", "a1:onDestroy", "a:onDestroy",
                                                       "root:onDestroy"}));

    // A chain far deeper than a thread's stack holds calls, and as many siblings.
    for (const bool deep : {true, false}) {
        SCOPED_TRACE(deep ? "deep" : "wide");
        auto& top = object("top");
        engine::Transform* parent = &top.transform();
        Ref<SceneObject> first, last;
        for (int i = 0; i < 100000; ++i) {
            SceneObject& bone = SceneObject::create("bone", parent);
            if (deep) parent = &bone.transform();
            if (!first) first = bone;
            last = bone;
        }
        engine::Object::destroy(top);
        step();
        EXPECT_FALSE(first);
        EXPECT_FALSE(last);
        EXPECT_EQ(SceneObject::find("bone"), nullptr);
    }
}

TEST_F(Destruction, ImmediateAndDelayedDestroy) {
    auto& a = object("a");
    Ref<SceneObject> ra(a);
    engine::Object::destroyImmediate(&a);
    EXPECT_FALSE(ra);

    auto& b = object("b");
    Ref<SceneObject> rb(b);
    engine::Object::destroy(b, 0.5f);
    step(29, 1.0f / 60.0f);
    EXPECT_TRUE(rb);
    step(2, 1.0f / 60.0f);
    EXPECT_FALSE(rb);
}

TEST_F(Destruction, ComponentAloneAndRefsInStatics) {
    static Ref<Recorder> kept;  // a static link outlives the engine's objects
    auto& o = object("o");
    kept = o.addComponent<Recorder>(&journal);
    engine::Object::destroy(kept.get());
    step();
    EXPECT_FALSE(kept);
    EXPECT_TRUE(o.alive());
    EXPECT_EQ(o.getComponent<Recorder>(), nullptr);
    EXPECT_EQ(engine::findObjectsOfType<Recorder>().size(), 0u);
    kept = nullptr;
}

TEST_F(Destruction, InstanceIdsAreNeverReused) {
    std::vector<int> ids;
    for (int i = 0; i < 5; ++i) {
        auto& o = object("o");
        ids.push_back(o.instanceId());
        engine::Object::destroyImmediate(&o);
    }
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::unique(ids.begin(), ids.end()), ids.end());
}

// A delayed destruction and a timed wait of the same length fall on the same frame: every
// game-time deadline allows the same slack for float frame steps.
TEST_F(Destruction, DelayedDestroyMeetsItsDeadlineOnTheFrameOfAnEqualWait) {
    struct Waiter : engine::Behaviour {
        std::int64_t resumedAt = -1;
        engine::Task wait(float seconds) {
            co_await engine::waitForSeconds(seconds);
            resumedAt = engine::Time::frameCount();
        }
    };
    const float delays[] = {0.1f, 0.3f, 0.7f, 1.1f};
    for (const float delay : delays) {
        auto& waiter = objectWith<Waiter>("waiter");
        auto& doomed = object("doomed");
        Ref<SceneObject> ref(doomed);
        waiter.startTask(waiter.wait(delay));
        engine::Object::destroy(doomed, delay);
        std::int64_t destroyedAt = -1;
        for (int f = 0; f < 100 && destroyedAt < 0; ++f) {
            step(1, 0.02f);
            if (!ref) destroyedAt = engine::Time::frameCount();
        }
        EXPECT_GT(waiter.resumedAt, 0) << delay;
        EXPECT_EQ(destroyedAt, waiter.resumedAt) << delay;
        engine::Object::destroy(waiter.sceneObject());
        step(1, 0.02f);
    }
}

namespace {

// Updates before the default order, to check that removal keeps the loop sorted by order first.
class EarlyRecorder : public Recorder {
  public:
    explicit EarlyRecorder(Journal* journal) : Recorder(journal) { setUpdateOrder(-1); }
};

}  // namespace

// Destruction empties slots in the engine's lists and compacts them later: across many rounds,
// some past the compaction point, calls, searches and new objects must still see exactly the
// survivors, in their order.
TEST_F(Destruction, ScatteredDestructionKeepsCallsAndSearchesInOrder) {
    std::vector<SceneObject*> all;
    std::vector<std::string> alive;
    for (int i = 0; i < 40; ++i) {
        auto& o = object("o" + std::to_string(i));
        if (i % 3 == 0)
            o.addComponent<EarlyRecorder>(&journal);
        else
            o.addComponent<Recorder>(&journal);
        all.push_back(&o);
    }
    auto expectedUpdates = [&] {
        std::vector<std::string> early, normal;
        for (int i = 0; i < static_cast<int>(all.size()); ++i) {
            if (!all[i]) continue;
            (i % 3 == 0 && i < 40 ? early : normal).push_back(all[i]->name() + ":update");
        }
        early.insert(early.end(), normal.begin(), normal.end());
        return early;
    };
    auto updatesOfOneFrame = [&] {
        journal.clear();
        step();
        std::vector<std::string> updates;
        for (const std::string& l : journal.lines)
            if (l.ends_with(":update")) updates.push_back(l);
        return updates;
    };
    step();
    // Rounds destroy every 2nd, then 3rd, then 5th survivor: well past half of each list.
    for (int stride : {2, 3, 5, 2}) {
        int seen = 0;
        for (auto& o : all)
            if (o && seen++ % stride == 0) {
                engine::Object::destroy(o);
                o = nullptr;
            }
        step();
        auto& added = object("new" + std::to_string(stride));
        added.addComponent<Recorder>(&journal);
        all.push_back(&added);
        step();  // the new object starts
        EXPECT_EQ(updatesOfOneFrame(), expectedUpdates()) << "after stride " << stride;

        std::vector<std::string> found;
        for (auto* r : engine::findObjectsOfType<Recorder>()) found.push_back(r->name());
        std::vector<std::string> survivors;
        for (auto* o : all)
            if (o) survivors.push_back(o->name());
        EXPECT_EQ(found, survivors) << "searches keep creation order after stride " << stride;
        EXPECT_EQ(SceneObject::find(survivors.back()), all.back());
    }
    EXPECT_EQ(SceneObject::find("o0"), nullptr);
}

// A component destroyed alone leaves its object working; destroyed before its object in the
// same frame, it gets its calls once.
TEST_F(Destruction, ComponentThenItsObjectInOneFrame) {
    auto& o = object("o");
    auto& first = o.addComponent<Recorder>(&journal, "first");
    o.addComponent<Recorder>(&journal, "second");
    auto& other = object("other");
    auto& third = other.addComponent<Recorder>(&journal, "third");
    step();
    engine::Object::destroy(first);
    engine::Object::destroy(third);
    engine::Object::destroy(other);
    journal.clear();
    step();
    std::erase_if(journal.lines,
                  [](const std::string& l) { return l.find(":onD") == std::string::npos; });
    EXPECT_EQ(journal.lines, (std::vector<std::string>{"first:onDisable", "first:onDestroy",
                                                       "third:onDisable", "third:onDestroy"}));
    ASSERT_EQ(o.components().size(), 2u);  // the transform and the second recorder
    EXPECT_EQ(o.getComponent<Recorder>()->label, "second");
    EXPECT_EQ(SceneObject::find("other"), nullptr);
}

// Two components of one object destroyed in one frame (one of them asked twice, the other
// disabled) both go, the object keeps its other components and stepping on is safe.
TEST_F(Destruction, TwoComponentsOfOneObjectInOneFrame) {
    auto& o = object("o");
    auto& first = o.addComponent<Recorder>(&journal, "first");
    auto& second = o.addComponent<Recorder>(&journal, "second");
    o.addComponent<Recorder>(&journal, "kept");
    step();
    second.setEnabled(false);
    engine::Object::destroy(first);
    engine::Object::destroy(first);
    engine::Object::destroy(second);
    Ref<Recorder> firstRef(first), secondRef(second);
    step();
    step();
    EXPECT_FALSE(firstRef);
    EXPECT_FALSE(secondRef);
    ASSERT_EQ(o.components().size(), 2u);  // the transform and the kept recorder
    EXPECT_EQ(o.getComponent<Recorder>()->label, "kept");
}
