// A remembered component lookup answers exactly as the lookup it stands for, through every change
// of the object's component list and for every object it is asked about.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/componentCache.h"
#include "engine/core/instantiate.h"
#include "tests/support/sceneFixture.h"

using engine::ComponentCache;
using engine::SceneObject;

namespace {

class Part : public engine::Behaviour {};
class SpecialPart : public Part {};
class Other : public engine::Behaviour {};

class ComponentCacheTest : public testing_support::SceneFixture {
  protected:
    ComponentCache<Part> cache;

    // The cache agrees with a fresh lookup, for the whole list and for the first.
    void expectAgrees(const SceneObject& o, std::size_t count, const char* when) {
        const std::vector<Part*> fresh = o.getComponents<Part>();
        EXPECT_EQ(fresh.size(), count) << when;
        EXPECT_EQ(cache.all(o), fresh) << when;
        EXPECT_EQ(cache.first(o), o.getComponent<Part>()) << when;
    }
};

TEST_F(ComponentCacheTest, FollowsAddsAndDestructionsOfTheObjectsComponents) {
    SceneObject& o = object("holder");
    o.addComponent<Other>();
    expectAgrees(o, 0, "none yet");
    Part& first = o.addComponent<Part>();
    expectAgrees(o, 1, "one added");
    SpecialPart& second = o.addComponent<SpecialPart>();
    expectAgrees(o, 2, "a subclass added");
    EXPECT_EQ(cache.first(o), &first);

    // A deferred destruction keeps the component found until the frame's end.
    engine::Object::destroy(&first);
    expectAgrees(o, 2, "first to be destroyed at the frame's end");
    step();
    expectAgrees(o, 1, "first gone at the frame's end");
    EXPECT_EQ(cache.first(o), &second);

    engine::Object::destroyImmediate(&second);
    expectAgrees(o, 0, "second destroyed at once");
    EXPECT_EQ(cache.first(o), nullptr);
}

// While an object is torn down, each component's onDestroy sees the components already
// destroyed skipped, through the cache as through a fresh lookup.
TEST_F(ComponentCacheTest, AgreesInsideTheTeardownOfItsObject) {
    struct Probe : engine::Behaviour {
        ComponentCache<Part>* cache = nullptr;
        std::size_t *seen = nullptr, *fresh = nullptr;
        bool* same = nullptr;
        void onDestroy() override {
            const std::vector<Part*> found = sceneObject().getComponents<Part>();
            *seen = cache->all(sceneObject()).size();
            *fresh = found.size();
            *same = cache->all(sceneObject()) == found;
        }
    };
    SceneObject& o = object("holder");
    o.addComponent<Part>();
    Probe& probe = o.addComponent<Probe>();
    o.addComponent<Part>();
    std::size_t seen = 0, fresh = 0;
    bool same = false;
    probe.cache = &cache;
    probe.seen = &seen;
    probe.fresh = &fresh;
    probe.same = &same;
    expectAgrees(o, 2, "before the teardown");
    engine::Object::destroyImmediate(&o);
    EXPECT_EQ(fresh, 1u) << "the first part is destroyed before the probe, the last after";
    EXPECT_EQ(seen, 1u);
    EXPECT_TRUE(same);
}

TEST_F(ComponentCacheTest, AnswersForEachObjectAskedAboutAndNeverForAGoneOne) {
    SceneObject& a = object("a");
    Part& onA = a.addComponent<Part>();
    SceneObject& b = object("b");
    EXPECT_EQ(cache.first(a), &onA);
    EXPECT_EQ(cache.first(b), nullptr);
    EXPECT_EQ(cache.first(a), &onA);

    // Objects made after one is freed (memory that may be reused) get their own answers.
    engine::Object::destroyImmediate(&a);
    step();
    for (int i = 0; i < 4; ++i) {
        SceneObject& fresh = object("fresh");
        expectAgrees(fresh, 0, "a new object without parts");
        Part& part = fresh.addComponent<Part>();
        EXPECT_EQ(cache.first(fresh), &part);
    }
}

TEST_F(ComponentCacheTest, ACopiedCacheAnswersForTheCopysObject) {
    struct Holder : engine::Behaviour {
        ComponentCache<Part> parts;
    };
    SceneObject& original = object("original");
    Part& originalPart = original.addComponent<Part>();
    Holder& holder = original.addComponent<Holder>();
    EXPECT_EQ(holder.parts.first(original), &originalPart);

    SceneObject& copy = engine::instantiate(original);
    Holder* copied = copy.getComponent<Holder>();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->parts.first(copy), copy.getComponent<Part>());
    EXPECT_NE(copied->parts.first(copy), &originalPart);
    EXPECT_EQ(copied->parts.first(original), &originalPart);
}

}  // namespace
