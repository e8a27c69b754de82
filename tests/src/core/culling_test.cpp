// Distance culling: the decision rules, the round-robin budget, removal of gone objects, the
// registration of culled objects and of duplicate managers, and the forced updates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/core/physics/enableOrDisableObjectsOnDistanceSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

using cullManager = enableOrDisableObjectsOnDistanceSystem;
using cullElement = enableOrDisableObjectOnDistanceManager;

class Culling : public testing_support::SceneFixture {
  protected:
    cullManager* manager = nullptr;
    Camera* camera = nullptr;

    // The first range is for objects on screen, the second for those out of it. With the interval
    // at zero the manager does not wait between ticks, so the tests can count one tick for each
    // step.
    cullManager& makeManager(float onRange, float outRange) {
        manager = &objectWith<cullManager>("Disable Objects On Distance Manager");
        manager->maxDistanceObjectEnabledOnScreen = onRange;
        manager->maxDistanceObjectEnableOutOfScreen = outRange;
        manager->updateInterval = 0;
        return *manager;
    }
    // A main camera at the origin looking along +z.
    Camera& makeCamera() {
        SceneObject& cameraObject = object("Main Camera");
        // Tests leave this camera out when they want to see what the manager does without one.
        cameraObject.setTag("MainCamera");
        camera = &cameraObject.addComponent<Camera>();
        return *camera;
    }
    cullElement& culled(const std::string& name, Vector3 position) {
        SceneObject& o = object(name);
        // The position is set before the component is added, so the element is already in its
        // place when it registers and is first checked.
        o.transform().setPosition(position);
        return o.addComponent<cullElement>();
    }
    // Reads the object's own active flag, the one that culling switches, and not the state
    // inherited from its parents.
    static bool on(cullElement& e) { return e.sceneObject().activeSelf(); }
};

