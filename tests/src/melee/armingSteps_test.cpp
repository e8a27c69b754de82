// What arming a melee weapon sets up on the character and what the drop takes back: the hand the
// weapon hangs from, the stand-in box, the trigger's hit reports, the shield, the holder's
// abilities, parries and grab input, the free body the dropped weapon becomes, and the busy test
// that holds weapons input back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/damageHitReactionSystem.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "tests/src/melee/meleeScene.h"

namespace {

using engine::Vector3;
using profileInfo = grabbedObjectMeleeAttackSystem::grabbedWeaponInfo;

// The ability groups switched, in order.
class AbilityLog : public playerAbilitiesSystem {
  public:
    // One entry per call, the state first and then the names in list order, so a call with Dash
    // and Roll turned off reads "off Dash Roll".
    std::vector<std::string> log;
    // The override only records and never calls the base, so no real ability is needed on the
    // hero.
    void enableOrDisableAbilityGroupByName(const std::vector<std::string>& names,
                                           bool state) override {
        std::string entry = state ? "on" : "off";
        for (const std::string& name : names) entry += " " + name;
        log.push_back(entry);
    }
};

// Adds to the scene's hero two hand mounts and one sword with a single attack. Each test changes
// the switches it needs and then arms the sword itself, because most of them are set before
// arming.
class ArmingSteps : public MeleeScene {
  protected:
    grabPhysicalObjectMeleeAttackSystem* sword = nullptr;
    grabPhysicalObjectSystem* physical = nullptr;
    engine::Transform *leftMount = nullptr, *rightMount = nullptr;

    // The hero comes first, since both mounts become its children and the runner that receives
    // them is used right after.
    void SetUp() override {
        makeHero();
        leftMount = &object("Left Hand Mount", &hero->transform()).transform();
        leftMount->setLocalPosition({-0.3f, 1.2f, 0.2f});
        // The mounts differ only in the sign of x, and the tests tell the hands apart by the
        // parent pointer, not by position.
        rightMount = &object("Right Hand Mount", &hero->transform()).transform();
        rightMount->setLocalPosition({0.3f, 1.2f, 0.2f});
        runner->leftHandMountPoint = leftMount;
        runner->rightHandMountPoint = rightMount;
        sword = &makeSword({attack("Regular", 10, 0.5f, 0.1f, 0.3f)});
        // The same name as the entry made by profile(), which ties this sword to that entry.
        sword->weaponInfoName = "Blade";
        physical = sword->sceneObject().getComponent<grabPhysicalObjectSystem>();
        physical->colliderScale = Vector3(0.2f, 0.2f, 1);
    }

    // Adds the "Blade" entry on the first call and returns the same one later. The reference
    // points into the runner's own list, so a test changes the live profile through it. A test
    // that never calls this arms the sword without that entry.
    profileInfo& profile() {
        if (runner->grabbedWeaponInfoList.empty()) {
            profileInfo p;
            p.Name = "Blade";
            runner->grabbedWeaponInfoList.push_back(p);
        }
        return runner->grabbedWeaponInfoList.front();
    }

    // Makes a new child of the weapon on each call, so a grip belongs to the weapon and not to the
    // hero.
    engine::Transform* gripFor(grabPhysicalObjectSystem& p) {
        return &object("Right Hand Grip", &p.sceneObject().transform()).transform();
    }
};

// The right hand needs both the switch and a grip. With the switch but no grip, or a grip but no
// switch, the weapon ends up on the left mount.
TEST_F(ArmingSteps, AWeaponWithoutHandIKHangsFromTheLeftHandUnlessItHasARightHandGrip) {
    struct Case {
        bool useRightHand;
        bool grip;
        bool expectRight;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false},
                         Case{false, true, false}}) {
        SCOPED_TRACE(testing::Message() << "right " << c.useRightHand << " grip " << c.grip);
        physical->useRightHandForObjectParent = c.useRightHand;
        // Set on every pass, also to null, because the same sword is reused and a grip from the
        // pass before would otherwise remain.
        physical->rightHandPosition = c.grip ? gripFor(*physical) : nullptr;
        arm(*sword);
        EXPECT_EQ(sword->transform().parent(), c.expectRight ? rightMount : leftMount);
        grab->dropObject();
        // Lets the drop play out before the same sword is taken again.
        step(40);
    }
}

