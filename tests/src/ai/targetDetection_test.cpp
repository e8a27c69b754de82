// Detection details of the decision core: trigger colliders by layer, vehicles (their driver, their
// parts, nobody at the wheel, a target that drives off), attackers beyond the detection range,
// the partner found by the sphere, and the first-enemy event.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/capsuleCollider.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/healthManagement.h"
#include "src/vehicles/manager/vehicleDamageReceiver.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;
using relation = factionSystem::relationInfo::relationType;

// Stands in for a car whose driver a test picks by setting a pointer, so no character has to get
// in. A null driver means nobody at the wheel. The isBeingDriven flag is separate from this
// pointer, and a test has to set it itself.
struct drivenCar : vehicleHUDManager {
    SceneObject* driver = nullptr;
    SceneObject* getCurrentDriver() override { return driver; }
};

// A character's own damage receiver: enough for the core to take it as a character.
struct characterReceiver : healthManagement {
    bool isCharacter() override { return true; }
    // Answers with the object that holds this component, so a lookup from the receiver ends at the
    // character itself.
    SceneObject* getCharacterOrVehicleWithHealthManagement() override { return &sceneObject(); }
};

// The guard stands at the origin as a bandit. The tests pass colliders and objects straight to the
// core's methods instead of waiting for physics to report them, which lets them fix the exact
// order in which things enter and leave.
class TargetDetection : public testing_support::SceneFixture {
  protected:
    findObjectivesSystem* guard = nullptr;
    AINavMesh* nav = nullptr;

    void SetUp() override {
        auto& factions = objectWith<factionSystem>("Faction System");
        // The number in each relation is the position of the other faction in this list: Player 0,
        // Bandits 1, Traders 2. Reordering the list means renumbering the relations and the
        // guard's own factionIndex below.
        factions.factionList = {
            {"Player", false, false, false, {{"Bandits", 1, relation::enemy}}},
            {"Bandits", false, false, false,
             {{"Player", 0, relation::enemy}, {"Traders", 2, relation::friend_}}},
            {"Traders", false, false, false, {{"Bandits", 1, relation::friend_}}}};
        auto& body = object("Guard");
        auto& own = body.addComponent<characterFactionManager>();
        own.factionName = "Bandits";
        own.factionIndex = 1;
        auto& eyes = object("Eyes", &body.transform());
        eyes.transform().setLocalPosition(Vector3(0, 1.5f, 0));
        guard = &body.addComponent<findObjectivesSystem>();
        guard->factionManager = &own;
        guard->rayCastPosition = &eyes.transform();
        nav = &body.addComponent<AINavMesh>();
        guard->AINavMeshManager = nav;
        // Runs the first frame, so the components' start-up work is over before a test changes
        // settings or calls the core.
        step();
    }

    // Sets the faction by name and leaves its index alone. The character gets no collider either;
    // a test that needs one adds it.
    SceneObject& member(const char* name, const char* faction, Vector3 at) {
        auto& o = object(name);
        o.transform().setPosition(at);
        o.addComponent<characterFactionManager>().factionName = faction;
        return o;
    }

    // A car with two body panels (each a collider with the car's damage receiver), driven by
    // `driver` when one is given.
    struct Car {
        // These pointers own nothing. They are valid until the root is destroyed, which takes the
        // panels with it.
        SceneObject* root;
        drivenCar* hud;
        engine::Collider* left;
        engine::Collider* right;
    };
    Car car(SceneObject* driver) {
        auto& root = object("Car");
        root.transform().setPosition(Vector3(0, 0, 6));
        auto& hud = root.addComponent<drivenCar>();
        hud.driver = driver;
        hud.isBeingDriven = driver != nullptr;
        Car c{&root, &hud, nullptr, nullptr};
        // Both panels lead back to the same root and hud through their receivers, which is how two
        // colliders can count as one vehicle. The first pass finds c.left null and fills it, the
        // second fills c.right.
        for (const char* side : {"Left Panel", "Right Panel"}) {
            auto& panel = object(side, &root.transform());
            auto& receiver = panel.addComponent<vehicleDamageReceiver>();
            receiver.vehicle = &root;
            receiver.hudManager = &hud;
            engine::Collider& col = panel.addComponent<engine::BoxCollider>(Vector3(1, 1, 1));
            hud.colliderParts.push_back(&col);
            (c.left ? c.right : c.left) = &col;
        }
        return c;
    }
};

