// The drawn weapon's movement poses: lowered against a wall in front of its muzzle and raised
// again, carried in its run pose while the character moves, and the landing pose held for a
// moment before the weapon returns to its walk pose.
#include <gtest/gtest.h>

#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "weaponScene.h"

namespace {

using engine::Vector3;

class MovementPoses : public WeaponScene {
  protected:
    playerController* body = nullptr;
    engine::Transform* lowered = nullptr;
    engine::Transform* muzzle = nullptr;
    engine::SceneObject* unableCursor = nullptr;

    // The pistol with an obstacle ray from its muzzle, a lowered pose, run and jump poses, and
    // a character body whose state the test sets (its own updates are off).
    void buildPoses() {
        build();
        engine::SceneObject& b = object("Body");
        body = &b.addComponent<playerController>();
        body->setEnabled(false);
        body->playerOnGround = true;
        weapons->playerControllerManager = body;
        engine::Transform* parent = pistol->weaponTransformRef().parent();
        auto pose = [&](const char* name, Vector3 at) {
            engine::Transform& t = object(name, parent).transform();
            t.setLocalPosition(at);
            return &t;
        };
        IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
        third.checkSurfaceCollision = true;
        third.hideCursorOnCollision = true;
        third.surfaceCollisionPosition = lowered = pose("Lowered", {0.2f, -0.4f, 0.2f});
        // The ray pose stays with the character, at the aimed muzzle, whatever the weapon does.
        muzzle = pose("Muzzle Ray", third.aimPosition->localPosition());
        third.surfaceCollisionRayPosition = muzzle;
        third.runPosition = pose("Run", {0.3f, -0.2f, 0.1f});
        IKWeaponSystem::IKWeaponInfo& first = pistol->firstPersonWeaponInfo;
        first.useJumpPositions = true;
        third.jumpEndPosition = pose("Landing", {0.1f, -0.5f, 0.3f});
        weapons->weaponCursorRegular = &object("Cursor");
        unableCursor = &object("Unable To Shoot");
        unableCursor->setActive(false);
        weapons->weaponCursorUnableToShoot = unableCursor;
    }
    Vector3 local() const { return pistol->weaponTransformRef().localPosition(); }
    // A wall `distance` m ahead of the muzzle ray, solid or a trigger volume.
    engine::SceneObject& wallAhead(float distance, bool trigger = false) {
        engine::SceneObject& wall = object("Wall");
        wall.transform().setPosition(muzzle->position() + muzzle->forward() * (distance + 0.05f));
        wall.transform().setRotation(muzzle->rotation());
        wall.addComponent<engine::BoxCollider>(Vector3(2, 2, 0.1f)).setIsTrigger(trigger);
        return wall;
    }
};

TEST_F(MovementPoses, AWallInFrontOfTheMuzzleLowersTheAimedWeaponUntilItIsGone) {
    buildPoses();
    drawAndAim();
    step(60);
    const Vector3 aimed = pistol->thirdPersonWeaponInfo.aimPosition->localPosition();
    ASSERT_FALSE(pistol->surfaceDetected);

    // A trigger volume never lowers the weapon.
    engine::SceneObject& volume = wallAhead(0.45f, true);
    step(10);
    EXPECT_FALSE(pistol->surfaceDetected);
    volume.setActive(false);

    engine::SceneObject& wall = wallAhead(0.45f);
    step(30);
    EXPECT_TRUE(pistol->surfaceDetected);
    EXPECT_LT(Vector3::distance(local(), lowered->localPosition()), 1e-3f);
    EXPECT_TRUE(unableCursor->activeSelf());

    wall.setActive(false);
    step(30);
    EXPECT_FALSE(pistol->surfaceDetected);
    EXPECT_LT(Vector3::distance(local(), aimed), 1e-3f);
    EXPECT_FALSE(unableCursor->activeSelf());

    // Within 0.4 s of a shot the wall is not looked at.
    weapons->lastTimeFired = now();
    wall.setActive(true);
    step(12);  // 0.2 s
    EXPECT_FALSE(pistol->surfaceDetected);
    step(20);
    EXPECT_TRUE(pistol->surfaceDetected);
}

TEST_F(MovementPoses, TheWallIsNotLookedAtWhileIgnoredOrWhileReloadingByAnimation) {
    buildPoses();
    drawAndAim();
    step(60);
    engine::SceneObject& wall = wallAhead(0.45f);
    weapons->ignoreCheckSurfaceCollisionThirdPerson = true;
    step(30);
    EXPECT_FALSE(pistol->surfaceDetected);
    weapons->ignoreCheckSurfaceCollisionThirdPerson = false;
    weapons->setReloadingWithAnimationActiveState(true);
    step(30);
    EXPECT_FALSE(pistol->surfaceDetected);
    weapons->setReloadingWithAnimationActiveState(false);
    step(30);
    EXPECT_TRUE(pistol->surfaceDetected);
    wall.setActive(false);
}

TEST_F(MovementPoses, TheThirdPersonAimBlendsAtItsSpeedAndCanBePausedOrTakenAtOnce) {
    buildPoses();
    drawAndWait();
    IKWeaponSystem::IKWeaponInfo& third = pistol->thirdPersonWeaponInfo;
    const Vector3 aimed = third.aimPosition->localPosition();
    const Vector3 walk = third.walkPosition->localPosition();
    third.aimMovementSpeed = 6;  // t reaches 1 after 10 frames
    weapons->inputAimWeapon();
    step(1);
    EXPECT_TRUE(pistol->moving);
    EXPECT_TRUE(pistol->aimingWeaponInProcess);
    step(10);
    EXPECT_FALSE(pistol->moving);
    EXPECT_FALSE(pistol->aimingWeaponInProcess);
    EXPECT_LT(Vector3::distance(local(), aimed), 1e-4f);

    // Paused aim movement: the aim flag changes, the weapon stays.
    weapons->setPauseWeaponAimMovementActiveState(true);
    weapons->inputAimWeapon();
    step(20);
    EXPECT_FALSE(pistol->aiming);
    EXPECT_LT(Vector3::distance(local(), aimed), 1e-4f);
    weapons->setPauseWeaponAimMovementActiveState(false);

    // Without a speed the pose is taken in one step instead of never.
    third.aimMovementSpeed = 0;
    weapons->inputAimWeapon();
    step(2);
    EXPECT_FALSE(pistol->moving);
    EXPECT_LT(Vector3::distance(local(), aimed), 1e-4f);
    weapons->inputAimWeapon();
    step(2);
    EXPECT_LT(Vector3::distance(local(), walk), 1e-4f);
}

TEST_F(MovementPoses, MovingCarriesTheWeaponInItsRunPoseAndLandingHoldsBeforeTheWalkPose) {
    buildPoses();
    pistol->thirdPersonWeaponInfo.useRunPosition = true;
    pistol->useRunPositionThirdPerson = true;
    drawAndWait();
    const Vector3 walk = pistol->thirdPersonWeaponInfo.walkPosition->localPosition();
    body->horizontalInput = 1;
    step(30);
    EXPECT_TRUE(pistol->weaponInRunPosition);
    EXPECT_LT(
        Vector3::distance(local(), pistol->thirdPersonWeaponInfo.runPosition->localPosition()),
        1e-3f);
    body->horizontalInput = 0;
    step(30);
    EXPECT_FALSE(pistol->weaponInRunPosition);
    EXPECT_LT(Vector3::distance(local(), walk), 1e-3f);

    // The plain third-person weapon stays in its hands' poses through a landing.
    pistol->setPlayerOnJumpEndState(true);
    step(2);
    EXPECT_FALSE(pistol->weaponInJumpEnd);
    EXPECT_LT(Vector3::distance(local(), walk), 1e-3f);

    // Landing (in full-body awareness, whose weapon follows the body's jumps): the jump-end
    // pose after 1/3 s at speed 3, held 0.4 s, then back.
    weapons->fullBodyAwarenessActive = true;
    pistol->setFullBodyAwarenessActiveState(true);
    pistol->setPlayerOnJumpEndState(true);
    step(1);
    EXPECT_TRUE(pistol->weaponInJumpEnd);
    step(24);  // 0.42 s
    const Vector3 landing = pistol->thirdPersonWeaponInfo.jumpEndPosition->localPosition();
    EXPECT_LT(Vector3::distance(local(), landing), 1e-3f);
    step(12);  // 0.62 s: still held
    EXPECT_LT(Vector3::distance(local(), landing), 1e-3f);
    step(40);
    EXPECT_FALSE(pistol->weaponInJumpEnd);
    EXPECT_FALSE(pistol->jumpingOnProcess);
    EXPECT_LT(Vector3::distance(local(), walk), 1e-3f);
}

}  // namespace
