// Wandering, the turn-based brain in the target finder's frame, the small AI components and the
// sleep icons.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/navigation/navMeshAgent.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/meshRenderer.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/addPatrolSystemToAI.h"
#include "src/ai/behaviors/AIBehaviorInfo.h"
#include "src/ai/brainwashAIState.h"
#include "src/ai/eventOnTargetDetectedFaction.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/ai/sleepingStateIconSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/engine/navigation/navLevel.h"

namespace {

using engine::Vector3;

// A character with its target finder, navigation driver and planning agent on the navigation
// test level (floor x -10..10, z -5..5 with a solid floor for the ground rays; a block at
// x -1..1, z -3..3). The character never moves by itself: the test puts it where it walks.
class Wander : public nav_test::NavFixture {
  protected:
    engine::SceneObject* body = nullptr;
    AINavMesh* nav = nullptr;
    findObjectivesSystem* finder = nullptr;
    // Raised once per arrival event by the listener that SetUp adds; the first test compares it
    // with the number of finished walks.
    int arrivals = 0;

    void SetUp() override {
        useLevel();
        // The fixed seed makes the drawn waits and wander points repeat from run to run, so a
        // failing draw can be reproduced.
        engine::Random::initState(7);
        auto& floor = object("Floor");
        floor.transform().setPosition({0, -0.5f, 0});
        // A box 1 m high centred at y -0.5 has its top at y 0. That is the height the tests expect
        // of a chosen point.
        floor.addComponent<engine::BoxCollider>(Vector3(20, 1, 10));
        body = &object("Villager");
        body->transform().setPosition(Vector3(6, 0, 0));
        auto& agentObject = object("Villager Agent");
        agentObject.transform().setPosition(body->transform().position());
        auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
        nav = &body->addComponent<AINavMesh>();
        nav->agent = &agent;
        nav->minDistanceToObjects = 0.5f;
        finder = &body->addComponent<findObjectivesSystem>();
        finder->AINavMeshManager = nav;
        finder->fovRadius = 0.5f;
        finder->wanderEnabled = true;
        // Waits of 2 to 5 s are long enough to measure. Tests about something else than the wait
        // may shorten the range, as the radius test does.
        finder->delaySecondsToWanderToRandomPositionRange = engine::Vector2(2, 5);
        finder->useEventOnWanderPositionReached = true;
        finder->eventOnWanderPositionReached.addListener([this] { ++arrivals; });
    }