TEST_F(TargetDetection, ADrivenEnemyCarListsItsDriverAndStaysUntilItsLastPanelLeaves) {
    SceneObject& driver = member("Driver", "Player", Vector3(0, 0, 6));
    Car c = car(&driver);
    // The flag tells entering (true) from leaving (false). A single panel is enough to list both
    // the driver and the car, in that order.
    guard->checkTriggerInfo(*c.left, true);
    ASSERT_EQ(guard->enemies.size(), 2u) << "the driver and the car";
    EXPECT_EQ(guard->enemies[0].get(), &driver);
    EXPECT_EQ(guard->enemies[1].get(), c.root);
    EXPECT_TRUE(guard->targetIsDriving);
    EXPECT_TRUE(guard->enemyInfoList[1].isVehicle);
    guard->checkTriggerInfo(*c.right, true);
    EXPECT_EQ(guard->enemies.size(), 2u) << "a second panel adds only a part";
    EXPECT_EQ(guard->enemyInfoList[1].vehicleParts.size(), 2u);
    guard->checkTriggerInfo(*c.left, false);
    EXPECT_EQ(guard->enemies.size(), 2u) << "one panel is still inside";
    // Emptied here so that the "remove" looked for below can come from nothing but the last panel
    // leaving.
    log.clear();
    guard->checkTriggerInfo(*c.right, false);
    ASSERT_EQ(guard->enemies.size(), 1u);
    EXPECT_EQ(guard->enemies[0].get(), &driver);
    // enemyInfoList runs parallel to enemies: index 1 described the car in both. An entry must
    // leave both lists together, or the remaining indices would no longer match.
    EXPECT_EQ(guard->enemyInfoList.size(), 1u);
    EXPECT_TRUE(log.contains("remove"));
}

TEST_F(TargetDetection, ACarNobodyDrivesIsDroppedByTheTargetChoice) {
    SceneObject& driver = member("Driver", "Player", Vector3(0, 0, 6));
    Car c = car(&driver);
    guard->checkTriggerInfo(*c.left, true);
    // The driver has an entry of its own. Taking it out first leaves the car as the sole candidate
    // for closestTarget().
    guard->removeEnemy(&driver);
    // Only the flag changes: getCurrentDriver() still returns the driver. The car is therefore
    // dropped on the flag, not on a missing driver.
    c.hud->isBeingDriven = false;
    guard->closestTarget();
    EXPECT_TRUE(guard->enemies.empty());
}

// A spotted target that gets into a car is replaced by the car; a calm one is only dropped.
TEST_F(TargetDetection, ATargetThatDrivesOffIsReplacedByItsCarOnlyWhileSpotted) {
    for (bool spotted : {true, false}) {
        SCOPED_TRACE(spotted ? "spotted" : "calm");
        SceneObject& target = member("Target", "Player", Vector3(0, 0, 4));
        target.addComponent<characterReceiver>();
        auto& controller = target.addComponent<playerController>();
        Car c = car(&target);
        // Listed while still on foot, so there is one entry; the driving state is set afterwards,
        // and closestTarget() has to notice the change.
        guard->addEnemy(&target);
        ASSERT_EQ(guard->enemies.size(), 1u);
        guard->onSpotted = spotted;
        controller.driving = true;
        controller.currentVehicle = c.root;
        guard->closestTarget();
        // Spotted, the list ends with two entries and the car second, the same layout as when a
        // driven car enters the sphere. Calm, it ends empty.
        ASSERT_EQ(guard->enemies.size(), spotted ? 2u : 0u);
        if (spotted) {
            EXPECT_EQ(guard->enemies[1].get(), c.root);
        }
        // Emptied before the objects are destroyed, so the second round starts from nothing and
        // its count of 1 after addEnemy() holds.
        guard->enemies.clear();
        guard->enemyInfoList.clear();
        guard->clearFullEnemiesList();
        engine::Object::destroyImmediate(c.root);
        engine::Object::destroyImmediate(&target);
    }
}