// The refusal has to come before anything changes: the call returns false, neither the grab system
// nor the runner counts a carried object, and the sword has not moved at all.
TEST_F(ArmingSteps, ACharacterThatMayNotTakeWeaponsLeavesTheWeaponWhereItIs) {
    runner->canGrabMeleeObjectsEnabled = false;
    // Taken before the step, so the exact comparison at the end covers both the frame that passes
    // and the refused grab.
    const Vector3 where = sword->transform().position();
    step(1);
    EXPECT_FALSE(grab->grabThisObject(&sword->sceneObject()));
    EXPECT_FALSE(grab->isGrabbedObject());
    EXPECT_FALSE(grab->isCarryingPhysicalObject());
    EXPECT_FALSE(runner->carryingObject);
    EXPECT_TRUE(sword->transform().position() == where);
}

// Arming without a grip falls back to the left hand, as the table of hands above shows. Placing a
// weapon that is already held follows another rule, and this test pins that difference.
TEST_F(ArmingSteps, ARightHandedWeaponWithoutAGripStaysOnTheFirstPersonPointWhenReplaced) {
    engine::Transform& firstPerson = object("First Person Point", &hero->transform()).transform();
    grab->placeToCarryPhysicalObjectsFirstPerson = &firstPerson;
    physical->useRightHandForObjectParent = true;
    physical->rightHandPosition = gripFor(*physical);
    arm(*sword);
    // Stops here if the weapon did not start in the right hand, since the move checked below would
    // then prove nothing.
    ASSERT_EQ(sword->transform().parent(), rightMount);
    // The grip is lost (a broken template): the third-person re-placement keeps the weapon off
    // the left hand, on the first-person point.
    physical->rightHandPosition = nullptr;
    grab->checkPhysicalObjectGrabbedPosition(false);
    EXPECT_EQ(sword->transform().parent(), &firstPerson);
}

// The sword starts with a parent and a kinematic body. Putting back that earlier state on the drop
// would leave it frozen on the rack, so the drop must set a free body without a parent instead.
TEST_F(ArmingSteps, TheDroppedWeaponIsAFreeBodyOfTheWorldWhateverItWasBefore) {
    engine::Transform& rack = object("Weapon Rack").transform();
    sword->transform().setParent(&rack, true);
    auto* body = sword->sceneObject().getComponent<engine::Rigidbody>();
    // Guards the premise: were the body already free before arming, the check after the drop could
    // not tell a restored state from a forced one.
    ASSERT_TRUE(body->isKinematic());
    arm(*sword);
    EXPECT_TRUE(body->isKinematic());
    grab->dropObject();
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(sword->transform().parent(), nullptr);
    const float height = sword->transform().position().y;
    step(30);
    EXPECT_LT(sword->transform().position().y, height) << "it falls";
}

// The second pass arms the same sword with the switch reversed, so it also shows that a box kept
// off once comes back on the next arming.
TEST_F(ArmingSteps, TheStandInBoxStaysOffForAWeaponThatAsksForIt) {
    for (const bool disable : {true, false}) {
        SCOPED_TRACE(disable);
        sword->disableMeleeObjectCollider = disable;
        arm(*sword);
        step(60);  // past the stand-in's delayed switch-on
        // The box object exists in both cases; the switch decides only whether it is enabled.
        ASSERT_TRUE(grab->grabbedObjectClonnedCollider);
        EXPECT_EQ(grab->grabbedObjectClonnedCollider->enabled(), !disable);
        grab->dropObject();
        step(40);
    }
}

// The reacting pass runs first, so the second one proves that arming also turns the reports off
// again on a trigger that had them on.
TEST_F(ArmingSteps, TheTriggerReportsHitsOnlyWhenTheProfileReactsToThem) {
    for (const bool reacts : {true, false}) {
        SCOPED_TRACE(reacts);
        // Has to be written before arming, which is when the trigger is set up from the profile.
        profile().useEventsOnDamageDetected = reacts;
        arm(*sword);
        hitCombat* trigger = sword->getMainHitCombat();
        EXPECT_EQ(trigger->sendMessageOnDamageDetected, reacts);
        if (reacts) {
            EXPECT_EQ(trigger->customObjectToSendMessage.get(), hero);
        }
        EXPECT_EQ(runner->attackListCount, 1);
        EXPECT_FLOAT_EQ(runner->capsuleCastRadius, sword->capsuleCastRadius);
        EXPECT_TRUE(runner->grabbedObjectMeleeAttackActive);
        grab->dropObject();
        // Checked with no frame in between: the drop itself ends the attack mode.
        EXPECT_FALSE(runner->grabbedObjectMeleeAttackActive);
        step(40);
    }
}

