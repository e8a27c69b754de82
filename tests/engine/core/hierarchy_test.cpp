// Transforms in a hierarchy, component lookups and scene searches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/objectQueries.h"
#include "tests/support/sceneFixture.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using testing_support::Recorder;

namespace {
class Hierarchy : public testing_support::SceneFixture {};
struct Base : engine::Behaviour {};
struct Derived : Base {};
}  // namespace

TEST_F(Hierarchy, WorldAndLocalConversions) {
    auto& parent = object("parent");
    parent.transform().setPosition(Vector3(1, 0, 0));
    parent.transform().setRotation(Quaternion::euler(0, 90, 0));
    parent.transform().setLocalScale(Vector3(2, 2, 2));
    auto& child = object("child", &parent.transform());
    child.transform().setLocalPosition(Vector3(0, 0, 1));
    // +Z turned 90 degrees about +Y points along +X (left-handed), scaled by 2.
    EXPECT_EQ(child.transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(parent.transform().forward(), Vector3(1, 0, 0));
    EXPECT_EQ(parent.transform().inverseTransformPoint(Vector3(3, 0, 0)), Vector3(0, 0, 1));

    // Reparenting keeps the world pose by default, or the local pose when asked.
    child.transform().setParent(nullptr);
    EXPECT_EQ(child.transform().position(), Vector3(3, 0, 0));
    child.transform().setParent(&parent.transform(), false);
    EXPECT_EQ(child.transform().localPosition(), Vector3(3, 0, 0));
}

TEST_F(Hierarchy, ZeroScaleGivesNoNaN) {
    auto& parent = object("parent");
    parent.transform().setLocalScale(Vector3::zero());
    auto& child = object("child", &parent.transform());
    child.transform().setLocalPosition(Vector3(1, 1, 1));
    const Vector3 p = child.transform().position();
    EXPECT_EQ(p, Vector3::zero());
    child.transform().setPosition(Vector3(5, 5, 5));
    EXPECT_FALSE(std::isnan(child.transform().localPosition().x));
}

TEST_F(Hierarchy, EulerReadBackAndNormalisedAssignment) {
    auto& o = object("pivot");
    o.transform().setLocalEulerAngles(Vector3(-10, 0, 0));
    EXPECT_NEAR(o.transform().localEulerAngles().x, 350.0f, 1e-3);
    o.transform().setRotation(Quaternion{0, 0.5f, 0, 0.5f});  // not unit length
    const Quaternion q = o.transform().rotation();
    EXPECT_NEAR(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w, 1.0f, 1e-5);
}

TEST_F(Hierarchy, LookupsIncludeBaseClassesAndSkipInactiveChildren) {
    auto& root = object("root");
    auto& a = object("a", &root.transform());
    auto& b = object("b", &root.transform());
    b.addComponent<Derived>();
    a.addComponent<Base>();
    EXPECT_EQ(root.getComponentInChildren<Base>(), a.getComponent<Base>());
    a.setActive(false);
    EXPECT_EQ(root.getComponentInChildren<Base>(), b.getComponent<Base>());
    EXPECT_EQ(root.getComponentInChildren<Base>(true), a.getComponent<Base>());
    EXPECT_EQ(b.getComponentInParent<Derived>(), b.getComponent<Derived>());
    EXPECT_EQ(root.getComponentsInChildren<Base>(true).size(), 2u);
    EXPECT_EQ(root.transform().find("b"), &b.transform());
}

TEST_F(Hierarchy, SceneSearchesAreInCreationOrder) {
    auto& d1 = objectWith<Derived>("d1");
    auto& b1 = objectWith<Base>("b1");
    auto& d2 = objectWith<Derived>("d2");
    auto found = engine::findObjectsOfType<Base>();
    ASSERT_EQ(found.size(), 3u);
    EXPECT_EQ(found[0], &d1);
    EXPECT_EQ(found[1], &b1);
    EXPECT_EQ(found[2], &d2);
    d2.sceneObject().setActive(false);
    EXPECT_EQ(engine::findObjectsOfType<Derived>().size(), 1u);
    EXPECT_EQ(engine::findObjectsOfType<Derived>(true).size(), 2u);
    auto& tagged = object("player");
    tagged.setTag("Player");
    EXPECT_EQ(SceneObject::findWithTag("Player"), &tagged);
    EXPECT_EQ(SceneObject::find("b1"), &b1.sceneObject());
}

// A change reaches every transform below the changed one, however often a branch was changed
// before and whatever was read in between: the pose, the version and the moved list of a
// watched transform each tell of every change made since they were last read.
TEST_F(Hierarchy, EveryChangeReachesTheWholeSubtreeWhateverWasReadBetween) {
    auto& root = object("root");
    auto& arm = object("arm", &root.transform());
    auto& hand = object("hand", &arm.transform());
    arm.transform().setLocalPosition(Vector3(1, 0, 0));
    hand.transform().setLocalPosition(Vector3(1, 0, 0));
    hand.transform().addPoseWatcher();
    engine::Engine& e = *engine::Engine::current();
    std::vector<engine::Transform*> moved;
    e.takeMoved(moved);

    // Changes one after another, nothing read: the hand is listed once.
    std::uint64_t version = hand.transform().poseVersion();
    root.transform().setPosition(Vector3(0, 1, 0));
    arm.transform().setLocalPosition(Vector3(2, 0, 0));
    root.transform().setPosition(Vector3(0, 2, 0));
    e.takeMoved(moved);
    EXPECT_EQ(moved, std::vector<engine::Transform*>{&hand.transform()});
    EXPECT_NE(hand.transform().poseVersion(), version);
    EXPECT_EQ(hand.transform().position(), Vector3(3, 2, 0));

    // Only the version read (the pose not): the next change of the root still counts.
    version = hand.transform().poseVersion();
    root.transform().setPosition(Vector3(0, 3, 0));
    EXPECT_NE(hand.transform().poseVersion(), version);
    version = hand.transform().poseVersion();
    root.transform().setPosition(Vector3(0, 4, 0));
    EXPECT_NE(hand.transform().poseVersion(), version);

    // Only the moved list taken: the hand is listed again at the next change.
    e.takeMoved(moved);
    root.transform().setPosition(Vector3(0, 5, 0));
    e.takeMoved(moved);
    EXPECT_EQ(moved, std::vector<engine::Transform*>{&hand.transform()});

    // Only the arm's pose read: the hand below it follows the next root change.
    root.transform().setPosition(Vector3(0, 6, 0));
    EXPECT_EQ(arm.transform().position(), Vector3(2, 6, 0));
    root.transform().setPosition(Vector3(0, 7, 0));
    EXPECT_EQ(hand.transform().position(), Vector3(3, 7, 0));

    // A watcher added (or given back) to a changed transform hears its next change.
    auto& finger = object("finger", &hand.transform());
    root.transform().setPosition(Vector3(0, 8, 0));
    e.takeMoved(moved);
    const std::uint32_t watchers = hand.transform().suspendPoseWatchers();
    root.transform().setPosition(Vector3(0, 9, 0));
    hand.transform().resumePoseWatchers(watchers);
    finger.transform().addPoseWatcher();
    root.transform().setPosition(Vector3(0, 10, 0));
    e.takeMoved(moved);
    EXPECT_EQ(moved, (std::vector<engine::Transform*>{&hand.transform(), &finger.transform()}));
    EXPECT_EQ(finger.transform().position(), Vector3(3, 10, 0));
    hand.transform().removePoseWatcher();
    finger.transform().removePoseWatcher();
}

// A watcher may hold a transform's moves: they are not listed while held, a change of its layer
// still is, and once released its next change is listed again, though nothing read its pose
// since the hold began. A watched transform below a held one is listed as ever.
TEST_F(Hierarchy, HeldMovesAreNotListedUntilReleased) {
    auto& root = object("root");
    auto& hand = object("hand", &root.transform());
    auto& finger = object("finger", &hand.transform());
    hand.transform().addPoseWatcher();
    engine::Engine& e = *engine::Engine::current();
    std::vector<engine::Transform*> moved;
    const std::vector<engine::Transform*> none, handOnly{&hand.transform()};
    e.takeMoved(moved);

    hand.transform().holdMoves();
    root.transform().setPosition(Vector3(0, 1, 0));
    e.takeMoved(moved);
    EXPECT_EQ(moved, none);
    hand.setLayer(3);
    e.takeMoved(moved);
    EXPECT_EQ(moved, handOnly);
    root.transform().setPosition(Vector3(0, 2, 0));  // still held after that listing
    e.takeMoved(moved);
    EXPECT_EQ(moved, none);

    hand.transform().releaseMoves();
    root.transform().setPosition(Vector3(0, 3, 0));
    e.takeMoved(moved);
    EXPECT_EQ(moved, handOnly);
    EXPECT_EQ(hand.transform().position(), Vector3(0, 3, 0));

    finger.transform().addPoseWatcher();
    hand.transform().holdMoves();
    root.transform().setPosition(Vector3(0, 4, 0));
    e.takeMoved(moved);
    EXPECT_EQ(moved, std::vector<engine::Transform*>{&finger.transform()});
    hand.transform().releaseMoves();
    hand.transform().removePoseWatcher();
    finger.transform().removePoseWatcher();
}

TEST_F(Hierarchy, ChildrenKeepTheirOrderAndHearChangesPastTwo) {
    auto& root = object("root");
    auto& a = object("a", &root.transform());
    auto& b = object("b", &root.transform());
    auto& c = object("c", &root.transform());
    auto& d = object("d", &root.transform());
    auto names = [&] {
        std::string s;
        for (engine::Transform* t : root.transform().children()) s += t->name();
        return s;
    };
    EXPECT_EQ(names(), "abcd");
    d.transform().setAsFirstSibling();
    b.transform().setSiblingIndex(3);
    EXPECT_EQ(names(), "dacb");
    EXPECT_EQ(b.transform().siblingIndex(), 3);
    EXPECT_EQ(root.transform().find("c"), &c.transform());

    // A change of the parent reaches every child, the ones past the second too.
    for (auto* child : {&a, &b, &c, &d}) child->transform().addPoseWatcher();
    engine::Engine& e = *engine::Engine::current();
    std::vector<engine::Transform*> moved;
    e.takeMoved(moved);
    root.transform().setPosition(Vector3(0, 1, 0));
    e.takeMoved(moved);
    EXPECT_EQ(moved, (std::vector<engine::Transform*>{&d.transform(), &a.transform(),
                                                      &c.transform(), &b.transform()}));
    EXPECT_EQ(b.transform().position(), Vector3(0, 1, 0));

    // Back to two and to none.
    a.transform().setParent(nullptr);
    c.transform().setParent(nullptr);
    EXPECT_EQ(names(), "db");
    d.transform().setParent(&b.transform());
    EXPECT_EQ(names(), "b");
    EXPECT_EQ(b.transform().getChild(0), &d.transform());
    root.transform().detachChildren();
    EXPECT_EQ(root.transform().childCount(), 0);
    EXPECT_EQ(d.transform().parent(), &b.transform());
}
