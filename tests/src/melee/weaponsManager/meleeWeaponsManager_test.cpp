// The melee weapons manager's carried list: switching between carried weapons keeps both entries
// (its own drops are not reported back to it), a weapon dropped by other means leaves the list,
// weapons grabbed in the world are recorded (one per name, or only the newest), a switch from a
// weapon with a keep action waits for it, number keys and random draws, bow lookups, and the
// melee brain taking a weapon out of its target's hands and dropping its own for the next one; the
// hands IK after a view change, drawing by name an entry without object, and keep-on-death.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/instantiate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/ai/behaviors/AIMeleeCombatSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/handsOnMeleeWeaponIKSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class MeleeWeaponsManager : public MeleeScene {
  protected:
    meleeWeaponsGrabbedManager* manager = nullptr;

    void SetUp() override {
        makeHero();
        manager = &equip(*hero, *grab, *runner);
        step(1);
    }

    // A manager with sword, axe and bow templates on a character.
    meleeWeaponsGrabbedManager& equip(SceneObject& who, grabObjects& g,
                                      grabbedObjectMeleeAttackSystem& r) {
        auto& m = who.addComponent<meleeWeaponsGrabbedManager>();
        m.playerGameObject = &who;
        m.mainGrabObjects = &g;
        m.mainGrabbedObjectMeleeAttackSystem = &r;
        r.mainMeleeWeaponsGrabbedManager = &m;
        m.meleeWeaponGrabbedInfoList.reserve(8);
        for (const char* name : {"Sword", "Axe", "Bow"}) {
            m.meleeWeaponPrefabInfoList.push_back(
                {name, &weaponTemplate(name), static_cast<int>(m.meleeWeaponPrefabInfoList.size()),
                 std::string(name) == "Bow"});
        }
        return m;
    }

    static SceneObject& weaponTemplate(const std::string& name) {
        SceneObject& t = SceneObject::createTemplate(name);
        t.addComponent<engine::Rigidbody>().setIsKinematic(true);
        t.addComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 1));
        auto& weapon = t.addComponent<grabPhysicalObjectMeleeAttackSystem>();
        weapon.weaponName = name;
        weapon.attackInfoList = {attack("Regular", 10, 0.5f, 0.1f, 0.4f)};
        auto& physical = t.addComponent<grabPhysicalObjectSystem>();
        physical.mainGrabPhysicalObjectMeleeAttackSystem = &weapon;
        physical.isMeleeWeapon = true;
        physical.IKSystemEnabled = false;
        return t;
    }

    // A loose weapon lying in the world at `at`.
    grabPhysicalObjectMeleeAttackSystem& loose(const std::string& name, Vector3 at) {
        SceneObject& w = engine::instantiate(weaponTemplate(name), at, engine::Quaternion());
        return *w.getComponent<grabPhysicalObjectMeleeAttackSystem>();
    }

    meleeWeaponsGrabbedManager::meleeWeaponGrabbedInfo* entry(const std::string& name) {
        for (auto& e : manager->meleeWeaponGrabbedInfoList)
            if (e.Name == name) return &e;
        return nullptr;
    }
    std::string inHand() const {
        return runner->carryingObject ? runner->getCurrentMeleeWeaponName() : "";
    }
};

TEST_F(MeleeWeaponsManager, switchingBetweenCarriedWeaponsKeepsEveryEntry) {
    manager->listOfWeaponsToStart = {"Sword", "Axe"};
    manager->setInitialWeaponsList();
    ASSERT_EQ(manager->meleeWeaponGrabbedInfoList.size(), 2u);
    EXPECT_EQ(manager->getCurrentNumberOfWeaponsAvailable(), 2);

    manager->inputDrawOrKeepMeleeWeapon();
    EXPECT_EQ(inHand(), "Sword");
    EXPECT_TRUE(runner->removeWeaponsFromManager);
    // The second key takes the axe: the sword is parked, both are still carried.
    manager->inputSetWeaponByIndex(2);
    EXPECT_EQ(inHand(), "Axe");
    EXPECT_EQ(manager->getCurrentWeaponName(), "Axe");
    EXPECT_EQ(manager->currentWeaponIndex, 1);
    ASSERT_EQ(manager->meleeWeaponGrabbedInfoList.size(), 2u);
    EXPECT_TRUE(entry("Sword")->carryingWeapon);
    EXPECT_FALSE(entry("Sword")->weaponStored->activeSelf());
    EXPECT_EQ(entry("Sword")->weaponStored->transform().position(), Vector3(0, 1000, 0));
    EXPECT_TRUE(runner->removeWeaponsFromManager);
    // Keys beyond the list, and "0" with fewer than ten weapons, do nothing.
    manager->inputSetWeaponByIndex(3);
    manager->inputSetWeaponByIndex(0);
    EXPECT_EQ(inHand(), "Axe");
    // Keeping and drawing again.
    manager->inputDrawOrKeepMeleeWeapon();
    EXPECT_EQ(inHand(), "");
    EXPECT_EQ(manager->getCurrentNumberOfWeaponsAvailable(), 2);
    manager->inputDrawOrKeepMeleeWeapon();
    EXPECT_EQ(inHand(), "Axe");

    // Dropped by the player himself: the axe leaves the list and stays in the world.
    SceneObject* axe = entry("Axe")->weaponStored.get();
    grab->dropObject();
    EXPECT_EQ(inHand(), "");
    EXPECT_EQ(entry("Axe"), nullptr);
    ASSERT_EQ(manager->meleeWeaponGrabbedInfoList.size(), 1u);
    EXPECT_TRUE(axe->activeSelf());
    EXPECT_FALSE(manager->isCurrentMeleeWeaponSheathedOrCarried());
}

