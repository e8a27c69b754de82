// The melee brain of a computer-run fighter, driven through its behaviour as the decision core
// drives it every frame: attacks only within the attack distance and at their gap, full combos
// with a pause after each, blocks from time to time, and blocks that answer the watched target's
// swings (bound again when the decision core changes target).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"
#include "src/ai/behaviors/meleeAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;

class MeleeBrain : public MeleeScene {
  protected:
    AIMeleeCombatSystemBrain* brain = nullptr;
    meleeAIBehavior* behaviour = nullptr;
    findObjectivesSystem* core = nullptr;
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;
    std::vector<std::string> starts;  // "<attack index>@<game time>"
    bool inside = true, canAttack = true;

    void SetUp() override {
        makeHero();
        sword = &makeSword({attack("Regular", 5, 0.4f, 0.1f, 0.3f),
                            attack("Regular", 5, 0.4f, 0.1f, 0.3f),
                            attack("Regular", 5, 0.4f, 0.1f, 0.3f)});
        sword->canUseBlock = true;
        sword->minDelayBetweenAttacks = 0;
        runner->meleeAttackTypes = {"Regular"};
        runner->useEventsOnAttack = true;
        runner->eventOnAttackStart.addListener([this] {
            starts.push_back(std::to_string(runner->currentAttackInfoIndex) + "@" +
                             std::to_string(static_cast<int>(now() * 10 + 0.5f)));
        });
        // The decision core only answers questions here: its own frame work is off.
        core = &hero->addComponent<findObjectivesSystem>();
        core->setEnabled(false);
        brain = &hero->addComponent<AIMeleeCombatSystemBrain>();
        brain->mainGrabbedObjectMeleeAttackSystem = runner;
        brain->mainFindObjectivesSystem = core;
        brain->meleeAttackTypes = {"Regular"};
        behaviour = &hero->addComponent<meleeAIBehavior>();
        behaviour->mainAIMeleeCombatSystemBrain = brain;
        arm(*sword);
        behaviour->setSystemActiveState(true);
    }

    // `frames` frames of the decision core's calls, in its order.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            behaviour->updateAI();
            behaviour->updateAIBehaviorState();
            behaviour->updateAIAttackState(canAttack);
            behaviour->updateInsideRangeDistance(inside);
            step(1);
        }
    }
};

TEST_F(MeleeBrain, AttacksOnlyWithinTheAttackDistanceAndAtTheirGap) {
    brain->attackEnabled = true;
    brain->minTimeBetweenAttacks = 1;
    inside = false;
    run(60);
    EXPECT_TRUE(starts.empty());
    // The core allows attacks but the angle is wrong: still nothing.
    inside = true;
    canAttack = false;
    run(30);
    EXPECT_TRUE(starts.empty());
    canAttack = true;
    run(150);  // 2.5 s
    ASSERT_EQ(starts.size(), 3u);
    // Each attack is taken as the runner's next in combo order, one a second.
    EXPECT_EQ(starts[0].substr(0, 2), "0@");
    EXPECT_EQ(starts[1].substr(0, 2), "1@");
    const int t0 = std::stoi(starts[0].substr(2)), t1 = std::stoi(starts[1].substr(2));
    EXPECT_NEAR(t1 - t0, 10, 1);
    // Attacks switched off: nothing more.
    brain->attackEnabled = false;
    run(120);
    EXPECT_EQ(starts.size(), 3u);
}

TEST_F(MeleeBrain, AFullComboPlaysEveryAttackOfItsTypeThenPauses) {
    brain->attackEnabled = true;
    brain->makeFullCombos = true;
    brain->useWaitTimeBetweenFullCombos = true;
    brain->minRandomTimeBetweenFullCombos = brain->maxRandomTimeBetweenFullCombos = 2;
    run(2);
    // The runner counted three "Regular" attacks on the sword, and the brain took the count.
    ASSERT_EQ(brain->meleeAttackTypesAmount, std::vector<int>{3});
    run(240);  // 4 s
    ASSERT_GE(starts.size(), 4u);
    EXPECT_EQ(starts[0].substr(0, 2), "0@");
    EXPECT_EQ(starts[1].substr(0, 2), "1@");
    EXPECT_EQ(starts[2].substr(0, 2), "2@");
    // Back to back, then a 2 s pause counted from the combo's last attack.
    const auto at = [&](int i) { return std::stoi(starts[static_cast<size_t>(i)].substr(2)); };
    EXPECT_LE(at(2) - at(0), 12);
    EXPECT_GE(at(3) - at(2), 20);
    EXPECT_LE(at(3) - at(2), 26);
}

