// The object spawner: where and how copies appear, the chance gate, the cap on stored copies,
// the ray that drops a copy onto a surface, and the events raised for each copy.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/combat/health/healthManagement.h"
#include "src/core/behaviours/lifetime/spawnObject.h"
#include "src/core/events/remoteEventSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// Lets a test declare a copy dead by setting a flag, without dealing damage. It is added to the
// template, so each copy carries its own flag.
class deadReceiver : public healthManagement {
  public:
    bool dead = false;
    bool isDead() override { return dead; }
};

// An empty marker whose only use is to be searched for, so that copies can be counted apart from
// spawners and other objects.
class crateMark : public engine::Component {};

class SpawnerTest : public testing_support::SceneFixture {
  protected:
    SceneObject& crateTemplate(const std::string& name = "Crate") {
        SceneObject& t = SceneObject::createTemplate(name);
        // The mark goes on the template, and the copies inherit it. Without it liveCrates() would
        // find nothing.
        t.addComponent<crateMark>();
        return t;
    }
    // Each call makes a new spawner with its own stored list and count, which the chance and cap
    // tests depend on.
    spawnObject& spawner(Vector3 at = {}) {
        spawnObject& s = objectWith<spawnObject>("Spawner");
        s.transform().setPosition(at);
        return s;
    }
    // Live copies in the scene (templates are not searched).
    static std::size_t liveCrates() { return engine::findObjectsOfType<crateMark>().size(); }
};

TEST_F(SpawnerTest, SingleTemplateSpawnsActiveCopiesAtTheSpawnPoseUnderTheTemplateName) {
    SceneObject& crate = crateTemplate();
    spawnObject& s = spawner({1, 2, 3});
    s.transform().setRotation(Quaternion::euler(0, 90, 0));
    s.objectToSpawn = &crate;
    s.spawnAmountOfSameObject = true;
    s.amountOfSameObjectToSpawn = 2;
    // Storing must be on, because the checks below read the stored list and the last spawned copy
    // from it.
    s.storeSpawnedObjects = true;

    s.activateSpawnObject();

    ASSERT_EQ(s.spawnedObjectList.size(), 2u);
    // Both copies share one pose, so checking the last one is enough. The null check stops the
    // test before the pointer is used.
    SceneObject* copy = s.getLastObjectSpawned();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Crate");
    EXPECT_TRUE(copy->activeInHierarchy());
    EXPECT_EQ(copy->transform().position(), Vector3(1, 2, 3));
    EXPECT_EQ(copy->transform().rotation(), Quaternion::euler(0, 90, 0));
    // The test never sets a spawn point, so the spawner has filled in its own transform as the
    // default.
    EXPECT_EQ(s.spawnPosition.get(), &s.transform());

    // Without the rotation switch copies come upright; a non-zero custom position wins.
    s.setObjectRotation = false;
    s.spawnAmountOfSameObject = false;
    // The height offset is added to the custom position: (5, 0, 5) raised by 2 gives (5, 2, 5).
    s.setCustomPositionToSpawn({5, 0, 5});
    s.setCustomPositionOffsetYToSpawn(2);
    s.activateSpawnObject();
    EXPECT_EQ(s.getLastObjectSpawned()->transform().rotation(), Quaternion::identity());
    EXPECT_EQ(s.getLastObjectSpawned()->transform().position(), Vector3(5, 2, 5));

    // Exactly zero counts as not set: back to the spawn point.
    s.setCustomPositionToSpawn(Vector3::zero());
    // The offset of 2 is still set but belongs to the custom position only, so the result is (1,
    // 2, 3) and not (1, 4, 3).
    EXPECT_EQ(s.getPositionToSpawnObject(), Vector3(1, 2, 3));
}

