// What an action asks of the character's other parts: its limb IK paused and released, the
// patrol of a computer-run character paused and resumed, the weapons told of the action's end,
// and the ragdoll push going through the character's health.
#include <gtest/gtest.h>

#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/navigation/AIWayPointPatrol.h"
#include "src/camera/playerCamera.h"
#include "src/character/body/IKFootSystem.h"
#include "src/character/body/handsOnSurfaceIKSystem.h"
#include "src/character/body/headTrack.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/combat/health/health.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/src/actions/actionFixture.h"

namespace {

using namespace action_testing;

// Each scene is wired by hand: the character's other parts are added as components with their own
// updates switched off, so a change seen on them comes from the calls an action makes. A test
// starts an action through activateCustomAction, reads the parts at once or after a few steps, and
// in most cases lets the action end or stops it to see what is put back. The patrol tests share a
// guard prepared in SetUp; the others build their character in the test body. An ASSERT on
// actionActive guards the later checks, which mean nothing if the action never started.
class ActionCharacterPartsTest : public ActionFixture {};

TEST_F(ActionCharacterPartsTest, LimbIKIsPausedForTheActionAsTheEntryAsks) {
    struct Case {
        bool feet, hands;
    };
    // Both limbs, then each alone, so a pause that spills over shows: with feet true and hands
    // false, adjustHandsPaused has to stay false while IKFootPaused turns true.
    for (const Case c : {Case{true, true}, Case{true, false}, Case{false, true}}) {
        SCOPED_TRACE(testing::Message() << "feet " << c.feet << " hands " << c.hands);
        character hero = makeCharacter("Hero");
        auto& feet = hero.object->addComponent<IKFootSystem>();
        feet.setEnabled(false);
        auto& hands = hero.object->addComponent<handsOnSurfaceIKSystem>();
        hands.setEnabled(false);
        actionSystem& action = makeAction("Crawl", 1, 0.3f);
        action.actionInfoList[0].disableIKOnFeet = c.feet;
        action.actionInfoList[0].disableIKOnHands = c.hands;

        action.activateCustomAction(hero.object);
        ASSERT_TRUE(hero.runner->actionActive);
        EXPECT_EQ(feet.IKFootPaused, c.feet);
        EXPECT_EQ(hands.adjustHandsPaused, c.hands);
        EXPECT_EQ(hands.smoothBusyDisableActive, c.hands);

        // The wait is bounded, so the check after it tells an action that ended from one that ran
        // out the limit.
        stepUntil([&] { return !hero.runner->actionActive; }, 1);
        EXPECT_FALSE(hero.runner->actionActive);
        EXPECT_FALSE(feet.IKFootPaused);
        EXPECT_FALSE(hands.adjustHandsPaused);
        EXPECT_FALSE(hands.smoothBusyDisableActive);
    }
}

TEST_F(ActionCharacterPartsTest, InFullBodyViewTheHeadLooksAtTheEntrysTargetUntilTheEnd) {
    // The entry can give its target in two ways: by a name looked up in the head track's list, or
    // as a transform of its own.
    for (const bool byName : {true, false}) {
        SCOPED_TRACE(byName ? "named target" : "target transform");
        character hero = makeCharacter("Hero");
        auto& camera = hero.object->addComponent<playerCamera>();
        camera.setEnabled(false);
        camera.fullBodyAwarenessActive = true;
        auto& head = hero.object->addComponent<headTrack>();
        head.setEnabled(false);
        Transform& usual = object("Camera target").transform();
        Transform& handle = object("Handle").transform();
        handle.setPosition(Vector3(0, 1, 2));
        // Both fields start on the usual target, so the last check can tell that the head was
        // handed back.
        head.cameraTargetToLook = head.originalCameraTargetToLook = &usual;
        head.customHeadTrackToLookInfoList.push_back({"Handle", &handle, false});
        hero.runner->mainPlayerCamera = &camera;
        hero.runner->mainHeadTrack = &head;

        actionSystem& action = makeAction("Turn", 1, 0.3f);
        action.keepCameraRotationToHeadOnFullBodyAwareness = true;
        actionSystem::actionInfo& entry = action.actionInfoList[0];
        entry.setCustomHeadTrackTargetToLook = true;
        // The name is filled in on both passes; on the second this flag is false, so the transform
        // has to be used although the name would match.
        entry.useCustomHeadTrackTolook = byName;
        entry.customHeadTrackToLookName = "Handle";
        if (!byName) entry.customHeadTrackTargetToLook = &handle;

        action.activateCustomAction(hero.object);
        ASSERT_TRUE(hero.runner->actionActive);
        EXPECT_EQ(head.cameraTargetToLook.get(), &handle);
        // A target given as a transform is itself moved: the handle set to (0, 1, 2) above now
        // stands where the usual target is. The named target is not checked for this.
        if (!byName) {
            EXPECT_EQ(handle.position(), usual.position()) << "takes the old direction";
        }
        stepUntil([&] { return !hero.runner->actionActive; }, 1);
        EXPECT_EQ(head.cameraTargetToLook.get(), &usual);
    }
}

// A computer-run guard on a patrol of two waypoints, its navigation and objectives switched off
// so that only the action moves their state.
class ActionPatrolTest : public ActionFixture {
  protected:
    character guard;
    // These pointers do not own their components. SetUp fills them before each test body, so the
    // tests use them without a null check.
    AINavMesh* nav = nullptr;
    AIPatrolSystem* patrol = nullptr;
    findObjectivesSystem* objectives = nullptr;

