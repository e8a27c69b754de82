#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;
using relation = factionSystem::relationInfo::relationType;

// A guard of the "Bandits" at the origin looking along +z, with a detection sphere of 10 m, and
// a character of the "Player" faction that the test places.
class Perception : public testing_support::SceneFixture {
  protected:
    findObjectivesSystem* guard = nullptr;
    engine::SceneObject* intruder = nullptr;

    void SetUp() override {
        auto& factions = objectWith<factionSystem>("Faction System");
        factions.factionList = {{"Player", false, false, false, {{"Bandits", 1, relation::enemy}}},
                                {"Bandits", false, false, false, {{"Player", 0, relation::enemy}}}};
        auto& body = object("Guard");
        auto& own = body.addComponent<characterFactionManager>();
        own.factionName = "Bandits";
        own.factionIndex = 1;
        auto& eyes = object("Eyes", &body.transform());
        eyes.transform().setLocalPosition(Vector3(0, 1.5f, 0));
        guard = &body.addComponent<findObjectivesSystem>();
        guard->factionManager = &own;
        guard->rayCastPosition = &eyes.transform();
        guard->fovRadius = 10;

        intruder = &object("Intruder");
        intruder->addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
        auto& theirs = intruder->addComponent<characterFactionManager>();
        theirs.factionName = "Player";
        theirs.factionIndex = 0;
        place(Vector3(0, 0, 50));
        step();
    }

    void place(Vector3 at) { intruder->transform().setPosition(at); }
    // Long enough for two detection queries.
    void watch() { step(30); }
};