// Arming applies the enable list and the drop applies the disable list. Roll is in the second list
// only, so it is switched off at the drop though the weapon never switched it on.
TEST_F(ArmingSteps, TheWeaponsAbilitiesParriesAndGrabInputLastWhileItIsHeld) {
    auto& abilities = hero->addComponent<AbilityLog>();
    // The switches reach the log through this manager, so it must be in place before the weapon is
    // armed.
    hero->addComponent<playerComponentsManager>().mainPlayerAbilitiesSystem = &abilities;
    auto& heroHealth = hero->addComponent<health>();
    auto& reactions = hero->addComponent<damageHitReactionSystem>();
    heroHealth.mainDamageHitReactionSystem = &reactions;
    runner->mainHealth = &heroHealth;
    sword->useAbilitiesListToEnableOnWeapon = true;
    sword->abilitiesListToEnableOnWeapon = {"Dash"};
    sword->useAbilitiesListToDisableOnWeapon = true;
    sword->abilitiesListToDisableOnWeapon = {"Dash", "Roll"};
    profile().ignoreParryOnPerfectBlock = true;
    runner->disableGrabObjectsInputWhenCarryingMeleeWeapon = true;

    arm(*sword);
    // Compares the whole log, so a second call during arming, or an early use of the disable list,
    // would fail here.
    EXPECT_EQ(abilities.log, (std::vector<std::string>{"on Dash"}));
    EXPECT_TRUE(reactions.ignoreParryActive);
    EXPECT_TRUE(grab->grabObjectsInputDisabled);
    // Disabled and paused are separate flags: this switch sets the first and leaves the second
    // alone.
    EXPECT_FALSE(grab->grabObjectsInputPaused);

    grab->dropObject();
    EXPECT_EQ(abilities.log, (std::vector<std::string>{"on Dash", "off Dash Roll"}));
    EXPECT_FALSE(reactions.ignoreParryActive);
    EXPECT_FALSE(grab->grabObjectsInputDisabled);
}

TEST_F(ArmingSteps, ThePausedAttackInputAndTheShieldOnlyWeaponsGrabPauseEndWithTheWeapon) {
    arm(*sword);
    // One call sets both pauses checked below. No frame passes before the drop, so it is the drop
    // and not the end of the duration that clears them.
    runner->disableMeleeAttackInputPausedStateWithDuration(5);
    ASSERT_TRUE(runner->meleeAttackInputPaused);
    ASSERT_TRUE(grab->grabObjectsInputPaused);
    grab->dropObject();
    EXPECT_FALSE(runner->meleeAttackInputPaused);
    EXPECT_FALSE(grab->grabObjectsInputPaused);
    step(40);

    // The invisible shield-only weapon pauses the grab input while it is in hand.
    profile().isEmptyWeaponToUseOnlyShield = true;
    arm(*sword);
    EXPECT_TRUE(grab->grabObjectsInputPaused);
    grab->dropObject();
    EXPECT_FALSE(grab->grabObjectsInputPaused);
}

// The shield is registered before arming and moves between two mounts: the left hand while the
// weapon is held, the back after the drop.
TEST_F(ArmingSteps, ACarriedShieldIsRaisedWithTheWeaponAndPutAwayWithIt) {
    engine::SceneObject& shield = object("Shield");
    runner->shieldLeftHandMountPoint = leftMount;
    runner->shieldBackMountPoint = &object("Back", &hero->transform()).transform();
    runner->setShieldInfo("Shield", &shield, nullptr, nullptr, false, true);
    arm(*sword);
    EXPECT_TRUE(runner->shieldActive);
    EXPECT_EQ(shield.transform().parent(), leftMount);
    grab->dropObject();
    EXPECT_FALSE(runner->shieldActive);
    EXPECT_EQ(shield.transform().parent(), runner->shieldBackMountPoint.get());
}

}  // namespace

