// A change of camera view with a weapon in the hands: the weapon is put away at once in the old
// view and is drawn again in the new one, the holstered weapons follow the view's visibility,
// and leaving first person while aiming ends the aim.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/sceneObject.h"
#include "engine/physics/layerMask.h"
#include "weaponScene.h"

namespace {

class ViewChange : public WeaponScene {
  protected:
    bool meshShown(playerWeaponSystem* firearm) {
        engine::SceneObject* mesh = firearm->weaponSettings.weaponMesh.get();
        return mesh && mesh->activeSelf();
    }
    void settle() {
        for (int i = 0; i < 300 && (weapons->changingWeapon || weapons->currentWeaponIsMoving());
             ++i)
            step(1);
    }
};

TEST_F(ViewChange, ADrawnWeaponIsPutAwayAtOnceAndDrawnAgainInTheNewView) {
    build();
    IKWeaponSystem* held = weapons->currentIKWeapon.get();
    playerWeaponSystem* gun = held->weaponSystemManager.get();
    drawAndWait();
    ASSERT_TRUE(weapons->carryingWeaponInThirdPerson);

    weapons->setCurrentWeaponsParent(true);
    // Put away in third person in the same call, nothing moving across the change.
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    EXPECT_FALSE(held->moving);
    EXPECT_FALSE(held->carryingWeapon);
    settle();
    EXPECT_TRUE(weapons->carryingWeaponInFirstPerson);
    EXPECT_TRUE(gun->carryingWeaponInFirstPerson);
    // The holstered weapon's mesh is hidden in first person.
    playerWeaponSystem* other = held == pistol ? rifleGun : pistolGun;
    EXPECT_FALSE(meshShown(other));

    // Back to third person while aiming: the aim ends and the weapon is in the hands at once.
    weapons->inputAimWeapon();
    step(10);
    ASSERT_TRUE(weapons->aimingInFirstPerson);
    weapons->setCurrentWeaponsParent(false);
    EXPECT_FALSE(weapons->aimingInFirstPerson);
    EXPECT_FALSE(gun->aimingInFirstPerson);
    EXPECT_TRUE(weapons->carryingWeaponInThirdPerson);
    EXPECT_TRUE(held->carryingWeapon);
    EXPECT_FALSE(held->moving);
    EXPECT_TRUE(meshShown(other));
}

TEST_F(ViewChange, FirstPersonMovesEveryWeaponMeshToTheWeaponsLayerUnlessInFullBodyAwareness) {
    build();
    const int weaponsLayer = 27;
    ASSERT_TRUE(engine::LayerMask::setLayerName(weaponsLayer, "First Person Weapons"));
    weapons->weaponsLayer = "First Person Weapons";
    rifle->weaponEnabled = false;
    engine::SceneObject& sight =
        object("Sight", &pistolGun->weaponSettings.weaponMesh->transform());
    auto layers = [&] {
        return std::vector<int>{pistolGun->weaponSettings.weaponMesh->layer(), sight.layer(),
                                rifleGun->weaponSettings.weaponMesh->layer()};
    };
    weapons->setCurrentWeaponsParent(true);
    EXPECT_EQ(layers(), std::vector<int>(3, weaponsLayer));
    EXPECT_FALSE(meshShown(pistolGun));
    weapons->setCurrentWeaponsParent(false);
    EXPECT_EQ(layers(), std::vector<int>(3, 0));
    EXPECT_TRUE(meshShown(pistolGun));
    // In full-body awareness the meshes keep the layer they have.
    weapons->fullBodyAwarenessActive = true;
    weapons->setWeaponsParent(true, false, false);
    EXPECT_EQ(layers(), std::vector<int>(3, 0));
}

TEST_F(ViewChange, AWeaponHalfwayThroughItsDrawIsPutAwayAtOnce) {
    build();
    IKWeaponSystem* held = weapons->currentIKWeapon.get();
    weapons->inputDrawWeapon();
    step(3);
    ASSERT_TRUE(held->moving);
    weapons->setCurrentWeaponsParent(true);
    EXPECT_FALSE(held->moving);
    EXPECT_FALSE(held->carryingWeapon);
}

TEST_F(ViewChange, TheLeftHandMeshTakesItsGripAndTheWeaponMeshMovesToAReferencePose) {
    build();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    third.leftHandMesh = &object("Left Hand Third Person", &pistol->transform());
    pistol->firstPersonWeaponInfo.leftHandMesh =
        &object("Left Hand First Person", &pistol->transform());
    engine::Transform& grip = object("Second Grip", &pistol->transform()).transform();
    grip.setLocalPosition({0, -0.05f, 0.2f});
    third.secondPositionForHand = &grip;
    third.leftHandMesh->transform().setLocalPosition({1, 1, 1});
    pistol->checkHandsPosition();
    EXPECT_EQ(third.leftHandMesh->transform().localPosition(), engine::Vector3::zero());
    third.usingSecondPositionForHand = true;
    pistol->checkHandsPosition();
    EXPECT_EQ(third.leftHandMesh->transform().localPosition(), engine::Vector3(0, -0.05f, 0.2f));

    // The mesh move ends on the reference's local pose.
    engine::Transform& reference = object("Mesh Reference").transform();
    reference.setLocalPosition({0.02f, 0.03f, 0.1f});
    third.aimMovementSpeed = 4;
    pistol->setWeaponMeshPositionRotation(&reference);
    step(120);
    const engine::Vector3 at = pistolGun->weaponSettings.weaponMesh->transform().localPosition();
    EXPECT_LT(engine::Vector3::distance(at, reference.localPosition()), 0.011f);
}

}  // namespace