TEST_F(SpawnerTest, MissingTemplatesWarnAndTheListGoesOn) {
    const std::string warning =
        "WARNING: There is no any object to spawn configured in the spawn objects component, "
        "make sure to apply the proper settings to spawn the object.";
    spawnObject& s = spawner();
    // Nothing has been assigned yet, so the single template form has only the warning to give.
    s.activateSpawnObject();
    EXPECT_TRUE(log.contains(warning));

    // The first warning has to go, or the later check would pass on the old text.
    log.clear();
    SceneObject& a = crateTemplate("A");
    SceneObject& b = crateTemplate("B");
    s.spawnObjectList = true;
    // The null entry sits in the middle on purpose: B is spawned after it, so a gap produces a
    // warning but does not end the loop. The stored order follows the list order.
    s.objectListToSpawn = {&a, nullptr, &b};
    s.storeSpawnedObjects = true;
    s.activateSpawnObject();
    EXPECT_TRUE(log.contains(warning));
    ASSERT_EQ(s.spawnedObjectList.size(), 2u);
    EXPECT_EQ(s.spawnedObjectList[0]->name(), "A");
    EXPECT_EQ(s.spawnedObjectList[1]->name(), "B");

    // A disabled spawner does nothing at all.
    s.setSpawnObjectEnabledState(false);
    s.activateSpawnObject();
    EXPECT_EQ(s.spawnedObjectList.size(), 2u);
}

TEST_F(SpawnerTest, AHigherChanceValueMeansFewerSpawns) {
    struct Case {
        // A copy appears when the draw is at least this value. That is why a higher number spawns
        // less, and why -5 behaves like 0: no draw falls below zero.
        float chance;
        int minSpawns;
        int maxSpawns;
    };
    // 1000 tries each against a draw of 0..100: 0 always spawns, 100 only on a draw of 100
    // (about 10), 101 never, 50 on the 51 draws from 50 up (about 505).
    const std::vector<Case> cases = {
        {0, 1000, 1000}, {100, 1, 30}, {101, 0, 0}, {50, 420, 590}, {-5, 1000, 1000}};
    SceneObject& crate = crateTemplate();
    for (const Case& c : cases) {
        // Reseeding for each case keeps its result independent of how many draws the earlier cases
        // used.
        engine::Random::initState(7);
        spawnObject& s = spawner();
        s.useRandomPossibilityToSpawn = true;
        s.possibilityToSpawn = c.chance;
        s.storeSpawnedObjects = true;
        // Calling createObject directly still passes through the chance gate, so one loop gives
        // 1000 separate draws.
        for (int i = 0; i < 1000; ++i) s.createObject(&crate);
        const int spawned = static_cast<int>(s.spawnedObjectList.size());
        EXPECT_GE(spawned, c.minSpawns) << "chance " << c.chance;
        EXPECT_LE(spawned, c.maxSpawns) << "chance " << c.chance;
        // Clearing after each case, with a step to carry out the destruction, keeps up to 1000
        // copies from staying in the scene for the next one.
        s.destroySpawnedObjects();
        step();
    }
}