namespace {

TEST_F(ArmingSteps, TheDrawStepsSwapTheMeshInHandAndAPauseSkipsExactlyOneStep) {
    // Called only for its effect: it puts the "Blade" entry in the list before the sword is armed.
    profile();
    sword->useDrawKeepWeaponAnimation = true;
    // A child of the sword with its own active flag, so it can be hidden while the sword object
    // stays active.
    engine::SceneObject& mesh = object("Sword Mesh", &sword->transform());
    sword->weaponMesh = &mesh;
    arm(*sword);
    runner->activateStartDrawAnimation();
    EXPECT_FALSE(mesh.activeSelf()) << "still in its sheath";
    runner->activateEndDrawAnimation();
    EXPECT_TRUE(mesh.activeSelf());
    EXPECT_EQ(runner->lastMeleeWeaponSystemUsed.get(), sword);

    // A paused step does nothing but clear the pause; the next one runs.
    runner->setCheckDrawKeepWeaponAnimationPauseState(true);
    runner->activateEndKeepAnimation();
    EXPECT_FALSE(runner->checkDrawKeepWeaponAnimationPauseState);
    EXPECT_EQ(runner->lastMeleeWeaponSystemUsed.get(), sword);
    EXPECT_TRUE(sword->sceneObject().activeSelf());
    // The same call as the paused one, now with the pause cleared: it forgets the last weapon and
    // switches the whole sword object off, not just its mesh.
    runner->activateEndKeepAnimation();
    EXPECT_EQ(runner->lastMeleeWeaponSystemUsed.get(), nullptr);
    EXPECT_FALSE(sword->sceneObject().activeSelf());
}

// The argument is true for keeping and false for drawing, so the calls with false and then true
// are heard as "draw", "keep".
TEST_F(ArmingSteps, TheWeaponsOwnKeepAndDrawCallbacksRunWithItsSwitch) {
    std::vector<std::string> heard;
    sword->eventsOnKeepMeleeWeapon.addListener([&] { heard.push_back("keep"); });
    sword->eventsOnDrawMeleeWeapon.addListener([&] { heard.push_back("draw"); });
    arm(*sword);
    runner->checkEventWhenKeepingOrDrawingMeleeWeapon(false);
    EXPECT_TRUE(heard.empty()) << "switched off";
    sword->useEventsOnKeepOrDrawMeleeWeapon = true;
    runner->checkEventWhenKeepingOrDrawingMeleeWeapon(false);
    runner->checkEventWhenKeepingOrDrawingMeleeWeapon(true);
    EXPECT_EQ(heard, (std::vector<std::string>{"draw", "keep"}));
}

}  // namespace

namespace {

// Weapons input is refused while the character is busy: a device always, a menu only outside a
// turn-based combat action; a close-combat attack in process refuses it too.
TEST_F(MeleeScene, WeaponsInputWaitsWhileTheCharacterIsBusy) {
    makeHero();
    auto& controller = hero->addComponent<playerController>();
    runner->playerControllerManager = &controller;
    // The first five flags are the state put on the controller, the last two the expected answers.
    struct Case {
        const char* what;
        bool device, menu, subMenu, turnBased, closeCombat;
        bool busy, input;
    };
    // In the last row the character is not busy and yet input is refused, so the second answer is
    // not simply the opposite of the first. The turn-based flag lifts the block of both menu flags
    // but not that of a device.
    for (const Case& c : {Case{"free", false, false, false, false, false, false, true},
                          Case{"device", true, false, false, false, false, true, false},
                          Case{"device in a turn", true, false, false, true, false, true, false},
                          Case{"menu", false, true, false, false, false, true, false},
                          Case{"sub menu", false, false, true, false, false, true, false},
                          Case{"menu in a turn", false, true, true, true, false, false, true},
                          Case{"close combat", false, false, false, false, true, false, false}}) {
        SCOPED_TRACE(c.what);
        // Every flag is written for each row, so nothing carries over from the row before on the
        // shared controller.
        controller.usingDevice = c.device;
        controller.playerMenuActive = c.menu;
        controller.usingSubMenu = c.subMenu;
        controller.setTurnBasedCombatActionActiveState(c.turnBased);
        controller.closeCombatAttackInProcess = c.closeCombat;
        EXPECT_EQ(runner->playerIsBusy(), c.busy);
        EXPECT_EQ(runner->canUseWeaponsInput(), c.input);
    }
}

}  // namespace
