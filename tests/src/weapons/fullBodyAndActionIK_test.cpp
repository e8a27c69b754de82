// Full-body awareness and hand IK during actions: the weapons parent moves under the camera
// pivot and back, the extra weapon collider switches off while looking steeply down, an action
// puts the drawn weapon in the drawing hand and its end returns it to the walk pose, a dual pair
// drawn in third person is drawn again after a change to first person, and run-time weapons
// find the bone they hang from.
#include <gtest/gtest.h>

#include "engine/animation/animator.h"
#include "engine/animation/animatorController.h"
#include "engine/animation/avatar.h"
#include "engine/physics/boxCollider.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::Vector3;

class FullBodyAndActionIK : public WeaponScene {
  protected:
    void settle() {
        auto busy = [this] {
            return weapons->changingWeapon || pistol->moving || rifle->moving ||
                   pistol->isActionTaskRunning();
        };
        for (int i = 0; i < 900 && busy(); ++i) step(1);
    }
    static float distance(const engine::Transform& a, const engine::Transform& b) {
        return Vector3::distance(a.localPosition(), b.localPosition());
    }
};

TEST_F(FullBodyAndActionIK, TheWeaponsParentHangsUnderThePivotAndComesBackToTheBody) {
    build();
    engine::Transform* root = weapons->weaponsParent.get();
    engine::Transform& body = object("Spine Holder", &hero->transform()).transform();
    engine::Transform& reference = object("Third Person Reference", &body).transform();
    reference.setLocalPosition({0, 0.2f, 0.1f});
    weapons->thirdPersonParent = &body;
    weapons->weaponsTransformInThirdPerson = &reference;
    engine::Transform& pivot = object("Pivot", &hero->transform()).transform();

    weapons->setFullBodyAwarenessActiveState(true, false, &pivot);
    EXPECT_TRUE(weapons->fullBodyAwarenessActive);
    EXPECT_TRUE(weapons->ignoreUpperBodyRotationSystem);
    EXPECT_EQ(root->parent(), &pivot);
    EXPECT_EQ(root->localPosition(), Vector3(-0.0941f, -1.68f, 0));
    EXPECT_TRUE(pistol->fullBodyAwarenessActive && rifle->fullBodyAwarenessActive);
    EXPECT_TRUE(pistolGun->fullBodyAwarenessActive);

    weapons->setFullBodyAwarenessActiveState(false, false, &pivot);
    EXPECT_FALSE(weapons->ignoreUpperBodyRotationSystem);
    EXPECT_EQ(root->parent(), &body);
    EXPECT_EQ(root->localPosition(), reference.localPosition());
    EXPECT_FALSE(pistol->fullBodyAwarenessActive);

    // At edit time only the start flag and the weapons change; the parent stays.
    weapons->setFullBodyAwarenessActiveState(true, true, &pivot);
    EXPECT_TRUE(weapons->fullBodyAwarenessActiveOnStart);
    EXPECT_EQ(root->parent(), &body);
}

TEST_F(FullBodyAndActionIK, TheExtraColliderFollowsTheWeaponAndRestsWhileLookingSteeplyDown) {
    build();
    engine::Transform& pivot = object("Pivot", &hero->transform()).transform();
    engine::SceneObject& holder = object("Extra Weapon Collider");
    auto& box = holder.addComponent<engine::BoxCollider>();
    weapons->useExtraColliderOnFireWeaponOnFBA = true;
    weapons->extraColliderOnFireWeaponOnFBA = &box;
    pistol->setNewExtraColliderOnFireWeaponOnFBAValues({0.1f, 0.2f, 0.6f}, {0, 0, 0.3f});
    drawAndWait();
    ASSERT_TRUE(weapons->carryingWeaponInThirdPerson);

    weapons->setFullBodyAwarenessActiveState(true, false, &pivot);
    EXPECT_TRUE(weapons->extraColliderOnFireWeaponOnFBAActive);
    EXPECT_EQ(box.size(), Vector3(0.1f, 0.2f, 0.6f));
    EXPECT_EQ(box.center(), Vector3(0, 0, 0.3f));
    step(2);
    EXPECT_TRUE(holder.activeSelf());
    EXPECT_LT(
        Vector3::distance(holder.transform().position(), pistol->weaponTransformRef().position()),
        0.01f);

    // 45 degrees down (standing: more than 40) switches it off; level again switches it on.
    pivot.setLocalRotation(engine::Quaternion::euler({45, 0, 0}));
    step(2);
    EXPECT_FALSE(holder.activeSelf());
    EXPECT_TRUE(weapons->extraColliderOnFireWeaponOnFBAActivePaused);
    pivot.setLocalRotation(engine::Quaternion::euler({10, 0, 0}));
    step(2);
    EXPECT_TRUE(holder.activeSelf());

    // A weapon without a collider size leaves it out of use.
    rifle->setNewExtraColliderOnFireWeaponOnFBAValues(Vector3::zero(), Vector3::zero());
    weapons->currentIKWeapon = rifle;
    weapons->checkExtraColliderOnFireWeaponOnFBA(true);
    EXPECT_FALSE(weapons->extraColliderOnFireWeaponOnFBAActive);
    EXPECT_FALSE(holder.activeSelf());
}