TEST_F(MeleeWeaponsManager, weaponsGrabbedInTheWorldAreRecordedOncePerName) {
    manager->storeEachGrabbedWeapon = true;
    auto& first = loose("Sword", Vector3(0, 0, 1));
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&first.sceneObject()));
    ASSERT_NE(entry("Sword"), nullptr);
    EXPECT_EQ(entry("Sword")->weaponStored.get(), &first.sceneObject());
    EXPECT_TRUE(entry("Sword")->isCurrentWeapon);

    // The sword is put away and a second one picked up: one entry, the first set down 1 m up
    // and 1 m ahead, active.
    manager->checkToKeepWeapon();
    EXPECT_FALSE(first.sceneObject().activeSelf());
    auto& second = loose("Sword", Vector3(0.5f, 0, 1));
    ASSERT_TRUE(grab->grabThisObject(&second.sceneObject()));
    ASSERT_EQ(manager->meleeWeaponGrabbedInfoList.size(), 1u);
    EXPECT_EQ(entry("Sword")->weaponStored.get(), &second.sceneObject());
    EXPECT_TRUE(first.sceneObject().activeSelf());
    EXPECT_EQ(first.transform().position(), Vector3(0, 1, 1));

    // Only the newest kept: the axe replaces the sword, which lands in front.
    manager->storeOnlyOneWeapon = true;
    manager->checkToKeepWeapon();
    auto& axe = loose("Axe", Vector3(-0.5f, 0, 1));
    ASSERT_TRUE(grab->grabThisObject(&axe.sceneObject()));
    ASSERT_EQ(manager->meleeWeaponGrabbedInfoList.size(), 1u);
    EXPECT_EQ(manager->meleeWeaponGrabbedInfoList[0].Name, "Axe");
    EXPECT_EQ(manager->currentWeaponIndex, 0);
    EXPECT_EQ(second.transform().position(), Vector3(0, 1, 1));

    // A weapon without a template is refused with a warning.
    manager->storeOnlyOneWeapon = false;
    manager->checkToKeepWeapon();
    auto& club = loose("Club", Vector3(0, 0, 1));
    log.clear();
    ASSERT_TRUE(grab->grabThisObject(&club.sceneObject()));
    EXPECT_EQ(manager->meleeWeaponGrabbedInfoList.size(), 1u);
    EXPECT_TRUE(
        log.contains("WARNING: melee weapon prefab with the name Club not found, make "
                     "sure to configure a weapon with that info."));
}

TEST_F(MeleeWeaponsManager, aSwitchFromAWeaponWithAKeepActionWaitsForIt) {
    manager->listOfWeaponsToStart = {"Sword", "Axe"};
    manager->setInitialWeaponsList();
    entry("Sword")
        ->weaponStored->getComponent<grabPhysicalObjectMeleeAttackSystem>()
        ->useDrawKeepWeaponAnimation = true;
    manager->inputDrawOrKeepMeleeWeapon();
    ASSERT_EQ(inHand(), "Sword");
    const float switchedAt = now();
    manager->checkWeaponByNumber(1);
    EXPECT_EQ(inHand(), "") << "the sword is kept, the axe not taken yet";
    float grabbedAt = -1;
    for (int i = 0; i < 60 && grabbedAt < 0; ++i) {
        step(1);
        if (inHand() == "Axe") grabbedAt = now();
    }
    ASSERT_GT(grabbedAt, 0);
    EXPECT_GE(grabbedAt - switchedAt, 0.3f);
    EXPECT_LT(grabbedAt - switchedAt, 0.4f);

    // Without the keep action the switch happens in the same call.
    runner->ignoreUseDrawKeepWeaponAnimation = true;
    manager->checkWeaponByNumber(0);
    EXPECT_EQ(inHand(), "Sword");
}

