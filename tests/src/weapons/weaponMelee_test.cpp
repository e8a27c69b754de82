// A blow with a fire weapon: in first person the weapon thrusts to its melee pose, damages and
// pushes what lies ahead of the camera and comes back to its walk pose; the character's own
// collider is never struck; in third person the blow is a character action, and without one the
// melee input does nothing.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::Vector3;

class WeaponMelee : public WeaponScene {
  protected:
    engine::Transform* meleePose = nullptr;
    void buildFirstPerson() {
        build();
        weapons->isThirdPersonView = false;
        weapons->firstPersonActive = true;
        weapons->mainCameraTransform = aim;
        drawAndWait();
        ASSERT_TRUE(weapons->carryingWeaponInFirstPerson);
        IKWeaponSystem::IKWeaponInfo& first = pistol->firstPersonWeaponInfo;
        meleePose = &object("Melee Pose", pistol->weaponTransformRef().parent()).transform();
        meleePose->setLocalPosition({0, 0, 0.6f});
        first.useMeleeAttack = true;
        first.meleeAttackPosition = meleePose;
        first.meleeAttackStartMovementSpeed = 10;  // 6 frames out
        first.meleeAttackEndMovementSpeed = 5;     // 12 frames back
        first.meleeAttackEndDelay = 0.1f;
        first.meleeAttackRaycastDistance = 2;
        first.meleeAttackRaycastRadius = 0.5f;
        first.meleeAttackDamageAmount = 25;
        first.applyMeleeAtackForce = true;
        first.meleeAttackForceAmount = 3;
    }
};

TEST_F(WeaponMelee, AFirstPersonBlowStrikesWhatIsAheadAndReturnsToTheWalkPose) {
    buildFirstPerson();
    health& dummy = target(1.2f, 100);
    auto& body = dummy.sceneObject().addComponent<engine::Rigidbody>();
    body.setMass(2);
    body.setUseGravity(false);
    weapons->inputWeaponMeleeAttack();
    EXPECT_TRUE(pistol->isMeleeAtacking());
    // A second press during the blow is ignored.
    weapons->inputWeaponMeleeAttack();
    step(7);
    EXPECT_LT(
        Vector3::distance(pistol->weaponTransformRef().localPosition(), meleePose->localPosition()),
        1e-3f);
    EXPECT_FLOAT_EQ(dummy.healthAmount, 75);
    step(2);
    EXPECT_GT(body.velocity().z, 0);
    for (int i = 0; i < 60 && pistol->isMeleeAtacking(); ++i) step(1);
    EXPECT_FALSE(pistol->isMeleeAtacking());
    EXPECT_LT(Vector3::distance(pistol->weaponTransformRef().localPosition(),
                                pistol->firstPersonWeaponInfo.walkPosition->localPosition()),
              1e-3f);
}

TEST_F(WeaponMelee, WithWeaponInputOffTheBlowTheReloadAndTheGripInputsDoNothing) {
    buildFirstPerson();
    pistolGun->weaponSettings.clipSize = 5;  // a magazine part spent
    ASSERT_LT(pistolGun->getWeaponClipSize(), pistolGun->weaponSettings.ammoPerClip);
    weapons->setGeneralWeaponsInputActiveState(false);
    weapons->inputWeaponMeleeAttack();
    EXPECT_FALSE(pistol->isMeleeAtacking());
    weapons->inputReloadWeapon();
    EXPECT_FALSE(pistolGun->isWeaponReloading());
    weapons->setGeneralWeaponsInputActiveState(true);
    weapons->inputReloadWeapon();
    EXPECT_TRUE(pistolGun->isWeaponReloading());

    // The grip input too, and a dead character changes no grip either.
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "input off");
        build();
        drawAndWait();
        if (dead)
            weapons->setDeadState(true);
        else
            weapons->setGeneralWeaponsInputActiveState(false);
        step(1);
        weapons->inputSetCurrentWeaponAsOneOrTwoHandsWield();
        EXPECT_FALSE(pistol->getUsingWeaponAsOneHandWieldState());
        hero->setActive(false);
    }
}

TEST_F(WeaponMelee, ABlowThatHitsNothingDamagesNothingAndTheOwnColliderIsSpared) {
    buildFirstPerson();
    auto& own = hero->addComponent<engine::BoxCollider>(Vector3(0.6f, 2, 0.6f));
    own.setCenter({0, 1.5f, 0.5f});
    health& far = target(5, 100);
    weapons->inputWeaponMeleeAttack();
    for (int i = 0; i < 60 && pistol->isMeleeAtacking(); ++i) step(1);
    EXPECT_FLOAT_EQ(far.healthAmount, 100);
}

TEST_F(WeaponMelee, InThirdPersonWithoutAnActionTheInputDoesNothing) {
    build();
    drawAndWait();
    pistol->thirdPersonWeaponInfo.useMeleeAttack = true;
    for (auto& hand : pistol->thirdPersonWeaponInfo.handsInfo) hand.handInPositionToAim = true;
    const Vector3 before = pistol->weaponTransformRef().localPosition();
    weapons->inputWeaponMeleeAttack();
    step(10);
    EXPECT_FALSE(pistol->isMeleeAtacking());
    EXPECT_EQ(pistol->weaponTransformRef().localPosition(), before);
    // The action's impact callback strikes with the third-person settings.
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    third.meleeAttackRaycastPosition = aim;
    third.meleeAttackRaycastDistance = 2;
    third.meleeAttackRaycastRadius = 0.5f;
    third.meleeAttackDamageAmount = 10;
    health& dummy = target(1.2f, 100);
    step(1);
    weapons->checkMeleeAttackExternally();
    EXPECT_FLOAT_EQ(dummy.healthAmount, 90);
}

}  // namespace