TEST_F(SpawnerTest, CapCountsOnlyStoredLiveCopies) {
    SceneObject& crate = crateTemplate();
    // Each copy needs its own receiver, because one of them is declared dead later while the
    // others stay alive.
    crate.addComponent<deadReceiver>();
    spawnObject& s = spawner();
    s.useSpawnLimitAmount = true;
    s.spawnLimitAmount = 3;
    s.storeSpawnedObjects = true;
    // Both events write to one list, so the order in which they are raised can be checked as well
    // as their number.
    std::vector<std::string> events;
    s.eventOnLimitReached.addListener([&] { events.push_back("reached"); });
    s.eventOnLimitNotReached.addListener([&] { events.push_back("not reached"); });

    // Four tries against a cap of 3. The copies bring the count to 1, 2 and 3, raising "not
    // reached" twice and then "reached". The fourth try creates nothing and raises nothing, so
    // three events remain.
    for (int i = 0; i < 4; ++i) s.createObject(&crate);
    EXPECT_EQ(s.currentNumberOfSpawnObjects, 3);
    EXPECT_EQ(events, (std::vector<std::string>{"not reached", "not reached", "reached"}));

    // A destroyed copy frees a place.
    engine::Object::destroy(s.spawnedObjectList[0].get());
    // Destruction takes effect with the step. After it the stored reference is empty, and the next
    // count can drop that entry.
    step();
    // Two live copies remain, so this one fits and brings the count back to 3, which raises
    // "reached" again.
    s.createObject(&crate);
    EXPECT_EQ(s.currentNumberOfSpawnObjects, 3);
    EXPECT_EQ(events.back(), "reached");

    // A dead copy frees one only when the spawner checks for the dead.
    s.spawnedObjectList[1]->getComponent<deadReceiver>()->dead = true;
    // The dead copy still counts while the check is off, so the spawner is full and this call adds
    // nothing.
    s.createObject(&crate);
    EXPECT_EQ(s.currentNumberOfSpawnObjects, 3);
    EXPECT_EQ(liveCrates(), 3u);
    // With the check on, the dead copy leaves the count: two living ones remain and one more is
    // allowed. The dead object itself stays in the scene, which makes four marks.
    s.checkIfObjectsSpawnedAreDead = true;
    s.createObject(&crate);
    EXPECT_EQ(liveCrates(), 4u);

    // Not storing, the cap never stops spawning and every spawn reports "not reached".
    spawnObject& loose = spawner();
    // Storing is left off for this spawner. The cap is measured on stored copies, so its count
    // never rises however many are made.
    loose.useSpawnLimitAmount = true;
    loose.spawnLimitAmount = 3;
    int notReached = 0;
    loose.eventOnLimitNotReached.addListener([&] { ++notReached; });
    for (int i = 0; i < 5; ++i) loose.createObject(&crate);
    EXPECT_EQ(notReached, 5);
    // The four copies of the first spawner are still there, and the five new ones make nine.
    EXPECT_EQ(liveCrates(), 9u);
}

TEST_F(SpawnerTest, RayDropsTheCopyOntoTheSurfaceLookingThroughOneBody) {
    SceneObject& floor = object("Floor");
    floor.addComponent<engine::BoxCollider>(Vector3(20, 1, 20));
    // The box is 1 high, so a centre at -0.5 puts the floor's surface exactly at y = 0.
    floor.transform().setPosition({0, -0.5f, 0});
    // The rigidbody is what marks a box as something the ray may look through; the floor has none.
    // Being kinematic, the boxes are not pulled down by gravity and keep their height.
    auto makeBox = [&](const char* name, float y) -> SceneObject& {
        SceneObject& box = object(name);
        box.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
        box.addComponent<engine::Rigidbody>().setIsKinematic(true);
        box.transform().setPosition({0, y, 0});
        return box;
    };
    // A centre at 5.5 with a height of 1 puts the top at y = 6, between the spawner at 10 and the
    // floor.
    makeBox("Upper body", 5.5f);

    SceneObject& crate = crateTemplate();
    spawnObject& s = spawner({0, 10, 0});
    s.objectToSpawn = &crate;
    s.storeSpawnedObjects = true;
    s.useRaycastToSpawnObject = true;
    s.useInfiniteRaycastDistance = true;
    s.launchRaycastToDownDirection = true;
    // All layer bits are set, so no collider is left out because of its layer.
    s.layerToSpawnObject = ~0;
    s.raycastSpawnObjectOffset = {0, 1, 0};
    s.adjustSpawnedObjectToSurfaceNormal = true;

    // Without looking through bodies the copy lands on the body's top.
    s.activateSpawnObject();
    // The top at 6, a lift of 0.1 from the surface and the offset of 1 give y = 7.1.
    EXPECT_EQ(s.getLastObjectSpawned()->transform().position(), Vector3(0, 6.1f + 1, 0));

    // The ray now passes the upper body and reaches the floor at 0, so the copy ends at 0 + 0.1 +
    // 1 = 1.1.
    s.ignoreRigidbodiesOnRaycast = true;
    s.activateSpawnObject();
    EXPECT_EQ(s.getLastObjectSpawned()->transform().position(), Vector3(0, 0.1f + 1, 0));
    // The floor's normal points straight up, so fitting the copy to the surface leaves it upright.
    EXPECT_EQ(s.getLastObjectSpawned()->transform().up(), Vector3::up());
    // The stored normal is back at zero after the spawn, so a later spawn does not start with the
    // one from this hit.
    EXPECT_EQ(s.raycastNormal, Vector3::zero());

    // A second body below the first is accepted: the ray is cast again only once.
    makeBox("Lower body", 2.5f);
    // The upper body is skipped and the second cast stops at the lower one. Its top is at 2.5 +
    // 0.5 = 3, so the copy ends at 3 + 0.1 + 1 = 4.1.
    s.activateSpawnObject();
    EXPECT_EQ(s.getLastObjectSpawned()->transform().position(), Vector3(0, 3.1f + 1, 0));

    // A short ray that misses keeps the base position.
    s.useInfiniteRaycastDistance = false;
    // From y = 10 the ray ends at 9, well above the top at 6. On a miss the surface offset is not
    // added either: the copy is at 10, not 11.
    s.raycastDistance = 1;
    s.activateSpawnObject();
    EXPECT_EQ(s.getLastObjectSpawned()->transform().position(), Vector3(0, 10, 0));
}