    void SetUp() override {
        auto& path = objectWith<AIWayPointPatrol>("Path");
        AIWayPointPatrol::patrolElementInfo info;
        info.name = "Round";
        // The points land at x = 4 * 0 + 1 = 1 and x = 4 * 1 + 1 = 5.
        for (int w = 0; w < 2; ++w) {
            auto& point = object("Point " + std::to_string(w));
            point.transform().setPosition(Vector3(4.0f * w + 1, 0, 0));
            info.wayPoints.push_back(&point.transform());
        }
        path.patrolList.push_back(info);
        guard = makeCharacter("Guard");
        nav = &guard.object->addComponent<AINavMesh>();
        nav->setEnabled(false);
        patrol = &guard.object->addComponent<AIPatrolSystem>();
        patrol->setEnabled(false);
        patrol->patrolPath = &path;
        patrol->AICharacter = &guard.object->transform();
        patrol->mainAINavmesh = nav;
        objectives = &guard.object->addComponent<findObjectivesSystem>();
        objectives->setEnabled(false);
        objectives->AINavMeshManager = nav;
        objectives->AIPatrolManager = patrol;
        guard.runner->mainAINavmesh = nav;
        guard.runner->mainFindObjectivesSystem = objectives;
        step();
        // Switched on last, once the parts are linked and a step has passed, so each test begins
        // with a guard already on patrol.
        nav->setPatrolState(true);
    }