    // The point the character walks to: the ground hit, before its 0.3 m lift off the floor.
    Vector3 chosenPoint() const {
        // Reads the finder's target transform without a check, so call it once a point has been
        // chosen, which is after waitForPoint(). A target at y 0.3 gives a point at y 0.
        return finder->emptyTargetPositionTransform->position() - Vector3(0, 0.3f, 0);
    }
    // Steps until the character has a wander point to walk to; returns the seconds waited.
    float waitForPoint(float limit = 8) {
        // The limit of 8 s lies above the longest default wait of 5 s, so a run into it means that
        // no point came. The function then returns normally with the target still null, which is
        // why callers check the target themselves. With a target already set it returns 0 without
        // stepping.
        const float from = engine::Time::time();
        while (nav->getCurrentTarget() == nullptr && engine::Time::time() - from < limit) step();
        return engine::Time::time() - from;
    }
    // The character arrives: it stands on its point and the driver drops the target.
    void arrive() {
        // Nothing else moves the body, so it is put straight onto the point. The three steps then
        // give the driver time to drop the target and the finder time to announce the arrival and
        // begin its next wait; without them the next waitForPoint() would return at once on the
        // old target.
        body->transform().setPosition(chosenPoint());
        step(3);
    }
};

TEST_F(Wander, waitsTheDrawnTimeThenWalksWithinTheMaximumDistanceOfHome) {
    finder->useMaxDistanceToWanderFromInitialPosition = true;
    finder->maxDistanceToWanderFromInitialPosition = 3;
    // The draw range of 10 to 20 m is far beyond the 3 m allowed around home, so the distance
    // check below can hold only if the limit is applied. Home at x 6 with 3 m around it spans x 3
    // to 9, which is on the floor and clear of the block.
    finder->wanderPositionRange = engine::Vector2(10, 20);
    step();
    ASSERT_TRUE(finder->wanderStateActive);
    const Vector3 home(6, 0, 0);
    for (int walk = 0; walk < 5; ++walk) {
        SCOPED_TRACE(walk);
        // Taken before waiting, because a new wait is drawn for each walk. Part of it may already
        // have run during the three steps of arrive(); the tolerance of 0.05 s, three frames at 60
        // a second, leaves room for that.
        const float wait = finder->currentWaitTimeToCalculateNextWanderPosition;
        EXPECT_GE(wait, 2);
        EXPECT_LE(wait, 5);
        const float waited = waitForPoint();
        EXPECT_NEAR(waited, wait, 0.05f) << "the character stands still for the drawn wait";
        // The driver must be walking to the finder's own transform, otherwise chosenPoint() would
        // describe a place the character is not heading for.
        ASSERT_EQ(nav->getCurrentTarget(), finder->emptyTargetPositionTransform.get());
        const Vector3 p = chosenPoint();
        EXPECT_LE(nav_test::across(p, home), 3.01f);
        EXPECT_NEAR(p.y, 0, 0.01f);
        EXPECT_FALSE(nav->patrolling);
        // Choosing a point must not count as reaching it: on the third walk (walk = 2) the count
        // is still 2 here and becomes 3 after arrive().
        EXPECT_EQ(arrivals, walk);
        arrive();
        EXPECT_EQ(arrivals, walk + 1) << "the arrival is announced once, when the next wait starts";
        EXPECT_TRUE(finder->waitingToCalculateNextWanderPosition);
    }
}

TEST_F(Wander, theWalkRadiusAroundTheCharacterKeepsItsBounds) {
    finder->wanderPositionRange = engine::Vector2(1, 2.5f);
    finder->delaySecondsToWanderToRandomPositionRange = engine::Vector2(0.1f, 0.2f);
    step();
    for (int walk = 0; walk < 6; ++walk) {
        // Noted before the wait, since the radius is measured from where the character stands when
        // the point is drawn. It stands still meanwhile, so both places are the same. After
        // arrive() the next walk is measured from the new place, not from home.
        const Vector3 from = body->transform().position();
        waitForPoint();
        ASSERT_NE(nav->getCurrentTarget(), nullptr);
        EXPECT_LE(nav_test::across(chosenPoint(), from), 2.51f);
        arrive();
    }
}

TEST_F(Wander, aPartnerSwitchesWanderingOffAndASightingOrATurnBasedFightStopsIt) {
    // Set before the first step, so that wandering has had no chance to start; otherwise the check
    // would test stopping instead of not starting.
    finder->turnBasedCombatActionActive = true;
    step(5);
    EXPECT_FALSE(finder->wanderStateActive) << "no wander step during a turn-based fight";
    finder->turnBasedCombatActionActive = false;
    step();
    EXPECT_TRUE(finder->wanderStateActive);
    finder->setWanderStatePaused(true);
    EXPECT_TRUE(log.contains("wander state paused true"));
    finder->setWanderStatePaused(false);
    finder->onSpotted = true;
    // Called directly rather than through a step, so each change of a flag is judged at once and
    // by this method alone.
    finder->checkWanderState();
    EXPECT_FALSE(finder->wanderStateActive);
    // A sighting stops the walk but leaves wandering enabled, so it resumes below as soon as the
    // target is lost. A partner, further down, clears wanderEnabled as well, so losing the partner
    // does not by itself undo the stop.
    EXPECT_TRUE(finder->wanderEnabled);
    finder->onSpotted = false;
    finder->checkWanderState();
    EXPECT_TRUE(finder->wanderStateActive);
    finder->partnerFound = true;
    finder->checkWanderState();
    EXPECT_FALSE(finder->wanderStateActive);
    EXPECT_FALSE(finder->wanderEnabled);
}

TEST_F(Wander, aPointOnAMovingBodyIsReplacedByTheGroundUnderIt) {
    auto& platform = object("Platform");
    platform.transform().setPosition({6, 1, 0});
    // The platform covers x 0 to 12 and the whole depth of the floor. Points up to 2 m from the
    // villager at x 6 fall between x 4 and 8, so every one lies beneath it. Its top is at y 1.1,
    // the height a point would have if the platform were taken for ground.
    platform.addComponent<engine::BoxCollider>(Vector3(12, 0.2f, 10));
    // The rigidbody is what marks the platform as a moving body. Being kinematic, it is not pulled
    // down by gravity and stays above the villager.
    platform.addComponent<engine::Rigidbody>().setIsKinematic(true);
    finder->wanderPositionRange = engine::Vector2(1, 2);
    step();
    waitForPoint();
    ASSERT_NE(nav->getCurrentTarget(), nullptr);
    EXPECT_NEAR(chosenPoint().y, 0, 0.01f) << "the floor under the platform, not its top";
}

TEST_F(Wander, theCurrentWanderingStateHearsEachArrival) {
    finder->useEventsOnWanderingInfoListOnPositionReached = true;
    finder->wanderPositionRange = engine::Vector2(1, 2);
    std::vector<std::string> heard;
    for (const char* name : {"Market", "Well"}) {
        findObjectivesSystem::wanderingInfo entry;
        entry.Name = name;
        finder->wanderingInfoList.push_back(std::move(entry));
    }
    // Listeners go on the entries stored in the list, after both have been added. Each keeps its
    // own copy of the name, so it does not depend on the entry staying where it is.
    for (auto& entry : finder->wanderingInfoList)
        entry.eventOnWanderPositionReached.addListener(
            [&heard, name = entry.Name] { heard.push_back(name); });
    // Starting with the second entry shows that the current state decides who hears the arrival,
    // not the order in the list.
    finder->wanderingInfoList[1].isCurrentState = true;
    step();
    waitForPoint();
    arrive();
    // Switched between two arrivals: the first has already gone to "Well", the second must go to
    // "Market" alone. The call also has to clear the flag of the old state, or both entries would
    // hear it.
    finder->setWanderingInfoState("Market");
    EXPECT_TRUE(finder->wanderingInfoList[0].isCurrentState);
    EXPECT_FALSE(finder->wanderingInfoList[1].isCurrentState);
    waitForPoint();
    arrive();
    EXPECT_EQ(heard, (std::vector<std::string>{"Well", "Market"}));
}

// A brain that counts the finder's calls.
class countingBrain : public AIBehaviorInfo {
  public:
    // One counter for each call the finder makes in a frame, so a missing or doubled call shows up
    // separately.
    int updates = 0, states = 0, attacks = 0;
    void updateAI() override { ++updates; }
    void updateAIBehaviorState() override { ++states; }
    void updateAIAttackState(bool) override { ++attacks; }
};

TEST_F(Wander, theTurnBasedBrainRunsEveryFrameOnlyDuringATurnBasedFight) {
    auto& brain = body->addComponent<countingBrain>();
    finder->turnBasedCombatAIBehavior = &brain;
    step(3);
    EXPECT_EQ(brain.updates, 0);
    finder->setTurnBasedCombatActionActiveState(true);
    step(3);
    // Three steps must give exactly three calls of each kind. A call made by the switch itself, or
    // two in one frame, would raise the count above 3.
    EXPECT_EQ(brain.updates, 3);
    EXPECT_EQ(brain.states, 3);
    EXPECT_EQ(brain.attacks, 3);
    finder->setTurnBasedCombatActionActiveState(false);
    step(3);
    EXPECT_EQ(brain.updates, 3);
}

// A companion following the player, and a car the player drives: the companion's controller,
// devices system and registry are parts the test sets by hand (switched off: the companion is
// placed, not walked).
class Partner : public nav_test::NavFixture {
  protected:
    engine::SceneObject* body = nullptr;
    AINavMesh* nav = nullptr;
    findObjectivesSystem* finder = nullptr;
    playerController* motor = nullptr;
    usingDevicesSystem* devices = nullptr;
    engine::SceneObject* player = nullptr;
    playerController* playerMotor = nullptr;
    engine::SceneObject* car = nullptr;
    vehicleHUDManager* carHud = nullptr;

