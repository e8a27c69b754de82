// Engine teardown with timed tasks still waiting: every waiting frame is freed, whatever it
// waits on and however its object was going away, and what the ending frames and objects ask
// for on their way out (destruction requests) holds nothing past the engine. The leak sanitizer
// of the test build reports anything left behind.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/behaviour.h"
#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"

namespace {

using Count = std::shared_ptr<int>;

// A local of a task: counts its frame's end and owns heap memory the sanitizer would report.
struct Guard {
    Count destroyed;
    std::unique_ptr<int[]> payload = std::make_unique<int[]>(64);
    ~Guard() { ++*destroyed; }
};

class Waiter : public engine::Behaviour {
  public:
    Count destroyed = std::make_shared<int>(0);

    template <typename Wait>
    engine::Task hold(Wait wait) {
        Guard g{destroyed};
        co_await wait;
        co_await engine::waitForSeconds(1000);
    }
    engine::Task inner() {
        Guard g{destroyed};
        co_await engine::waitForSeconds(1000);
    }
    engine::Task outer() {
        Guard g{destroyed};
        co_await inner();
    }
    engine::Task awaitOther(engine::TaskHandle other) {
        Guard g{destroyed};
        co_await other;
    }
};

TEST(EngineTeardown, FreesTheFrameOfEveryWaitingTask) {
    Count destroyed = std::make_shared<int>(0);
    {
        engine::Engine local;
        auto waiter = [&](const char* name) -> Waiter& {
            auto& w = engine::SceneObject::create(name).addComponent<Waiter>();
            w.destroyed = destroyed;
            return w;
        };
        Waiter& a = waiter("Waits");
        a.startTask(a.hold(engine::waitForSeconds(100)));
        a.startTask(a.hold(engine::waitForFixedUpdate()));
        a.startTask(a.hold(engine::waitForEndOfFrame()));
        a.startTask(a.hold(engine::waitUntil([] { return false; })));
        a.startTask(a.outer());  // two frames: the outer and the nested one
        const engine::TaskHandle awaited = a.startTask(a.hold(engine::waitForSeconds(100)));
        a.startTask(a.awaitOther(awaited));
        // Owners on their way out when the engine goes: a timed destruction still pending, one
        // done this frame, a deactivated object.
        Waiter& later = waiter("Destroyed later");
        later.startTask(later.hold(engine::waitForSeconds(100)));
        engine::Object::destroy(later.sceneObject(), 50);
        Waiter& now = waiter("Destroyed now");
        now.startTask(now.hold(engine::waitForSeconds(100)));
        engine::Object::destroy(now.sceneObject());
        Waiter& off = waiter("Deactivated");
        off.startTask(off.hold(engine::waitForSeconds(100)));
        off.sceneObject().setActive(false);
        local.runFrames(3);
        EXPECT_EQ(*destroyed, 2) << "only the destroyed and the deactivated owners' tasks ended";
    }
    EXPECT_EQ(*destroyed, 11);
}

// A decal whose remover asks for its timed destruction as it goes: from the ending task's
// locals and from its own onDestroy, both while the engine tears down.
struct RemoveOnExit {
    engine::SceneObject* target;
    ~RemoveOnExit() { engine::Object::destroy(target, 2); }
};

class TimedRemover : public engine::Behaviour {
  public:
    engine::SceneObject* target = nullptr;
    engine::Task removeLater() {
        RemoveOnExit remove{target};
        co_await engine::waitForSeconds(100);
    }
    void onDestroy() override { engine::Object::destroy(target, 3); }
};

TEST(EngineTeardown, DestructionRequestedDuringTeardownHoldsNothing) {
    engine::Engine local;
    auto& decal = engine::SceneObject::create("Decal");
    auto& remover = engine::SceneObject::create("Remover").addComponent<TimedRemover>();
    remover.target = &decal;
    remover.startTask(remover.removeLater());
    local.runFrames(2);
    EXPECT_TRUE(decal.alive());
}

}  // namespace