TEST_F(TargetDetection, TriggerCollidersCountOnlyOnTheAllowedLayers) {
    struct Case {
        bool ignoreTriggers, checkLayer;
        int layer;
        bool listed;
    };
    // With triggers ignored and no layer check, the intruder is refused whatever its layer. With
    // the check, layer 8 matches the mask 1 << 8 (256), while layer 9 (512) shares no bit with it.
    // With triggers not ignored, even layer 9 is listed.
    const Case cases[] = {{true, false, 0, false},
                          {true, true, 8, true},
                          {true, true, 9, false},
                          {false, false, 9, true}};
    for (const Case& c : cases) {
        SceneObject& intruder = member("Intruder", "Player", Vector3(0, 0, 5));
        intruder.setLayer(c.layer);
        // This trigger is the intruder's only collider, so whether it is listed rests on the
        // trigger settings alone.
        intruder.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0))
            .setIsTrigger(true);
        guard->ignoreTriggersOnTargetDetection = c.ignoreTriggers;
        guard->checkLayerOnTriggerTargetDetection = c.checkLayer;
        guard->layerOnTriggerTargetDetection = 1 << 8;
        guard->checkObject(&intruder);
        EXPECT_EQ(!guard->enemies.empty(), c.listed) << c.layer;
        // Clears the targets while the intruder still exists, so that the next case does not find
        // an entry left by this one.
        guard->resetAITargets();
        engine::Object::destroyImmediate(&intruder);
    }
}

TEST_F(TargetDetection, AnAttackerBeyondTheDetectionRangeIsNotTaken) {
    guard->useMaxDistanceRangeToDetectTargets = true;
    guard->maxDistanceRangeToDetectTargets = 20;
    SceneObject& sniper = member("Sniper", "Player", Vector3(0, 0, 30));
    guard->checkShootOrigin(&sniper);
    EXPECT_TRUE(guard->enemies.empty());
    // A refused attacker leaves no trace: at 30 m against a range of 20 neither the list nor the
    // attacked flag changes.
    EXPECT_FALSE(guard->hasBeenAttacked);
    sniper.transform().setPosition(Vector3(0, 0, 20));  // at the range counts
    guard->checkShootOrigin(&sniper);
    EXPECT_EQ(guard->enemies.size(), 1u);
    EXPECT_TRUE(guard->hasBeenAttacked);
}

// A calm guard that meets a character of the faction it follows takes it as partner, with the
// partner event, its controller and the time found; the first enemy fires its own event once.
TEST_F(TargetDetection, APartnerFoundByTheSphereAndTheFirstEnemyEvent) {
    guard->factionToFollowAsPartner = "Traders";
    guard->useEventOnPartnerFound = true;
    int partnerEvents = 0, firstEnemyEvents = 0;
    guard->eventOnPartnerFound.addListener([&] { ++partnerEvents; });
    guard->useEventOnAnyTargetDetected = true;
    guard->eventOnAnyTargetDetected.addListener([&] { ++firstEnemyEvents; });
    // Moves the clock away from zero, so that lastTimePartnerFound cannot match the current time
    // merely by being unset.
    step(10);
    SceneObject& trader = member("Trader", "Traders", Vector3(2, 0, 2));
    auto& traderController = trader.addComponent<playerController>();
    auto& col = trader.addComponent<engine::CapsuleCollider>(0.3f, 1.8f, 1, Vector3(0, 0.9f, 0));
    guard->checkTriggerInfo(col, true);
    EXPECT_EQ(guard->partner.get(), &trader);
    EXPECT_TRUE(guard->partnerFound);
    EXPECT_EQ(guard->playerControllerPartner.get(), &traderController);
    EXPECT_FLOAT_EQ(guard->lastTimePartnerFound, engine::Time::time());
    EXPECT_EQ(partnerEvents, 1);
    // Taking a partner also hands it to the navigation as its target.
    EXPECT_EQ(nav->getCurrentTarget(), &trader.transform());

    SceneObject& a = member("A", "Player", Vector3(0, 0, 5));
    SceneObject& b = member("B", "Player", Vector3(0, 0, 7));
    guard->addEnemy(&a);
    guard->addEnemy(&b);
    // Two enemies were added but the count is 1: the second joins a list that is no longer empty
    // and does not fire the event again.
    EXPECT_EQ(firstEnemyEvents, 1);
}