TEST_F(MeleeWeaponsManager, randomDrawsBowLookupsAndTheModeSwitch) {
    // The only other template than the previous one is drawn.
    const auto templates = manager->meleeWeaponPrefabInfoList;
    manager->meleeWeaponPrefabInfoList.resize(2);
    manager->drawRandomWeaponFromPrefabList("Sword");
    EXPECT_EQ(inHand(), "Axe");
    manager->meleeWeaponPrefabInfoList.resize(1);
    manager->checkToKeepWeapon();
    manager->drawRandomWeaponFromPrefabList("Sword");
    EXPECT_EQ(inHand(), "") << "a single template of the previous name draws nothing";

    manager->meleeWeaponPrefabInfoList = templates;
    EXPECT_FALSE(manager->isThereAnyBowMeleeWeaponTypeAvailable());
    ASSERT_TRUE(manager->addWeaponToListByName("Bow"));
    EXPECT_TRUE(manager->isThereAnyBowMeleeWeaponTypeAvailable());
    EXPECT_EQ(manager->getFirstBowMeleeWeaponTypeAvailableName(), "Bow");
    EXPECT_EQ(manager->getFirstRegularMeleeWeaponTypeAvailableName(), "Axe");
    manager->selectAndDrawFirstBowMeleeWeaponTypeAvailable();
    EXPECT_EQ(inHand(), "Bow");

    // Switching melee mode off sheathes the bow; on again draws it.
    int offEvents = 0;
    manager->useEventsOnStateChange = true;
    manager->eventOnStateDeactivate.addListener([&] { ++offEvents; });
    manager->enableOrDisableMeleeWeaponsGrabbedManager(false);
    EXPECT_EQ(inHand(), "");
    EXPECT_EQ(offEvents, 1);
    manager->selectAndDrawFirstBowMeleeWeaponTypeAvailable();
    EXPECT_EQ(inHand(), "") << "nothing is drawn while the mode is off";
    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    EXPECT_EQ(inHand(), "Bow");
}

// A bandit without a weapon takes the sword out of the player's hands: the player's list loses
// it and his stolen event fires; the bandit draws a sword of his own kind.
TEST_F(MeleeWeaponsManager, theMeleeBrainStealsTheWeaponInItsTargetsHands) {
    auto& controller = hero->addComponent<playerController>();
    controller.setEnabled(false);
    runner->playerControllerManager = &controller;
    auto& registry = hero->addComponent<playerComponentsManager>();
    registry.mainPlayerController = &controller;
    registry.mainGrabbedObjectMeleeAttackSystem = runner;
    int stolen = 0;
    manager->useEventOnWeaponStolen = true;
    manager->eventOnWeaponStolen.addListener([&] { ++stolen; });
    manager->listOfWeaponsToStart = {"Sword"};
    manager->setInitialWeaponsList();
    manager->inputDrawOrKeepMeleeWeapon();
    ASSERT_EQ(inHand(), "Sword");
    EXPECT_TRUE(controller.isPlayerUsingMeleeWeapons());

    SceneObject& bandit = object("Bandit");
    bandit.transform().setPosition(Vector3(0, 0, 1.5f));
    bandit.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& banditGrab = bandit.addComponent<grabObjects>();
    auto& banditRunner = bandit.addComponent<grabbedObjectMeleeAttackSystem>();
    banditGrab.mainGrabbedObjectMeleeAttackSystem = &banditRunner;
    banditRunner.mainGrabObjects = &banditGrab;
    meleeWeaponsGrabbedManager& banditManager = equip(bandit, banditGrab, banditRunner);
    auto& core = bandit.addComponent<findObjectivesSystem>();
    core.setEnabled(false);
    auto& brain = bandit.addComponent<AIMeleeCombatSystemBrain>();
    brain.setEnabled(false);
    brain.mainFindObjectivesSystem = &core;
    brain.mainMeleeWeaponsGrabbedManager = &banditManager;
    brain.mainGrabbedObjectMeleeAttackSystem = &banditRunner;
    step(1);
    core.targetToAttack = hero;

    brain.stealWeaponFromCurrentTarget = true;
    brain.probabilityToStealWeapon = 100;
    brain.useMaxDistanceToStealWeapon = true;
    brain.maxDistanceToGetStealWeapon = 1;
    EXPECT_FALSE(brain.checkIfStealWeaponFromCurrentTarget()) << "too far";
    brain.maxDistanceToGetStealWeapon = 2;
    runner->setCanWeaponsBeStolenFromCharacter(false);
    EXPECT_FALSE(brain.checkIfStealWeaponFromCurrentTarget()) << "the player's weapons are safe";
    runner->setCanWeaponsBeStolenFromCharacter(true);
    ASSERT_TRUE(brain.checkIfStealWeaponFromCurrentTarget());
    step(1);
    EXPECT_EQ(inHand(), "");
    EXPECT_EQ(entry("Sword"), nullptr);
    EXPECT_EQ(stolen, 1);
    EXPECT_TRUE(banditRunner.carryingObject);
    EXPECT_EQ(banditRunner.getCurrentMeleeWeaponName(), "Sword");
    EXPECT_EQ(banditManager.getCurrentWeaponName(), "Sword");
    // Nothing left in the player's hands: nothing more to steal.
    EXPECT_FALSE(brain.checkIfStealWeaponFromCurrentTarget());
}