    // Pausing at the start and resuming at the end are separate flags of the entry, and the patrol
    // tests need both.
    actionSystem& guardAction() {
        actionSystem& action = makeAction("Inspect", 1, 0.3f);
        action.actionInfoList[0].pauseAIOnActionStart = true;
        action.actionInfoList[0].resumeAIOnActionEnd = true;
        return action;
    }
};

TEST_F(ActionPatrolTest, ThePatrolPausesForTheActionAndGoesOnFromTheClosestWaypoint) {
    guardAction().activateCustomAction(guard.object);
    ASSERT_TRUE(guard.runner->actionActive);
    EXPECT_FALSE(nav->isPatrolling());
    EXPECT_TRUE(nav->isPatrolPaused());

    // Moved while the action runs, so the waypoint must be chosen from where the guard stands at
    // the end: 4.5 is 3.5 away from the point at 1 and 0.5 from the one at 5, hence index 1.
    guard.object->transform().setPosition(Vector3(4.5f, 0, 0));
    stepUntil([&] { return !guard.runner->actionActive; }, 1);
    ASSERT_FALSE(guard.runner->actionActive);
    EXPECT_FALSE(nav->isPatrolPaused());
    EXPECT_TRUE(patrol->returningToPatrol);
    EXPECT_EQ(patrol->currentWayPoint.get(), patrol->patrolPath->patrolList[0].wayPoints[1].get());
    EXPECT_EQ(nav->getCurrentTarget(), patrol->currentWayPoint.get());
}

TEST_F(ActionPatrolTest, AGuardWithAPartnerFollowsItAgainAfterTheAction) {
    auto& partner = object("Partner");
    objectives->addPlayerAsPartner(&partner);
    // Set again after the partner is added, so the check after the start begins from a known true.
    nav->setPatrolState(true);
    guardAction().activateCustomAction(guard.object);
    ASSERT_TRUE(guard.runner->actionActive);
    EXPECT_TRUE(nav->isPatrolling()) << "an action start leaves a partner's follower alone";
    // With the target cleared, finding the partner there later proves that the action's end set
    // it, not addPlayerAsPartner above.
    nav->setTarget(nullptr);

    stepUntil([&] { return !guard.runner->actionActive; }, 1);
    EXPECT_EQ(nav->getCurrentTarget(), &partner.transform());
    EXPECT_FALSE(nav->isPatrolling());
    EXPECT_EQ(objectives->getCurrentPartner(), &partner.transform());
}

TEST_F(ActionPatrolTest, ASpottedGuardKeepsItsState) {
    // The entry still asks for the pause; being spotted overrides it.
    objectives->onSpotted = true;
    guardAction().activateCustomAction(guard.object);
    ASSERT_TRUE(guard.runner->actionActive);
    EXPECT_TRUE(nav->isPatrolling());
    EXPECT_FALSE(nav->isPatrolPaused());
}

TEST_F(ActionCharacterPartsTest, RestoringADeadCharacterTellsTheHeldWeaponTheActionEnded) {
    character hero = makeCharacter("Hero");
    auto& weapons = hero.object->addComponent<playerWeaponsManager>();
    weapons.setEnabled(false);
    auto& weaponObject = object("Pistol");
    auto& weapon = weaponObject.addComponent<IKWeaponSystem>();
    weapon.setEnabled(false);
    weapons.currentIKWeapon = &weapon;
    hero.runner->mainPlayerWeaponsManager = &weapons;
    actionSystem& action = makeAction("Fall", 1, 5);
    action.activateCustomAction(hero.object);
    // Raised by hand after the start, so it is the stop that has to clear it.
    weapon.actionActive = true;
    // 5 steps of 0.1 s make 0.5 s, well short of the action's 5, so the restoring comes from
    // stopAllActions and not from the action running out.
    step(5, 0.1f);
    hero.motor->isDead = true;
    hero.runner->stopAllActions();
    EXPECT_FALSE(weapon.actionActive);
    // No step runs between the stop and this check, so the clock still shows the moment of the
    // stop.
    EXPECT_FLOAT_EQ(weapon.lastTimeMoved, engine::Time::time());
}

TEST_F(ActionCharacterPartsTest, TheRagdollPushGoesThroughHealth) {
    character hero = makeCharacter("Hero");
    auto& life = hero.object->addComponent<health>();
    life.setEnabled(false);
    hero.runner->mainHealth = &life;
    auto& ragdoll = hero.object->addComponent<ragdollActivator>();
    ragdoll.setEnabled(false);
    // The runner is given the health but not the ragdoll, which is linked here to the health: the
    // push has to pass through it.
    life.ragdollManager = &ragdoll;
    actionSystem& action = makeAction("Trip", 1, 2);
    action.actionInfoList[0].activateCharacterRagdoll = true;
    action.actionInfoList[0].ragdollStateDuration = 1.5f;
    action.activateCustomAction(hero.object);
    step(3, 0.02f);
    // A push without force for the entry's duration: the ragdoll takes it as its get-up time.
    EXPECT_TRUE(ragdoll.usedCustomGetUpTimeActive);
    EXPECT_FLOAT_EQ(ragdoll.customGetUpTime, 1.5f);
}

}  // namespace