TEST_F(FullBodyAndActionIK, AnActionPutsTheWeaponInTheDrawingHandAndItsEndBringsItBack) {
    build();
    engine::Transform& mount = object("Right Hand Mount", &hero->transform()).transform();
    mount.setPosition({0.4f, 1.0f, 0.2f});
    pistol->rightHandMountPoint = &mount;
    drawAndWait();
    engine::Transform& weapon = pistol->weaponTransformRef();
    engine::Transform* parentBefore = weapon.parent();
    const Vector3 worldBefore = weapon.position();

    weapons->enableOrDisableIKOnWeaponsDuringAction(false);
    EXPECT_TRUE(pistol->actionActive);
    EXPECT_EQ(weapon.parent(), &mount);
    // The world pose is kept when the weapon changes hands.
    EXPECT_LT(Vector3::distance(weapon.position(), worldBefore), 1e-4f);
    step(3);
    EXPECT_EQ(pistol->handsIKTarget, engine::Vector2(0, 0));
    for (const auto& hand : pistol->thirdPersonWeaponInfo.handsInfo) EXPECT_EQ(hand.targetValue, 0);

    // Moved off meanwhile by the action's animation; the end returns it to the walk pose.
    weapon.setLocalPosition(weapon.localPosition() + Vector3(0, 0.3f, 0));
    weapons->enableOrDisableIKOnWeaponsDuringAction(true);
    EXPECT_FALSE(pistol->actionActive);
    EXPECT_EQ(weapon.parent(), parentBefore);
    EXPECT_TRUE(pistol->moving);
    // The grip hand (the right one) takes hold first.
    EXPECT_EQ(pistol->handsIKTarget, engine::Vector2(0, 1));
    settle();
    EXPECT_FALSE(pistol->moving);
    EXPECT_LT(distance(weapon, *pistol->thirdPersonWeaponInfo.walkPosition), 0.0011f);
    EXPECT_EQ(pistol->handsIKTarget, engine::Vector2(1, 1));

    // An explicit pause blocks the action pauses and resumes until it is lifted.
    pistol->enableOrDisableIKOnHands(false);
    EXPECT_TRUE(pistol->IKPausedOnHandsActive);
    settle();
    engine::Transform* pausedParent = weapon.parent();
    weapons->enableOrDisableIKOnWeaponsDuringAction(true);
    EXPECT_EQ(weapon.parent(), pausedParent);
    EXPECT_FALSE(pistol->isActionTaskRunning());
    pistol->enableOrDisableIKOnHands(true);
    EXPECT_FALSE(pistol->IKPausedOnHandsActive);
    EXPECT_FALSE(pistol->actionActive);
    EXPECT_EQ(weapon.parent(), parentBefore);
}

TEST_F(FullBodyAndActionIK, AHolsteredWeaponIgnoresTheActionPause) {
    build();
    engine::Transform* parentBefore = pistol->weaponTransformRef().parent();
    weapons->enableOrDisableIKOnWeaponsDuringAction(false);
    EXPECT_FALSE(pistol->actionActive);
    EXPECT_EQ(pistol->weaponTransformRef().parent(), parentBefore);
}

TEST_F(FullBodyAndActionIK, ADualPairDrawnInThirdPersonIsDrawnAgainInFirstPerson) {
    build();
    weapons->changeDualWeapons("Pistol", "Rifle");
    settle();
    ASSERT_TRUE(weapons->usingDualWeapon);
    ASSERT_TRUE(pistol->carryingWeapon && rifle->carryingWeapon);

    weapons->setCurrentWeaponsParent(true);
    EXPECT_FALSE(weapons->carryingWeaponInThirdPerson);
    // No change sequence for a pair: both sides are drawn again at once.
    EXPECT_FALSE(weapons->changingWeapon);
    settle();
    EXPECT_TRUE(weapons->usingDualWeapon);
    EXPECT_TRUE(pistolGun->carryingWeaponInFirstPerson);
    EXPECT_TRUE(rifleGun->carryingWeaponInFirstPerson);
}

TEST_F(FullBodyAndActionIK, RunTimeWeaponsHangFromTheThirdPersonParentElseTheChest) {
    build();
    engine::SceneObject& model = object("Model", &weapons->sceneObject().transform());
    // The model must be the manager's first child for the look-up.
    model.transform().setSiblingIndex(0);
    engine::Transform& chestBone = object("Chest", &model.transform()).transform();
    engine::Avatar avatar("Body");
    avatar.setBoneName(engine::HumanBodyBones::Chest, "Chest");
    auto& animator = model.addComponent<engine::Animator>();
    engine::AnimatorController controller;
    controller.addLayer("Base");
    animator.setController(&controller);
    animator.setAvatar(&avatar);
    animator.rebind();
    step(1);
    ASSERT_EQ(animator.getBoneTransform(engine::HumanBodyBones::Chest), &chestBone);
    EXPECT_EQ(weapons->getAnimatorElements(), &chestBone);
    EXPECT_EQ(weapons->chest.get(), &chestBone);

    // Found once: a later parent is taken only after a reset.
    engine::Transform& body = object("Body").transform();
    weapons->thirdPersonParent = &body;
    EXPECT_EQ(weapons->getAnimatorElements(), &chestBone);
    weapons->animatorInfoAssigned = false;
    EXPECT_EQ(weapons->getAnimatorElements(), &body);
}

}  // namespace