TEST_F(Culling, DecisionFollowsRangesAndView) {
    makeManager(0, 0);
    makeCamera();
    step();
    const Vector3 cam = Vector3(0, 0, 0);
    // Viewport x runs from 0 to 1, so both points lie past the right edge, 30 m deep. 1.03 must
    // still count as in view and 1.2 must not, which puts the tolerance somewhere between them.
    // Asking the camera for the points keeps the test independent of its field of view.
    const Vector3 slightlyRight = camera->viewportToWorldPoint(Vector3(1.03f, 0.5f, 30));
    const Vector3 wellRight = camera->viewportToWorldPoint(Vector3(1.2f, 0.5f, 30));
    struct Case {
        const char* what;
        float on, out;
        Vector3 position;
        // `inView` is the expected output of the decision, not an input to it.
        bool active, inView;
    };
    // Below both ranges an object is on and no view test is made, so 15 m behind the camera
    // reports in view. Beyond R_out it is off, again without a test. Between R_on and R_out the
    // view decides: with 20 and 50, an object at 30 m is off when seen and on when behind the
    // camera.
    const std::vector<Case> cases = {
        {"no ranges: always active", 0, 0, Vector3(0, 0, -5000), true, false},
        {"R_on 50 R_out 20: 30 m in view is off", 50, 20, Vector3(0, 0, 30), false, false},
        {"R_on 50 R_out 20: 15 m behind is on without a view test", 50, 20, Vector3(0, 0, -15),
         true, true},
        {"R_on 20 R_out 50: 30 m in view is off", 20, 50, Vector3(0, 0, 30), false, true},
        {"R_on 20 R_out 50: 30 m behind is on", 20, 50, Vector3(0, 0, -30), true, false},
        {"viewport x 1.03 counts as in view", 10, 100, slightlyRight, false, true},
        {"viewport x 1.2 is out of view", 10, 100, wellRight, true, false},
        {"beyond R_out is off even in view and within R_on", 40, 10, Vector3(0, 0, 30), false,
         false},
        {"behind the camera never counts as in view", 40, 10, Vector3(0, 0, -30), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        manager->maxDistanceObjectEnabledOnScreen = c.on;
        manager->maxDistanceObjectEnableOutOfScreen = c.out;
        // The ranges were written straight into the fields, so the cached thresholds have to be
        // rebuilt before the next decision. The same is needed below, after they are set to zero.
        manager->rebuildThresholdCache();
        cullManager::objectInfo entry;
        // Starts as the opposite of the expected value, so the check passes only if the call
        // really writes its result.
        bool inView = !c.inView;
        EXPECT_EQ(manager->computeShouldBeActive(c.position, cam, entry, inView), c.active);
        EXPECT_EQ(inView, c.inView);
        // The same ranges given as an entry's own override the manager's.
        manager->maxDistanceObjectEnabledOnScreen = 0;
        // Zero ranges on the manager would keep everything active, as the first row shows, so a
        // false result below can only come from the entry's own ranges.
        manager->maxDistanceObjectEnableOutOfScreen = 0;
        manager->rebuildThresholdCache();
        entry.useCustomDistance = true;
        entry.maxDistanceObjectEnabledOnScreen = c.on;
        entry.maxDistanceObjectEnableOutOfScreen = c.out;
        EXPECT_EQ(manager->computeShouldBeActive(c.position, cam, entry, inView), c.active);
    }
}

TEST_F(Culling, RegistrationAppliesStateAtOnceWithCameraAndWaitsWithout) {
    makeManager(10, 10);
    cullElement& far = culled("Far", Vector3(0, 0, 100));
    std::vector<std::string> events;
    far.eventOnDisableObject.addListener([&] { events.push_back("off"); });
    far.eventOnEnableObject.addListener([&] { events.push_back("on"); });
    step();
    // No camera: registered, left on, nothing reported.
    EXPECT_TRUE(far.objectInfoSentToMainSystem);
    // At 100 m with ranges of 10 the object would be switched off if a decision were made; without
    // a camera none is.
    EXPECT_TRUE(on(far));
    EXPECT_TRUE(events.empty());
    makeCamera();
    step();
    EXPECT_FALSE(on(far));
    EXPECT_TRUE(far.objectInfoSentToMainSystem);  // the manager's own disable keeps it registered
    // The mark is cleared again once the switch is over, so a later disable from elsewhere is not
    // mistaken for one by the manager.
    EXPECT_FALSE(far.disabledBySystem);
    far.transform().setPosition(Vector3(0, 0, 5));
    step();
    EXPECT_TRUE(on(far));
    // There is one event for each real change of state, and none for the registration itself.
    EXPECT_EQ(events, (std::vector<std::string>{"off", "on"}));
    // Being switched off and on again must not register the object twice.
    EXPECT_EQ(manager->objectInfoList.size(), 1u);
}

struct BudgetCase {
    // How many entries one tick may visit; zero sets no limit, as the {0, {3}} case shows.
    int maxPerTick;
    // How many of the entries A, B, C are off after each tick.
    std::vector<int> offAfterEachTick;
};

class CullingBudget : public Culling, public ::testing::WithParamInterface<BudgetCase> {};

TEST_P(CullingBudget, VisitsEntriesRoundRobin) {
    makeManager(10, 10);
    manager->maxObjectsPerTick = GetParam().maxPerTick;
    // All three lie beyond the range of 10, so an entry goes off as soon as it is visited and the
    // number of entries that are off tells how far the manager got.
    std::vector<cullElement*> elements = {&culled("A", Vector3(0, 0, 50)),
                                          &culled("B", Vector3(0, 0, 60)),
                                          &culled("C", Vector3(0, 0, 70))};
    step();  // registered without a camera: all stay on
    for (cullElement* e : elements) EXPECT_TRUE(on(*e));
    makeCamera();
    const std::vector<int>& expected = GetParam().offAfterEachTick;
    // Entries must go off in the order they registered. With a budget of 2 the first tick reaches
    // A and B, and the second continues at C instead of starting over, which gives 2 and then 3.
    for (size_t tick = 0; tick < expected.size(); ++tick) {
        step();
        for (size_t i = 0; i < elements.size(); ++i)
            EXPECT_EQ(!on(*elements[i]), static_cast<int>(i) < expected[tick])
                << "tick " << tick << " entry " << i;
    }
}

// Budgets 3 and 7 equal and exceed the number of entries; both finish in one tick, like zero.
INSTANTIATE_TEST_SUITE_P(Budgets, CullingBudget,
                         ::testing::Values(BudgetCase{1, {1, 2, 3}}, BudgetCase{2, {2, 3}},
                                           BudgetCase{0, {3}}, BudgetCase{3, {3}},
                                           BudgetCase{7, {3}}));

TEST_F(Culling, GoneObjectIsRemovedAndItsReplacementCheckedInTheSameTick) {
    makeManager(10, 10);
    // One visit per tick makes the position of the cursor known after every step.
    manager->maxObjectsPerTick = 1;
    cullElement& a = culled("A", Vector3(0, 0, 50));
    cullElement& b = culled("B", Vector3(0, 0, 60));
    cullElement& c = culled("C", Vector3(0, 0, 70));
    step();
    makeCamera();
    engine::Object::destroy(&a.sceneObject());
    step();  // the destruction takes effect at the end of this frame; A was checked first
    step();  // cursor at B
    EXPECT_FALSE(on(b));
    EXPECT_TRUE(on(c));
    step();  // cursor at C
    EXPECT_FALSE(on(c));
    // A is destroyed, but its entry stays in the list until the cursor comes round to it.
    ASSERT_EQ(manager->objectInfoList.size(), 3u);
    // Next tick reaches index 0, whose object is gone: C (the last) moves in and is checked.
    c.transform().setPosition(Vector3(0, 0, 2));
    // C was off and now stands at 2 m, so finding it on after this step proves that it was checked
    // in the tick that removed A.
    step();
    ASSERT_EQ(manager->objectInfoList.size(), 2u);
    // The list is now C, B: the last entry fills the gap instead of all entries shifting down.
    EXPECT_EQ(manager->objectInfoList[0]->objectTransform.get(), &c.transform());
    EXPECT_TRUE(on(c));
    // The removed entry is kept in the pool.
    EXPECT_EQ(manager->objectInfoPool.size(), 1u);
    // The cursor stands behind C, so B is next and C is not visited twice.
    EXPECT_EQ(manager->roundRobinCursor, 1);
}

TEST_F(Culling, ObjectDestroyedByACallbackIsDroppedWithAnError) {
    makeManager(10, 10);
    makeCamera();
    // The element sits on a controller and culls another object, which its callback destroys.
    SceneObject& target = object("Target");
    target.transform().setPosition(Vector3(0, 0, 5));
    cullElement& doomed = objectWith<cullElement>("Controller");
    // The element switches the target and not its own object, so its callback can destroy the
    // target while the element itself lives on.
    doomed.mainTransform = &target.transform();
    cullElement& other = culled("Other", Vector3(0, 0, 50));
    SceneObject* targetObject = &target;
    // destroyImmediate takes effect inside the callback, while the manager is still busy with this
    // entry; destroy would wait until the end of the frame and miss the case. The pointer is
    // captured by value.
    doomed.eventOnDisableObject.addListener(
        [targetObject] { engine::Object::destroyImmediate(targetObject); });
    step();
    EXPECT_FALSE(on(other));
    ASSERT_EQ(manager->objectInfoList.size(), 2u);
    // The two change places: the target at 50 m is now to be switched off, which runs the
    // callback, and the other at 5 m is to be switched on.
    target.transform().setPosition(Vector3(0, 0, 50));
    other.transform().setPosition(Vector3(0, 0, 5));
    step();
    ASSERT_EQ(manager->objectInfoList.size(), 1u);
    EXPECT_EQ(manager->objectInfoList[0]->objectTransform.get(), &other.transform());
    EXPECT_TRUE(on(other));  // the entry that moved into the place is checked in the same tick
    EXPECT_TRUE(
        log.contains("Distance culling: the object of an entry was destroyed while it was "
                     "switched; the entry is removed"));
}

TEST_F(Culling, ExternalDisableUnregistersOnlyWhenAsked) {
    makeManager(10, 10);
    makeCamera();
    cullElement& keeps = culled("Keeps", Vector3(0, 0, 5));
    cullElement& leaves = culled("Leaves", Vector3(0, 0, 5));
    // The only difference between the two elements, which are otherwise disabled in the same way.
    leaves.unregisterOnExternalDisable = true;
    step();
    ASSERT_EQ(manager->objectInfoList.size(), 2u);
    keeps.sceneObject().setActive(false);
    leaves.sceneObject().setActive(false);
    EXPECT_TRUE(keeps.objectInfoSentToMainSystem);
    EXPECT_FALSE(leaves.objectInfoSentToMainSystem);
    // The link to the manager is dropped as well, so the element has to look it up again when it
    // is enabled.
    EXPECT_FALSE(leaves.mainEnableOrDisableObjectsOnDistanceSystemLocated);
    ASSERT_EQ(manager->objectInfoList.size(), 1u);
    // The manager finds the externally disabled but registered object in range: back on.
    step();
    EXPECT_TRUE(on(keeps));
    EXPECT_FALSE(on(leaves));
    leaves.sceneObject().setActive(true);
    // No step is needed: enabling the object registers it again at once.
    EXPECT_TRUE(leaves.objectInfoSentToMainSystem);
    EXPECT_EQ(manager->objectInfoList.size(), 2u);
}

// The parameter says whether the second manager claims to be the main one.
class CullingDuplicate : public Culling, public ::testing::WithParamInterface<bool> {};

TEST_P(CullingDuplicate, HandsOverOrTakesOverAndRemovesOnlyTheComponent) {
    const bool takesOver = GetParam();
    cullManager& first = makeManager(10, 10);
    cullElement& e = culled("E", Vector3(0, 0, 50));
    step();
    ASSERT_EQ(first.objectInfoList.size(), 1u);
    // The flag must be set before the creation step runs: the object is built inactive.
    SceneObject& second = object("Second Manager");
    second.setActive(false);
    cullManager& duplicate = second.addComponent<cullManager>();
    duplicate.isMainManager = takesOver;
    second.setActive(true);
    cullManager* winner = takesOver ? &duplicate : &first;
    // A Ref turns false once its component is destroyed, so it can be tested after the step; a raw
    // pointer would dangle there.
    Ref<cullManager> loser(takesOver ? &first : &duplicate);
    EXPECT_EQ(cullManager::Instance(), winner);
    // The entry changes hands as soon as the second manager wakes, before any step, and the
    // element remains registered throughout.
    EXPECT_EQ(winner->objectInfoList.size(), 1u);
    EXPECT_TRUE(loser->objectInfoList.empty());
    EXPECT_TRUE(e.objectInfoSentToMainSystem);
    step();
    // The losing component is gone only after the step. Both scene objects survive, since they may
    // carry other components.
    EXPECT_FALSE(loser);
    EXPECT_NE(engine::SceneObject::find("Disable Objects On Distance Manager"), nullptr);
    EXPECT_NE(engine::SceneObject::find("Second Manager"), nullptr);
    EXPECT_EQ(cullManager::Instance(), winner);
}

INSTANTIATE_TEST_SUITE_P(MainFlag, CullingDuplicate, ::testing::Bool());

TEST_F(Culling, FocusAndResumeForceAnUpdateWhileTicksAreHeld) {
    makeManager(10, 10);
    makeCamera();
    cullElement& e = culled("E", Vector3(0, 0, 5));
    step();
    ASSERT_TRUE(on(e));
    // Ticks are held from here on, so the three steps below leave an object at 50 m on, and any
    // later change comes from a forced update.
    manager->showObjectsPaused = true;
    e.transform().setPosition(Vector3(0, 0, 50));
    step(3);
    EXPECT_TRUE(on(e));
    engine.setFocus(false);
    // Losing focus forces nothing; only gaining it does. The pause below follows the same pattern:
    // pausing leaves the object off, resuming switches it on.
    EXPECT_TRUE(on(e));
    engine.setFocus(true);
    EXPECT_FALSE(on(e));
    e.transform().setPosition(Vector3(0, 0, 5));
    engine.setPaused(true);
    EXPECT_FALSE(on(e));
    engine.setPaused(false);
    EXPECT_TRUE(on(e));
}

TEST_F(Culling, TicksHoldAtTimeScaleZeroAndKeepTheirInterval) {
    makeManager(10, 10);
    manager->updateInterval = 0.1f;
    makeCamera();
    cullElement& e = culled("E", Vector3(0, 0, 5));
    step(10);
    e.transform().setPosition(Vector3(0, 0, 50));
    Time::setTimeScale(0);
    // Seven steps cover the interval of 0.1 s at normal speed, so thirty would hold several ticks
    // if the interval ran on unscaled time.
    step(30);
    EXPECT_TRUE(on(e));
    Time::setTimeScale(1);
    step(7);  // 0.1 s of game time
    EXPECT_FALSE(on(e));
}

}  // namespace