    void SetUp() override {
        useLevel();
        body = &object("Companion");
        body->transform().setPosition(Vector3(-6, 0, 0));
        auto& registry = body->addComponent<playerComponentsManager>();
        motor = &body->addComponent<playerController>();
        motor->setEnabled(false);
        motor->canGetOnVehicles = true;
        devices = &body->addComponent<usingDevicesSystem>();
        devices->setEnabled(false);
        registry.mainUsingDevicesSystem = devices;
        auto& agentObject = object("Companion Agent");
        agentObject.transform().setPosition(body->transform().position());
        auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
        nav = &body->addComponent<AINavMesh>();
        nav->agent = &agent;
        finder = &body->addComponent<findObjectivesSystem>();
        finder->AINavMeshManager = nav;
        finder->playerControllerManager = motor;
        finder->fovRadius = 0.5f;
        finder->minDistanceToShoot = 10;
        player = &object("Player");
        // The player stands 2 m from the companion and the car 2 m beside the player. The removal
        // test relies on the first distance being below its limit of 6 m.
        player->transform().setPosition(Vector3(-4, 0, 0));
        playerMotor = &player->addComponent<playerController>();
        playerMotor->setEnabled(false);
        car = &object("Car");
        car->transform().setPosition(Vector3(-4, 0, 2));
        carHud = &car->addComponent<vehicleHUDManager>();
        carHud->setEnabled(false);
        // Added to the shooting distance while the car is followed or ridden: 10 + 2.5 = 12.5, the
        // value the tests look for.
        carHud->vehicleRadius = 2.5f;
        step();
        finder->addPlayerAsPartner(player);
    }
    void drive(bool state) {
        // Both fields change together, as the finder is to see a driver with a car or neither. The
        // player object itself does not move, so distances to it stay as they were.
        playerMotor->driving = state;
        playerMotor->currentVehicle = state ? car : nullptr;
    }
};

TEST_F(Partner, getsIntoThePartnersCarOnceCaughtUpAndOutWhenThePartnerLeavesIt) {
    step(3);
    EXPECT_FALSE(finder->isCharacterOnVehicle());
    drive(true);
    // Half a metre from the player counts as caught up. The companion's controller is switched
    // off, so it has to be placed there.
    body->transform().setPosition(Vector3(-4.5f, 0, 0));
    step(3);
    EXPECT_TRUE(finder->isCharacterOnVehicle());
    EXPECT_EQ(finder->currentVehicle.get(), car);
    EXPECT_TRUE(nav->navMeshPaused) << "the driver waits while the companion rides";
    EXPECT_FLOAT_EQ(finder->minDistanceToShoot, 12.5f) << "the car's radius is added";
    EXPECT_EQ(devices->currentVehicle.get(), car);
    drive(false);
    // One step must undo everything boarding changed: the vehicle, the driver's pause and the
    // added radius. A radius left behind would add up over repeated rides.
    step();
    EXPECT_FALSE(finder->isCharacterOnVehicle());
    EXPECT_EQ(finder->currentVehicle.get(), nullptr);
    EXPECT_FALSE(nav->navMeshPaused);
    EXPECT_FLOAT_EQ(finder->minDistanceToShoot, 10);
}

TEST_F(Partner, aFullCarIsNotBoardedAndACompanionThatMustFightGetsOut) {
    auto& seats = car->addComponent<IKDrivingSystem>();
    seats.setEnabled(false);
    carHud->IKDrivingManager = &seats;  // no seats: full
    drive(true);
    body->transform().setPosition(Vector3(-4.5f, 0, 0));
    step(5);
    EXPECT_FALSE(finder->isCharacterOnVehicle());
    EXPECT_EQ(finder->currentVehicle.get(), car) << "the car stays the one to follow";
    drive(false);
    step();
    EXPECT_EQ(finder->currentVehicle.get(), car) << "kept until the companion leaves a car";
    // Without a seat manager there is no seat count to refuse the companion, as in the boarding
    // test above, so the same car can now be entered.
    carHud->IKDrivingManager = nullptr;
    drive(true);
    step(2);
    ASSERT_TRUE(finder->isCharacterOnVehicle());
    // The player is still driving at this point, so it is the attack alone that makes the
    // companion get out.
    nav->attacking = true;
    step();
    EXPECT_FALSE(finder->isCharacterOnVehicle());
}

TEST_F(Partner, toldNotToRideItFollowsTheCarOnFootAtTheCarsRadius) {
    finder->setIgnoreCheckPartnerOnVehicleState(true);
    drive(true);
    body->transform().setPosition(Vector3(-4.5f, 0, 0));
    step(5);
    EXPECT_FALSE(finder->isCharacterOnVehicle());
    EXPECT_TRUE(finder->followingPartnerDrivingOnFoot);
    EXPECT_FLOAT_EQ(finder->minDistanceToShoot, 12.5f);
    // An attack also ends following on foot, and the shooting distance must return to 10 although
    // the partner is still in the car.
    nav->attacking = true;
    step();
    EXPECT_FALSE(finder->followingPartnerDrivingOnFoot);
    EXPECT_FLOAT_EQ(finder->minDistanceToShoot, 10);
}

TEST_F(Partner, aPartnerIsDroppedWhenTooFarOrDeadButNotWhileRemovalIsPaused) {
    finder->removePartnerIfTooFarFromAI = true;
    finder->minDistanceToRemovePartner = 6;
    step();
    EXPECT_TRUE(finder->isPartnerFound());
    finder->setRemovePartnerPausedState(true);
    // Asked for directly while removal is paused, the call is refused and leaves a log line; the
    // partner stays.
    finder->removePartner();
    EXPECT_TRUE(log.contains(
        "trying to remove partner on dead AI during turn combat system active, cancelling"));
    EXPECT_TRUE(finder->isPartnerFound());
    finder->setRemovePartnerPausedState(false);
    // The player is now 10 m from the companion, from x -6 to x 4, which is beyond the limit of 6.
    player->transform().setPosition(Vector3(4, 0, 0));
    step();
    EXPECT_FALSE(finder->isPartnerFound());
    EXPECT_EQ(finder->getCurrentPartner(), nullptr);
    // The player still stands 10 m away. With the distance rule left on, the partner would be
    // dropped for that and the death rule would never be tested.
    finder->removePartnerIfTooFarFromAI = false;
    finder->removePartnerIfDead = true;
    finder->addPlayerAsPartner(player);
    step();
    EXPECT_TRUE(finder->isPartnerFound());
    playerMotor->isDead = true;
    step();
    EXPECT_FALSE(finder->isPartnerFound());
}

TEST_F(Partner, afterTheDelayThePartnerIsDroppedAndTheCompanionWalksBackAndWandersAgain) {
    finder->removePartnerAfterDelay = true;
    finder->delayToRemoveCurrentPartner = 1;
    finder->returnToPositionWhenPartnerRemoved = true;
    auto& post = object("Post").transform();
    post.setPosition(Vector3(-8, 0, 3));
    finder->positionToReturnAfterPartnerRemoved = &post;
    // At 60 frames a second this is 0.5 s, half the delay. The 40 steps below bring it to 70
    // frames, about 1.17 s, just past the 1 s.
    step(30);
    EXPECT_TRUE(finder->isPartnerFound());
    step(40);
    EXPECT_FALSE(finder->isPartnerFound());
    EXPECT_EQ(nav->getCurrentTarget(), &post);
    EXPECT_TRUE(finder->returningToPositionActive);
}

// Needs no set-up of its own; each test builds the few objects it uses.
class SmallComponents : public testing_support::SceneFixture {};

TEST_F(SmallComponents, factionCallbacksFireOnlyForAnEnabledEntryOfThatExactName) {
    auto& events = objectWith<eventOnTargetDetectedFaction>("Guard");
    std::vector<std::string> heard;
    for (const char* name : {"Bandits", "Wolves"}) {
        eventOnTargetDetectedFaction::eventOnTargetInfo entry;
        entry.Name = name;
        events.eventOnTargetInfoList.push_back(std::move(entry));
    }
    for (auto& entry : events.eventOnTargetInfoList) {
        entry.eventOnAddTarget.addListener([&heard, n = entry.Name] { heard.push_back("+" + n); });
        entry.eventOnRemoveTarget.addListener(
            [&heard, n = entry.Name] { heard.push_back("-" + n); });
    }
    events.eventOnTargetInfoList[1].infoEnabled = false;
    // Turns on the log lines that the last two checks look for.
    events.showDebugPrint = true;
    events.checkTargetDetected(std::string("Bandits"));
    events.checkTargetDetected(std::string("bandits"));
    events.checkTargetDetected(std::string("Wolves"));
    events.checkTargetDetected(std::string());
    // The cast selects the overload that takes an object, so a null object is tried as well as an
    // empty name.
    events.checkTargetDetected(static_cast<engine::SceneObject*>(nullptr));
    events.removeTargetDetected(std::string("Bandits"));
    events.setCheckTargetsEnabledState(false);
    events.checkTargetDetected(std::string("Bandits"));
    // Of the seven calls two are heard: the exact, enabled name added and removed. Wrong case, a
    // disabled entry, an empty name, a null object and a switched-off component stay silent.
    EXPECT_EQ(heard, (std::vector<std::string>{"+Bandits", "-Bandits"}));
    EXPECT_TRUE(log.contains("checkTargetDetected Bandits"));
    EXPECT_TRUE(log.contains("removeTargetDetected Bandits"));
}

TEST_F(SmallComponents, aBrainwashWithoutACharacterAndAPatrolSwitchWithoutAPatrolDoNothing) {
    auto& wash = objectWith<brainwashAIState>("Wash");
    // There is nothing to compare afterwards; the check is that the call returns although no
    // character was set.
    wash.activateState();
    auto& lone = objectWith<addPatrolSystemToAI>("Lone");
    lone.enableOrdisablePatrolOnAI(false);
    EXPECT_TRUE(lone.sceneObject().activeSelf());
}

TEST_F(SmallComponents, thePatrolSwitchPausesAndHidesThePatrolThenResumesIt) {
    auto& character = object("Guard");
    auto& registry = character.addComponent<playerComponentsManager>();
    auto& finder = character.addComponent<findObjectivesSystem>();
    registry.mainFindObjectivesSystem = &finder;
    // The patrol has an object of its own, so hiding it leaves the guard active. The toggle is
    // given no reference to it: the links set here lead from the registry to the finder and on to
    // the patrol.
    auto& patrolObject = object("Guard Patrol");
    auto& patrol = patrolObject.addComponent<AIPatrolSystem>();
    finder.AIPatrolManager = &patrol;
    auto& toggle = character.addComponent<addPatrolSystemToAI>();
    toggle.enableOrdisablePatrolOnAI(false);
    EXPECT_TRUE(patrol.paused);
    EXPECT_FALSE(patrolObject.activeSelf());
    toggle.enableOrdisablePatrolOnAI(true);
    EXPECT_FALSE(patrol.paused);
    EXPECT_TRUE(patrolObject.activeSelf());
}

// A sedated character with its sleep icons: a quad template, three icons at most.
class SleepIcons : public testing_support::SceneFixture {
  protected:
    sleepingStateIconSystem* icons = nullptr;
    health* life = nullptr;