// A wandering guard with a running patrol walks the patrol instead, so removing a partner after
// its delay does not turn wandering back on; a paused patrol leaves wandering on.
TEST_F(TargetDetection, ARunningPatrolTurnsWanderingOffAtStart) {
    for (bool paused : {false, true}) {
        // Each round needs a new body, because the patrol is looked at on a component's first
        // frame. The pause state must therefore be set before step().
        auto& body = object(paused ? "Walker B" : "Walker A");
        auto& patrol = body.addComponent<AIPatrolSystem>();
        patrol.pauseOrPlayPatrol(paused);
        auto& core = body.addComponent<findObjectivesSystem>();
        core.AIPatrolManager = &patrol;
        core.wanderEnabled = true;
        step();  // the first frame
        EXPECT_TRUE(core.AIPatrolManagerLocated);
        EXPECT_EQ(core.wanderEnabled, paused);
        // The remembered value has to change along with the live one, since wandering is later
        // restored from it.
        EXPECT_EQ(core.originalWanderEnabled, paused);
    }
}

// Losing the target announces the calm state also when the character was fleeing rather than
// spotted.
TEST_F(TargetDetection, AFlightThatRunsOutOfEnemiesEndsWithTheCalmEvent) {
    guard->useEventOnNoEnemies = true;
    int calm = 0;
    guard->eventOnNoEnemies.addListener([&] { ++calm; });
    // onSpotted is still false here and the enemy list is empty, so the calm event can be owed to
    // the flight alone.
    guard->runningAway = true;
    guard->closestTarget();
    EXPECT_EQ(calm, 1);
    EXPECT_FALSE(guard->onSpotted);
}

}  // namespace

namespace {

// The first frame with a target sets the extra stopping distance: a vehicle's radius (half of it
// for close attacks), a character's radius, nothing for a character without one.
TEST_F(TargetDetection, TheTargetsRadiusIsAddedToTheStoppingDistances) {
    using attack = findObjectivesSystem::AIAttackType;
    Car c = car(nullptr);
    // A radius of 2 adds 2 to both distances for weapons and 2 / 2 = 1 for melee.
    c.hud->vehicleRadius = 2;
    struct Case {
        const char* name;
        bool vehicle, character, otherType;
        float characterRadius;
        attack type;
        float extra;
    };
    const Case cases[] = {
        {"plain vehicle, weapons", true, false, true, 0, attack::weapons, 2},
        {"plain vehicle, melee", true, false, true, 0, attack::melee, 1},
        {"character with a radius", false, true, false, 0.4f, attack::weapons, 0.4f},
        {"character without one", false, true, false, 0, attack::weapons, 0},
    };
    // The distances before any extra. Each case is measured from them, so extras must replace one
    // another rather than add up: the melee case after the weapons case expects +1, not +3, and
    // the last case expects the plain distances back.
    const float shoot = guard->minDistanceToShoot;
    const float enemy = nav->minDistanceToEnemy;
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        findObjectivesSystem::enemyInfo info;
        // The character cases carry no object, so their radius has to come from
        // info.characterRadius.
        info.enemyGameObject = k.vehicle ? c.root : nullptr;
        info.isVehicle = k.vehicle;
        info.isCharacter = k.character;
        info.isOtherType = k.otherType;
        info.characterRadius = k.characterRadius;
        guard->attackType = k.type;
        guard->setExtraMinDistanceForTarget(info);
        EXPECT_FLOAT_EQ(guard->minDistanceToShoot, shoot + k.extra);
        EXPECT_FLOAT_EQ(nav->minDistanceToEnemy, enemy + k.extra);
    }
}

}  // namespace