TEST_F(MeleeBrain, BlocksFromTimeToTimeInsideTheAttackDistance) {
    auto& life = hero->addComponent<health>();
    runner->mainHealth = &life;
    brain->blockEnabled = true;
    brain->randomBlockWaitTime = Vector2(0.5f, 0.5f);
    brain->randomBlockDuration = Vector2(1, 1);
    std::string timeline;  // the runner's block every 0.25 s
    for (int i = 0; i < 12; ++i) {
        run(15);
        timeline += runner->isBlockActive() ? 'B' : '.';
    }
    // Prepared at once, raised 0.5 s later, lowered after 1 s, prepared again within 0.5 s.
    EXPECT_EQ(timeline.substr(0, 7), "..BBBB.");
    EXPECT_NE(timeline.find('B', 7), std::string::npos);
    EXPECT_TRUE(life.blockDamageActive == runner->isBlockActive());

    // Out of reach the block drops at once.
    for (int i = 0; i < 40 && !runner->isBlockActive(); ++i) run(1);
    ASSERT_TRUE(runner->isBlockActive());
    inside = false;
    run(2);  // the core reports the distance after the behaviour's update of the frame
    EXPECT_FALSE(runner->isBlockActive());
    EXPECT_FALSE(brain->blockActive);
}

TEST_F(MeleeBrain, TheWatchedTargetsSwingIsAnsweredWithABlock) {
    // The opponent: a second swordsman 1.5 m in front.
    engine::SceneObject& rival = object("Rival");
    rival.transform().setPosition({0, 0, 1.5f});
    rival.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& rivalGrab = rival.addComponent<grabObjects>();
    auto& rivalRunner = rival.addComponent<grabbedObjectMeleeAttackSystem>();
    rivalGrab.mainGrabbedObjectMeleeAttackSystem = &rivalRunner;
    rivalRunner.mainGrabObjects = &rivalGrab;
    auto& rivalSword = makeSword({attack("Regular", 5, 1.0f, 0.5f, 0.9f)});
    rivalSword.sceneObject().setName("Rival Sword");
    step(1);
    ASSERT_TRUE(rivalGrab.grabThisObject(&rivalSword.sceneObject()));

    core->targetToAttack = &rival;
    brain->checkCurrentTargetState = true;
    brain->activateBlockIfTargetAttack = true;
    brain->reactionTimeToActiveBlockIfTargetAttack = 0.2f;
    brain->randomBlockDurationIfTargetAttack = Vector2(0.5f, 0.5f);
    brain->randomWaitTimeToActivateBlockIfTargetAttack = Vector2(3, 3);
    run(5);
    EXPECT_EQ(brain->targetGrabbedObjectMeleeAttackSystem.get(), &rivalRunner);

    rivalRunner.inputActivateAttack();
    run(6);  // 0.1 s: decided, still reacting
    EXPECT_FALSE(runner->isBlockActive());
    run(12);  // past the 0.2 s reaction
    EXPECT_TRUE(runner->isBlockActive());
    EXPECT_EQ(brain->lastBlockDecision, "block can be activated");

    // A new target of the decision core is watched from then on.
    engine::SceneObject& other = object("Other");
    core->targetToAttack = &other;
    run(1);
    EXPECT_EQ(brain->currentTarget.get(), &other);
    EXPECT_EQ(brain->targetGrabbedObjectMeleeAttackSystem.get(), nullptr);
}

TEST_F(MeleeBrain, AReactiveBlockWaitsForTheOwnSwingAndForReach) {
    engine::SceneObject& rival = object("Rival");
    rival.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& rivalGrab = rival.addComponent<grabObjects>();
    auto& rivalRunner = rival.addComponent<grabbedObjectMeleeAttackSystem>();
    rivalGrab.mainGrabbedObjectMeleeAttackSystem = &rivalRunner;
    rivalRunner.mainGrabObjects = &rivalGrab;
    auto& rivalSword = makeSword({attack("Regular", 5, 2.0f, 0.5f, 1.9f)});
    step(1);
    ASSERT_TRUE(rivalGrab.grabThisObject(&rivalSword.sceneObject()));
    core->targetToAttack = &rival;
    brain->checkCurrentTargetState = true;
    brain->activateBlockIfTargetAttack = true;

    // Too far: 6 m away and outside the attack distance.
    rival.transform().setPosition({0, 0, 6});
    inside = false;
    rivalRunner.inputActivateAttack();
    run(3);
    EXPECT_FALSE(runner->isBlockActive());
    EXPECT_EQ(brain->lastBlockDecision, "block can't be activated 4");
    rivalRunner.disableCurrentAttackInProcess();
    run(130);  // the failed decision is forgotten

    // Close, but the own swing has just started.
    rival.transform().setPosition({0, 0, 1.5f});
    inside = true;
    runner->inputActivateAttack();
    rivalRunner.inputActivateAttack();
    run(2);
    EXPECT_EQ(brain->lastBlockDecision, "block can't be activated 2");
}

}  // namespace