// The hands go onto the weapon in hand by IK: the hand it is carried in only, as the IK hub's
// temporary client; off when it leaves the hand, when the weapon refuses hand IK, and outside the
// full-body view when asked.
TEST_F(MeleeWeaponsManager, theHandsGoOnTheWeaponInHandByIK) {
    auto& ik = hero->addComponent<IKSystem>();
    ik.setEnabled(false);
    auto& hands = hero->addComponent<handsOnMeleeWeaponIKSystem>();
    hands.setEnabled(false);
    hands.handInfoList.resize(2);
    hands.handInfoList[0].isRightHand = true;
    manager->useIKOnHands = true;
    manager->mainIKSystem = &ik;
    manager->handsOnMeleeWeaponIKSystem = &hands;
    struct Case {
        const char* what;
        bool rightHand, ignoresIK, onlyInFullBody;
        bool expectIK;
    };
    for (const Case& c : {Case{"right hand", true, false, false, true},
                          Case{"left hand", false, false, false, true},
                          Case{"weapon refuses hand IK", true, true, false, false},
                          Case{"only in the full-body view", true, false, true, false}}) {
        SCOPED_TRACE(c.what);
        auto& weapon = loose("Sword", {0, 0, 1});
        weapon.ignoreUseIKOnHands = c.ignoresIK;
        weapon.sceneObject().getComponent<grabPhysicalObjectSystem>()->useRightHand = c.rightHand;
        manager->useIKOnHandsOnlyOnFba = c.onlyInFullBody;
        step(1);
        ASSERT_TRUE(grab->grabThisObject(&weapon.sceneObject()));
        EXPECT_EQ(ik.temporalOnAnimatorIKComponentAssigned, c.expectIK);
        if (c.expectIK) {
            EXPECT_EQ(ik.temporalOnAnimatorIKComponent.get(), &hands);
            EXPECT_EQ(hands.handInfoList[0].IKBodyPartEnabled, c.rightHand);
            EXPECT_EQ(hands.handInfoList[1].IKBodyPartEnabled, !c.rightHand);
        }
        grab->dropObject();
        EXPECT_FALSE(ik.temporalOnAnimatorIKComponentAssigned);
        engine::Object::destroy(&weapon.sceneObject());
        step(1);
    }
}

// Dying with the keep-on-death option sheathes the weapon even in the middle of an attack; the
// weapon stays carried.
TEST_F(MeleeWeaponsManager, onDeathTheWeaponInHandIsSheathedEvenDuringAnAttack) {
    manager->listOfWeaponsToStart = {"Sword"};
    manager->setInitialWeaponsList();
    manager->inputDrawOrKeepMeleeWeapon();
    ASSERT_EQ(inHand(), "Sword");
    grab->keepMeleeWeaponOnDeathEnabled = true;
    runner->attackInProcess = true;
    grab->checkToDropObjectOnDeath();
    runner->attackInProcess = false;
    EXPECT_EQ(inHand(), "");
    ASSERT_NE(entry("Sword"), nullptr);
    EXPECT_TRUE(entry("Sword")->carryingWeapon);
    EXPECT_FALSE(entry("Sword")->weaponStored->activeSelf());
}