    void SetUp() override {
        auto& character = object("Sleeper");
        life = &character.addComponent<health>();
        auto& head = object("Sleeper Head", &character.transform());
        head.transform().setLocalPosition({0, 1.7f, 0});
        auto& iconTemplate = object("Sleep Icon");
        iconTemplate.addComponent<engine::MeshRenderer>();
        // The template is kept inactive so that it is not seen itself and serves just as the
        // source of the copies.
        iconTemplate.setActive(false);
        icons = &objectWith<sleepingStateIconSystem>("Sleep Icons");
        icons->sleepIcon = &iconTemplate;
        icons->spawnPosition = &icons->transform();
        icons->parentToAttach = &head.transform();
        icons->healthManager = life;
        icons->spawnRate = 0.5f;
        icons->lifeTime = 2;
        // An icon every 0.5 s that lives 2 s would put about four up at a time, so it is this
        // maximum that holds the number at three.
        icons->maxNumberOfIconsAtTime = 3;
    }
    engine::Color colourOf(const sleepingStateIconSystem::sleepIconInfo& icon) {
        engine::MaterialPropertyBlock block;
        // The colour is read from the renderer's property block, not from the material, so each
        // icon can have its own tint while sharing the template's material.
        icon.meshText->getPropertyBlock(block);
        return block.getColor("_Color");
    }
};

TEST_F(SleepIcons, noMoreThanTheMaximumLiveAndEachRisesUntilItsLifeEnds) {
    icons->setSleepState(true);
    EXPECT_EQ(icons->transform().parent()->name(), "Sleeper Head");
    std::size_t most = 0;
    // 240 frames are 4 s, two full lifetimes, so icons expire and are replaced while the loop
    // watches. The age limit of 2.05 s allows three frames beyond the lifetime.
    for (int i = 0; i < 240; ++i) {
        step();
        most = std::max(most, icons->sleepIconList.size());
        for (const auto& icon : icons->sleepIconList)
            EXPECT_LE(engine::Time::time() - icon.spawnTime, 2.05f);
    }
    // Equality checks both sides: the maximum is never exceeded and is in fact reached.
    EXPECT_EQ(most, 3u);
    ASSERT_FALSE(icons->sleepIconList.empty());
    // New icons are added at the back, so the front one has risen longest. The reference is into
    // the list and must not be used once setSleepState(false) has emptied it.
    const auto& oldest = icons->sleepIconList.front();
    EXPECT_GT(oldest.iconTransform->position().y, icons->transform().position().y);
    EXPECT_GT(oldest.iconTransform->localScale().x, 1.0f) << "icons grow as they rise";
    icons->setSleepState(false);
    EXPECT_TRUE(icons->sleepIconList.empty());
    // The list is empty at once, but the icon objects are looked for one step later, when their
    // removal has taken effect.
    step();
    EXPECT_EQ(engine::SceneObject::find("Sleep Icon (Clone)"), nullptr);
}

TEST_F(SleepIcons, theColourTurnsFromWhiteToRedOverTheSedation) {
    life->currentSedateDuration = 10;
    icons->changeTextColorToDuration = true;
    icons->setSleepState(true);
    step(60);
    ASSERT_FALSE(icons->sleepIconList.empty());
    // After 60 frames 1 s of 10 has passed, a share of 0.1. Green falls from 1 to 0 with that
    // share, so it is 0.9 here and 0.5 after 240 more frames, at 5 s.
    EXPECT_NEAR(colourOf(icons->sleepIconList.back()).g, 0.9f, 0.05f);
    step(240);
    EXPECT_NEAR(icons->transitionColor, 0.5f, 0.02f);
    EXPECT_NEAR(colourOf(icons->sleepIconList.back()).g, 0.5f, 0.05f);
    // This brings the total to 660 frames, 11 s, one second past the sedation. The colour must
    // stop at pure red; unclamped, green would be at -0.1.
    step(360);
    const engine::Color last = colourOf(icons->sleepIconList.back());
    EXPECT_NEAR(last.r, 1, 0.001f);
    EXPECT_NEAR(last.g, 0, 0.001f);
}

}  // namespace