TEST_F(Perception, SpotsByConeRangeAndCloseness) {
    struct Case {
        const char* what;
        Vector3 at;
        bool listed, spotted;
    };
    const Case cases[] = {
        {"in the cone, in range", Vector3(1, 0, 6), true, true},
        {"beyond the sphere", Vector3(0, 0, 12), false, false},
        {"behind, 2.5 m", Vector3(0, 0, -2.5f), true, false},
        {"behind, 1.5 m", Vector3(0, 0, -1.5f), true, true},
        {"at the cone's side, 60 degrees", Vector3(5.2f, 0, 3), true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        place(Vector3(0, 0, 50));
        watch();
        guard->resetAITargets();
        place(c.at);
        watch();
        EXPECT_EQ(!guard->enemies.empty(), c.listed);
        EXPECT_EQ(guard->onSpotted, c.spotted);
    }
}

TEST_F(Perception, AWallHidesTheTargetUntilItStepsOut) {
    auto& wall = object("Wall");
    wall.transform().setPosition(Vector3(0, 1, 3));
    wall.addComponent<engine::BoxCollider>(Vector3(4, 2, 0.2f));
    place(Vector3(0, 0, 6));
    watch();
    EXPECT_EQ(guard->enemies.size(), 1u);
    EXPECT_FALSE(guard->onSpotted);
    place(Vector3(5, 0, 6));
    watch();
    EXPECT_TRUE(guard->onSpotted);
    EXPECT_EQ(guard->getCurrentTargetToAttack(), intruder);
}

TEST_F(Perception, LosesATargetThatLeavesAndRegainsItWhenItReturns) {
    place(Vector3(0, 0, 6));
    watch();
    ASSERT_TRUE(guard->onSpotted);
    // The sphere grew to the target's distance; far beyond it the target is gone.
    place(Vector3(0, 0, 40));
    watch();
    EXPECT_FALSE(guard->onSpotted);
    EXPECT_TRUE(guard->enemies.empty());
    EXPECT_EQ(guard->getCurrentTargetToAttack(), nullptr);
    EXPECT_EQ(guard->fullEnemyList.size(), 1u) << "remembered as an enemy";
    place(Vector3(0, 0, 5));
    watch();
    EXPECT_TRUE(guard->onSpotted);
}

// On acquiring, the sphere becomes the target's distance plus the margin, smaller than the calm
// radius for a close target: it is tracked (behind the guard too) inside that sphere and lost
// once it backs away past it, although it is still within the calm radius.
TEST_F(Perception, AcquiringSetsTheSphereToTheDistancePlusTheMargin) {
    guard->extraFieldOfViewRadiusOnSpot = 2;
    place(Vector3(0, 0, 3));
    watch();
    ASSERT_TRUE(guard->onSpotted);
    EXPECT_NEAR(guard->currentFovRadius, 5, 0.01f);
    place(Vector3(0, 0, -4.5f));
    watch();
    EXPECT_TRUE(guard->onSpotted);
    place(Vector3(0, 0, -7));
    watch();
    EXPECT_FALSE(guard->onSpotted);
}

TEST_F(Perception, FriendsAreListedApartAndAFactionChangeMakesThemEnemies) {
    auto* theirs = intruder->getComponent<characterFactionManager>();
    theirs->factionName = "Bandits";
    theirs->factionIndex = 1;
    place(Vector3(0, 0, 5));
    watch();
    EXPECT_TRUE(guard->enemies.empty());
    EXPECT_EQ(guard->notEnemies.size(), 1u);
    theirs->factionName = "Player";
    guard->checkCharactersAroundAI();
    EXPECT_EQ(guard->enemies.size(), 1u);
}

TEST_F(Perception, AFactionAlertAcquiresWithoutSight) {
    place(Vector3(0, 0, 50));
    watch();
    guard->enemyAlert(intruder);
    EXPECT_TRUE(guard->enemyAlertActive);
    step();
    EXPECT_TRUE(guard->onSpotted) << "an alert acquires without sight";
}

// The acquired and the lost target are sent out, the acquired one twice on its frame (acquiring
// and the target choice's set-up both announce it); a paused trigger ignores arrivals until its
// timed pause has passed, then reports what is inside.
TEST_F(Perception, TargetEventsAndATimedTriggerPause) {
    std::vector<std::string> sent;
    guard->useEventToSendCurrentTarget = guard->useEventToSendRemovedTarget = true;
    guard->eventToSendCurrentTarget.addListener(
        [&sent](engine::SceneObject* o) { sent.push_back("seen " + o->name()); });
    guard->eventToSendRemovedTarget.addListener(
        [&sent](engine::SceneObject* o) { sent.push_back("lost " + o->name()); });
    guard->setCheckTargetsOnTriggerPausedState(true);
    guard->setPauseTargetDetectionOnTriggerDuration(1);
    place(Vector3(0, 0, 5));
    step(30);  // half a second
    EXPECT_TRUE(guard->enemies.empty());
    step(60);
    EXPECT_TRUE(guard->onSpotted);
    EXPECT_FALSE(guard->checkTargetsOnTriggerPaused);
    place(Vector3(0, 0, 40));
    watch();
    ASSERT_FALSE(guard->onSpotted);
    EXPECT_EQ(sent, (std::vector<std::string>{"seen Intruder", "seen Intruder", "lost Intruder"}));
}

// Back from a pause the guard chooses no target until its controller lets it move; getting up
// with the cone ignored sees behind it for the set time only.
TEST_F(Perception, ResumingWaitsForTheControllerAndGettingUpIgnoresTheConeForAMoment) {
    auto& motor = guard->sceneObject().addComponent<playerController>();
    motor.setEnabled(false);  // only its answers are read here
    guard->playerControllerManager = &motor;
    guard->ignoreVisionRangeWhenGetUp = true;
    guard->timeToIgnoreVisionRange = 1;
    motor.canMove = false;
    guard->pauseAction(true);
    guard->pauseAction(false);
    EXPECT_TRUE(guard->ignoreVisionRangeActive);
    place(Vector3(0, 0, -6));  // behind, beyond the close range
    watch();
    EXPECT_FALSE(guard->onSpotted) << "still waiting to move";
    EXPECT_FALSE(guard->enemies.empty());
    motor.canMove = true;
    step(2);
    EXPECT_TRUE(guard->onSpotted) << "the cone is ignored while getting up";
    guard->resetAITargets();
    step(60);
    EXPECT_FALSE(guard->ignoreVisionRangeActive);
    EXPECT_FALSE(guard->gettingUpActive);
}

// In 2.5D mode a position is kept on the play plane through the camera pivot's coordinate; out of
// it, positions pass unchanged. The mode's turning speed replaces the original and comes back.
TEST_F(Perception, TheTwoAndAHalfDModeKeepsPositionsOnThePlane) {
    const Vector3 p(3, 1, 7);
    EXPECT_EQ(guard->clampPositionTo2_5dMode(p), p);
    int enabled = 0, disabled = 0;
    guard->eventOnEnable2_5dMode.addListener([&enabled] { ++enabled; });
    guard->eventOnDisable2_5dMode.addListener([&disabled] { ++disabled; });
    guard->setMoveInXAxisOn2_5dModeState(true);
    guard->enableOrDisable2_5ModeOnAI(true);
    EXPECT_TRUE(guard->isLocked2_5dModeActive());
    EXPECT_EQ(guard->lookAtTargetSpeed, 20);
    EXPECT_EQ(guard->clampPositionTo2_5dMode(p), Vector3(3, 1, 0)) << "z on the pivot's";
    guard->setMoveInXAxisOn2_5dModeState(false);
    EXPECT_EQ(guard->clampPositionTo2_5dMode(p), Vector3(0, 1, 7)) << "x on the pivot's";
    guard->enableOrDisable2_5ModeOnAI(false);
    EXPECT_EQ(guard->lookAtTargetSpeed, 10);
    EXPECT_EQ(guard->clampPositionTo2_5dMode(p), p);
    EXPECT_EQ(enabled, 1);
    EXPECT_EQ(disabled, 1);
    guard->ignoreEnableOrDisable2_5dMode = true;
    guard->enableOrDisable2_5ModeOnAIWithPivotPositionValues(true, Vector3(), true);
    EXPECT_FALSE(guard->isLocked2_5dModeActive());
}

}  // namespace