// The view change puts the hands on the weapon already in hand, or takes them off.
TEST_F(MeleeWeaponsManager, aViewChangeWhileHoldingAWeaponReappliesTheHandsIK) {
    auto& ik = hero->addComponent<IKSystem>();
    ik.setEnabled(false);
    auto& hands = hero->addComponent<handsOnMeleeWeaponIKSystem>();
    hands.setEnabled(false);
    hands.handInfoList.resize(2);
    manager->useIKOnHands = true;
    manager->useIKOnHandsOnlyOnFba = true;
    manager->mainIKSystem = &ik;
    manager->handsOnMeleeWeaponIKSystem = &hands;
    auto& weapon = loose("Sword", {0, 0, 1});
    step(1);
    ASSERT_TRUE(grab->grabThisObject(&weapon.sceneObject()));
    EXPECT_FALSE(ik.temporalOnAnimatorIKComponentAssigned);
    manager->setFullBodyAwarenessActiveState(true);
    EXPECT_TRUE(ik.temporalOnAnimatorIKComponentAssigned);
    EXPECT_EQ(ik.temporalOnAnimatorIKComponent.get(), &hands);
    manager->setFullBodyAwarenessActiveState(false);
    EXPECT_FALSE(ik.temporalOnAnimatorIKComponentAssigned);
    // With nothing in hand the view change only records the view.
    grab->dropObject();
    manager->setFullBodyAwarenessActiveState(true);
    EXPECT_FALSE(ik.temporalOnAnimatorIKComponentAssigned);
}

// A start-up list set up while grabbing was off has entries without objects; drawing one of them
// by name makes its object and takes it, without a second entry of the same name.
TEST_F(MeleeWeaponsManager, drawingByNameAnEntryWithoutObjectKeepsOneEntryPerName) {
    manager->storeEachGrabbedWeapon = false;
    manager->listOfWeaponsToStart = {"Sword", "Axe"};
    grab->grabObjectsEnabled = false;
    manager->setInitialWeaponsList();
    ASSERT_EQ(manager->meleeWeaponGrabbedInfoList.size(), 2u);
    EXPECT_EQ(entry("Axe")->weaponStored.get(), nullptr);
    grab->grabObjectsEnabled = true;
    manager->enableOrDisableMeleeWeaponsGrabbedManager(true);
    if (runner->carryingObject) manager->checkToKeepWeaponWithoutCheckingInputActive();
    step(30);
    EXPECT_TRUE(manager->checkMeleeWeaponToUse("Axe", true));
    step(30);
    EXPECT_EQ(inHand(), "Axe");
    EXPECT_EQ(manager->meleeWeaponGrabbedInfoList.size(), 2u);
    EXPECT_EQ(manager->getCurrentWeaponName(), "Axe");
    EXPECT_EQ(manager->currentWeaponIndex, 1);
    ASSERT_NE(entry("Axe")->weaponStored.get(), nullptr);
}

}  // namespace

namespace {

// The melee brain told to drop its weapon: the sword leaves the hands and the list, and the next
// carried weapon comes out; with nothing left the brain counts itself unarmed.
TEST_F(MeleeWeaponsManager, theMeleeBrainDropsItsWeaponAndDrawsTheNextCarried) {
    manager->listOfWeaponsToStart = {"Sword", "Axe"};
    manager->setInitialWeaponsList();
    manager->inputDrawOrKeepMeleeWeapon();
    ASSERT_EQ(inHand(), "Sword");
    auto& brain = hero->addComponent<AIMeleeCombatSystemBrain>();
    brain.mainGrabbedObjectMeleeAttackSystem = runner;
    brain.mainMeleeWeaponsGrabbedManager = manager;
    brain.setCombatSystemActiveState(true);
    brain.updateAI();  // the first frame holding a weapon counts it as equipped
    ASSERT_TRUE(brain.weaponEquiped);

    brain.dropWeapon();
    step(2);
    EXPECT_EQ(entry("Sword"), nullptr);
    EXPECT_EQ(inHand(), "Axe");
    EXPECT_TRUE(brain.characterHasWeapons);
    EXPECT_TRUE(brain.weaponEquiped);

    // Not allowed: the axe stays.
    brain.canDropWeaponExternallyEnabled = false;
    brain.dropWeapon();
    step(2);
    EXPECT_EQ(inHand(), "Axe");
    brain.canDropWeaponExternallyEnabled = true;
    brain.dropWeapon();
    step(2);
    EXPECT_EQ(inHand(), "");
    EXPECT_FALSE(brain.characterHasWeapons);
    EXPECT_FALSE(brain.weaponEquiped);
}

}  // namespace