namespace {

// The attack by distance: inside the attack distance the held weapon swings; outside it, with a
// distance weapon in use while the decision core attacks its unreachable target directly, the
// brain aims once the weapon has been out long enough and looses at its rate, with no swing.
TEST_F(MeleeBrain, TheAttackFollowsTheDistanceToTheTarget) {
    brain->attackEnabled = true;
    brain->minTimeBetweenAttacks = 1;
    brain->meleeAttackAtDistanceRate = 0.5f;
    brain->minWaitTimeToAimMeleeWeaponAfterDraw = 0;
    int aims = 0, shots = 0;
    brain->eventToStartAimMeleeWeapon.addListener([&aims] { ++aims; });
    brain->eventToMeleeAttackAtDistance.addListener([&shots] { ++shots; });

    // Far away, no distance weapon: nothing at all.
    inside = false;
    run(90);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(shots, 0);

    // Far away with a distance weapon and a direct attack: aimed once, shots every 0.5 s.
    brain->setCurrentMeleeWeaponAtDistanceState(true);
    core->attackTargetDirectly = true;
    run(120);  // 2 s
    EXPECT_EQ(aims, 1);
    EXPECT_GE(shots, 3);
    EXPECT_LE(shots, 4);
    EXPECT_TRUE(starts.empty()) << "no swing at a distance";

    // Close again, the distance weapon put away: the swings come back, one a second.
    brain->setCurrentMeleeWeaponAtDistanceState(false);
    EXPECT_FALSE(brain->aimingMeleeWeapon);
    core->attackTargetDirectly = false;
    inside = true;
    const int before = shots;
    run(150);
    EXPECT_EQ(shots, before);
    EXPECT_GE(starts.size(), 2u);
}

}  // namespace

namespace {

// An unarmed thief takes the sword out of a computer-run fighter's hands: only when the victim
// fights with melee weapons and allows theft, and only a weapon the thief's manager knows.
TEST_F(MeleeBrain, AThiefTakesTheTargetsMeleeWeaponOnlyWhenAllowed) {
    auto& controller = hero->addComponent<playerController>();
    controller.setEnabled(false);
    controller.usedByAI = true;
    auto& registry = hero->addComponent<playerComponentsManager>();
    registry.mainPlayerController = &controller;
    registry.mainGrabbedObjectMeleeAttackSystem = runner;

    engine::SceneObject& thief = object("Thief");
    auto& thiefRunner = thief.addComponent<grabbedObjectMeleeAttackSystem>();
    thiefRunner.setEnabled(false);
    auto& thiefManager = thief.addComponent<meleeWeaponsGrabbedManager>();
    thiefManager.setEnabled(false);
    // The thief's own copies come from templates.
    engine::SceneObject& axeTemplate = object("Axe Template");
    engine::SceneObject& swordTemplate = object("Sword Template");
    axeTemplate.setActive(false);
    swordTemplate.setActive(false);
    thiefManager.meleeWeaponPrefabInfoList = {{"Axe", &axeTemplate, 0}};
    thiefRunner.mainMeleeWeaponsGrabbedManager = &thiefManager;
    auto& thiefCore = thief.addComponent<findObjectivesSystem>();
    thiefCore.setEnabled(false);
    thiefCore.targetToAttack = hero;
    auto& thiefBrain = thief.addComponent<AIMeleeCombatSystemBrain>();
    thiefBrain.mainGrabbedObjectMeleeAttackSystem = &thiefRunner;
    thiefBrain.mainMeleeWeaponsGrabbedManager = &thiefManager;
    thiefBrain.mainFindObjectivesSystem = &thiefCore;
    thiefBrain.stealWeaponFromCurrentTarget = true;
    thiefBrain.probabilityToStealWeapon = 100;
    int stolen = 0;
    thiefBrain.useEventOnSteal = true;
    thiefBrain.eventOnStealWeapon.addListener([&stolen] { ++stolen; });

    // Not fighting with melee weapons, then not allowed, then a weapon the thief cannot use.
    EXPECT_FALSE(thiefBrain.checkIfStealWeaponFromCurrentTarget());
    controller.setPlayerUsingMeleeWeaponsState(true);
    runner->setCanWeaponsBeStolenFromCharacter(false);
    EXPECT_FALSE(thiefBrain.checkIfStealWeaponFromCurrentTarget());
    runner->setCanWeaponsBeStolenFromCharacter(true);
    EXPECT_FALSE(thiefBrain.checkIfStealWeaponFromCurrentTarget());
    EXPECT_TRUE(runner->carryingObject);
    EXPECT_EQ(stolen, 0);

    // A sword the thief knows: it leaves the victim's hands for good.
    thiefManager.meleeWeaponPrefabInfoList = {{"Sword", &swordTemplate, 0}};
    EXPECT_TRUE(thiefBrain.checkIfStealWeaponFromCurrentTarget());
    EXPECT_EQ(stolen, 1);
    EXPECT_FALSE(runner->carryingObject);
    step(1);
    EXPECT_EQ(engine::SceneObject::find("Sword"), nullptr) << "the victim's sword is destroyed";
}

}  // namespace