TEST_F(SpawnerTest, ScatterStaysInsideTheRadiusOnTheGround) {
    engine::Random::initState(3);
    SceneObject& crate = crateTemplate();
    spawnObject& s = spawner({10, 1, 10});
    s.radiusToSpawn = 2;
    for (int i = 0; i < 50; ++i) {
        // Asking for the position alone draws a new scatter point each time and creates no copy.
        const Vector3 p = s.getPositionToSpawnObject();
        // The height stays that of the spawner, so the scatter is flat. The distance check allows
        // a little over 2 for rounding.
        EXPECT_FLOAT_EQ(p.y, 1);
        EXPECT_LE(Vector3::distance(p, {10, 1, 10}), 2.0001f);
    }
    (void)crate;
}

TEST_F(SpawnerTest, CopiesAreParentedScaledPlacedAndAnnounced) {
    SceneObject& crate = crateTemplate();
    // The template is switched off to show that spawning switches the copy on by itself.
    crate.setActive(false);
    // The remote events sit on the template, so each copy has its own list. The listeners below
    // are added to one copy and hear nothing from the others.
    remoteEventSystem& remote = crate.addComponent<remoteEventSystem>();
    remote.eventInfoList.resize(2);
    remote.eventInfoList[0].Name = "spawnedBy";
    remote.eventInfoList[0].useGameObjectOnEvent = true;
    remote.eventInfoList[1].Name = "hello";

    Transform& parent = object("Parent").transform();
    parent.setPosition({0, 5, 0});
    Transform& reference = object("Reference").transform();
    reference.setLocalPosition({1, 1, 1});

    spawnObject& s = spawner({3, 0, 0});
    s.objectToSpawn = &crate;
    s.storeSpawnedObjects = true;
    s.setSpawnedObjectParent = true;
    s.spawnedObjectParent = &parent;
    s.setObjectScale = true;
    s.newObjectScale = {2, 2, 2};
    s.sendSpawnedObjectOnEvent = true;
    s.sendSpawnedObjectOnRemoteEvent = true;
    s.remoteEventToSendObject = "spawnedBy";
    SceneObject* announced = nullptr;
    s.eventToSendSPawnedObject.addListener([&](SceneObject* o) { announced = o; });

    s.activateSpawnObject();
    SceneObject* copy = s.getLastObjectSpawned();
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->activeSelf());
    EXPECT_EQ(copy->transform().parent(), &parent);
    // The world position survives the parenting: the copy stays at (3, 0, 0) although the parent
    // is at height 5. Adding the parent's offset would have given (3, 5, 0).
    EXPECT_EQ(copy->transform().position(), Vector3(3, 0, 0));
    EXPECT_EQ(copy->transform().localScale(), Vector3(2, 2, 2));
    EXPECT_EQ(announced, copy);

    // The copy's remote event receives the spawner, not the copy.
    SceneObject* sender = nullptr;
    copy->getComponent<remoteEventSystem>()->eventInfoList[0].eventToActiveGameObject.addListener(
        [&](SceneObject* o) { sender = o; });
    int hellos = 0;
    copy->getComponent<remoteEventSystem>()->eventInfoList[1].eventToActive.addListener(
        [&] { ++hellos; });
    // The event sent during the spawn came before these listeners existed. Repeating the send on
    // the same copy makes its argument visible.
    s.checkRemoteEventsOnObject(copy);
    EXPECT_EQ(sender, &s.sceneObject());

    // The list form calls only its enabled names, with no argument.
    s.useRemoveEventList = true;
    // The same name is listed twice to show that enabling by name changes only the first match.
    // The next send therefore calls "hello" once.
    s.removeEventNameList = {{"hello", false}, {"hello", false}};
    s.enableRemovetEventState("hello");
    EXPECT_TRUE(s.removeEventNameList[0].remoteEventEnabled);
    EXPECT_FALSE(s.removeEventNameList[1].remoteEventEnabled);
    s.checkRemoteEventsOnObject(copy);
    EXPECT_EQ(hellos, 1);
    // Both entries are now enabled, so one send calls "hello" twice and the total goes from 1 to
    // 3.
    s.enableOrDisableAllRemovetEventStates(true);
    s.checkRemoteEventsOnObject(copy);
    EXPECT_EQ(hellos, 3);

    // The reference pose is copied in local space.
    s.useSpawnReferencePosition = true;
    s.spawnReferencePosition = &reference;
    // Only local values are copied from the reference. Under the parent at height 5, a local (1,
    // 1, 1) lies at (1, 6, 1) in the world.
    s.activateSpawnObject();
    EXPECT_EQ(s.getLastObjectSpawned()->transform().localPosition(), Vector3(1, 1, 1));
}

