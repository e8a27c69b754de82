// The hands on a melee weapon in hand let go of it while the bow is aimed or the cutting mode is
// on, and come back when either ends: a sword or bow grabbed by a character with the melee
// weapons manager, the IK hub serving the hands from the animator's IK pass.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "src/character/body/IKSystem.h"
#include "src/character/body/handsOnMeleeWeaponIKSystem.h"
#include "src/combat/bow/bowSystem.h"
#include "src/combat/grab/grabObjects.h"
#include "src/combat/grab/grabPhysicalObjectSystem.h"
#include "src/combat/melee/attacks/grabbedObjectMeleeAttackSystem.h"
#include "src/combat/melee/weapons/grabPhysicalObjectMeleeAttackSystem.h"
#include "src/combat/melee/weaponsManager/meleeWeaponsGrabbedManager.h"
#include "tests/src/character/motorScene.h"

namespace {

// Wires a character with the grab, melee, bow and IK components and checks the hands' weight as a
// weapon is held and a mode goes on and off. Grabbing a weapon makes the melee weapons manager
// register the hands component with the IK hub, which then serves it during step(); no test code
// calls the IK pass. Each case goes through the same round: grab, hands on, mode on, hands off,
// mode off, hands on again, drop. The character is shared by the cases, so each one must leave it
// empty-handed.
class HandsYield : public MotorScene {
  protected:
    IKSystem* hub = nullptr;
    handsOnMeleeWeaponIKSystem* hands = nullptr;
    grabObjects* grab = nullptr;
    grabbedObjectMeleeAttackSystem* runner = nullptr;
    bowSystem* bow = nullptr;

    void SetUp() override {
        addFloor();
        addCharacter({0, 0, 0}, true);
        body->setIsKinematic(true);
        hub = &character->addComponent<IKSystem>();
        hands = &character->addComponent<handsOnMeleeWeaponIKSystem>();
        engine::SceneObject& grip = object("Grip", &character->transform());
        grip.transform().setLocalPosition({0.1f, 1.1f, 0.4f});
        handsOnMeleeWeaponIKSystem::handInfo right, left;
        right.isRightHand = true;
        right.IKGoal = engine::AvatarIKGoal::RightHand;
        left.IKGoal = engine::AvatarIKGoal::LeftHand;
        right.targetToFollow = left.targetToFollow = &grip.transform();
        hands->handInfoList = {right, left};

        grab = &character->addComponent<grabObjects>();
        runner = &character->addComponent<grabbedObjectMeleeAttackSystem>();
        // The grab component and the attack runner point at each other, and the manager and the
        // bow point at the runner. All these links are set before the first step.
        grab->mainGrabbedObjectMeleeAttackSystem = runner;
        runner->mainGrabObjects = grab;
        runner->cuttingModeEnabled = true;
        auto& melee = character->addComponent<meleeWeaponsGrabbedManager>();
        melee.playerGameObject = character;
        melee.mainGrabObjects = grab;
        melee.mainGrabbedObjectMeleeAttackSystem = runner;
        runner->mainMeleeWeaponsGrabbedManager = &melee;
        // These three settings let the manager put the hands component on the hub when a weapon is
        // grabbed; the assertion after the grab checks that link.
        melee.useIKOnHands = true;
        melee.mainIKSystem = hub;
        melee.handsOnMeleeWeaponIKSystem = hands;
        bow = &character->addComponent<bowSystem>();
        bow->mainGrabbedObjectMeleeAttackSystem = runner;
        step(2);
    }

    engine::SceneObject& weapon(const char* name) {
        engine::SceneObject& w = object(name);
        w.transform().setPosition({0, 1, 0.5f});
        // Kinematic, so the weapon does not fall before it is grabbed.
        w.addComponent<engine::Rigidbody>().setIsKinematic(true);
        w.addComponent<engine::BoxCollider>(engine::Vector3(0.1f, 0.1f, 1));
        auto& attacks = w.addComponent<grabPhysicalObjectMeleeAttackSystem>();
        attacks.weaponName = name;
        // The weapon itself has to allow the cutting mode, besides the runner's own switch.
        attacks.canActivateCuttingMode = true;
        auto& physical = w.addComponent<grabPhysicalObjectSystem>();
        physical.mainGrabPhysicalObjectMeleeAttackSystem = &attacks;
        physical.isMeleeWeapon = true;
        physical.IKSystemEnabled = false;
        return w;
    }
    float rightHandWeight() const { return hands->handInfoList[0].currentIKWeight; }
};

TEST_F(HandsYield, TheHandsLetGoOfTheWeaponWhileTheBowAimsOrTheCuttingModeIsOn) {
    struct Case {
        const char* what;
        std::function<void(bool)> set;
    };
    // The cutting input is a toggle that ignores the argument: the call with true turns it on and
    // the one with false turns it off, so calls must come in pairs. The bow takes the state
    // directly, and ending the aim leaves the bow active, which is harmless to the cutting case
    // because that runs first.
    const Case cases[] = {
        {"cutting mode", [this](bool) { runner->inputEnableOrDisableCuttingMode(); }},
        {"aimed bow",
         [this](bool on) {
             if (on) bow->setBowActiveState(true);
             bow->inputSetAimBowState(on);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::SceneObject& w = weapon(c.what);
        step(1);
        ASSERT_TRUE(grab->grabThisObject(&w));
        ASSERT_EQ(hub->temporalOnAnimatorIKComponent.get(), hands);
        // 60 frames are 1 s, enough for the 0.3 s wait and the whole fade, so the weights can be
        // compared exactly.
        step(60);
        ASSERT_EQ(rightHandWeight(), 1) << "the hands are on the grip";

        c.set(true);
        step(60);
        EXPECT_EQ(rightHandWeight(), 0);
        c.set(false);
        step(60);
        EXPECT_EQ(rightHandWeight(), 1);

        // The weapon is dropped before it is destroyed, so the grab component does not hold a
        // dying object. The step then lets the destroy take effect before the next weapon appears
        // at the same place.
        grab->dropObject();
        engine::Object::destroy(&w);
        step(1);
    }
}

}  // namespace