TEST_F(SpawnerTest, RemovingFromTheListSkipsTheEntryThatMovesIntoPlace) {
    SceneObject& crate = crateTemplate();
    spawnObject& s = spawner();
    s.storeSpawnedObjects = true;
    s.createObject(&crate);
    // A Ref reads as null once its object is destroyed, which the last check relies on. A plain
    // pointer would be left dangling.
    Ref<SceneObject> a = s.getLastObjectSpawned();
    s.createObject(&crate);
    Ref<SceneObject> b = s.getLastObjectSpawned();
    s.spawnedObjectList = {a, a, b, a};

    // Traced on {a, a, b, a}: removing index 0 gives {a, b, a}, and the loop goes on at index 1,
    // past the a that moved to the front. It keeps b, removes the a at index 2, and ends with {a,
    // b}.
    s.removeSpawnedObjectFromList(a.get());
    ASSERT_EQ(s.spawnedObjectList.size(), 2u);
    EXPECT_EQ(s.spawnedObjectList[0].get(), a);
    EXPECT_EQ(s.spawnedObjectList[1].get(), b);
    // Removing refreshes the count from the list, which overwrites the earlier value with 2.
    EXPECT_EQ(s.currentNumberOfSpawnObjects, 2);

    // Destroying empties the list and leaves the count as it was.
    s.destroySpawnedObjects();
    step();
    EXPECT_TRUE(s.spawnedObjectList.empty());
    // The count is not touched by the destruction, so after it the list's size and this number
    // differ. Code that needs the present number should not read it here.
    EXPECT_EQ(s.currentNumberOfSpawnObjects, 2);
    EXPECT_EQ(a.get(), nullptr);
}

}  // namespace
