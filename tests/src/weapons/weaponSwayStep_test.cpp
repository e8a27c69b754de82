// The held weapon's sway step: the mesh trails the camera in first person, only forward movement
// bobs it in third person, the idle motion takes over after a while without input, the normal
// smoothing lasts 0.6 s after the character stops, and a pair in third person settles at rest.
#include <gtest/gtest.h>

#include "weaponScene.h"

namespace {

using engine::Vector3;

class WeaponSwayStep : public WeaponScene {
  protected:
    engine::Transform* mesh = nullptr;
    weaponSwayInfo* sway = nullptr;

    // The pistol drawn, with the manager's own sway calls kept out (its cursor counts as free).
    void buildSway() {
        build();
        drawAndWait();
        weapons->cursorLocked = false;
        mesh = pistol->mainWeaponMeshTransform.get();
        ASSERT_NE(mesh, nullptr);
        ASSERT_EQ(mesh, &pistolGun->weaponSettings.weaponMesh->transform());
        sway = &pistol->currentSwayInfo;
        ASSERT_TRUE(pistol->currentlyUsingSway);
    }
    // One step with the camera axes, movement axes and view; on the ground, free to move.
    void swayStep(float mouseX, float mouseY, float vertical, float horizontal, bool thirdPerson,
                  bool running = false) {
        pistol->setWeaponSway(mouseX, mouseY, vertical, horizontal, running, false, true, false,
                              false, thirdPerson, true, false);
    }
};

TEST_F(WeaponSwayStep, TheCameraSwaysTheMeshInFirstPersonOnlyAndThirdPersonBobsOnlyForward) {
    buildSway();
    sway->usePositionSway = true;
    // The mesh takes the sway position in one step (either smoothing).
    sway->swayPositionSmooth = sway->resetSwayPositionSmooth = 1000;
    // First person: x follows the horizontal camera axis (clamped to 1) by the vertical amount.
    swayStep(5, 0, 0, 0, false);
    EXPECT_NEAR(mesh->localPosition().x, -sway->swayPositionVertical, 1e-5f);
    EXPECT_NEAR(mesh->localPosition().y, 0, 1e-5f);
    // ... and is held within the record's maximum.
    sway->swayPositionHorizontal = 0.1f;
    swayStep(0, -1, 0, 0, false);
    EXPECT_NEAR(mesh->localPosition().y, sway->swayPositionMaxAmount, 1e-5f);
    // Below the input threshold nothing sways.
    swayStep(0.1f, 0.1f, 0, 0, false);
    EXPECT_NEAR(mesh->localPosition().magnitude(), 0, 1e-5f);

    // Third person: the camera is ignored, and strafing does not bob; walking forward does.
    sway->useBobPosition = true;
    sway->bobPositionAmount = Vector3(0.05f, 0.05f, 0.05f);
    sway->bobPositionSpeed = Vector3(1, 1, 1);
    step(30);  // away from a zero of the sine
    swayStep(1, 1, 0, 1, true);
    EXPECT_NEAR(mesh->localPosition().magnitude(), 0, 1e-5f);
    swayStep(0, 0, 1, 0, true);
    const Vector3 bob = pistol->getSwayPosition(sway->bobPositionSpeed, sway->bobPositionAmount, 1);
    EXPECT_GT(bob.magnitude(), 0.01f);
    EXPECT_LT(Vector3::distance(mesh->localPosition(), bob), 1e-4f);
    // Aimed, the bob keeps the record's aiming share (none by default).
    pistol->aiming = true;
    swayStep(0, 0, 1, 0, true);
    EXPECT_NEAR(mesh->localPosition().magnitude(), 0, 1e-5f);
}

TEST_F(WeaponSwayStep, StandingStillSwitchesToTheIdleMotionAndInputEndsItAtOnce) {
    buildSway();
    sway->usePositionSway = true;
    sway->swayPositionSmooth = 7;
    sway->resetSwayPositionSmooth = 3;
    pistol->useWeaponIdle = true;
    pistol->timeToActiveWeaponIdle = 3;
    pistol->idlePositionAmount = Vector3(0.02f, 0.02f, 0);
    pistol->idleSpeed = Vector3(1, 2, 0);
    swayStep(0, 0, 1, 0, false);
    EXPECT_TRUE(pistol->playerMoving);
    const float stopped = now();
    swayStep(0, 0, 0, 0, false);
    EXPECT_FALSE(pistol->playerMoving);
    // The normal smoothing lasts 0.6 s after the stop, then the reset rate.
    step(30);  // 0.5 s
    swayStep(0, 0, 0, 0, false);
    EXPECT_EQ(pistol->currentSwayPositionSmooth, 7);
    step(9);
    swayStep(0, 0, 0, 0, false);
    EXPECT_EQ(pistol->currentSwayPositionSmooth, 3);
    EXPECT_FALSE(pistol->idleActive);
    while (now() <= stopped + 3.05f) step(1);
    swayStep(0, 0, 0, 0, false);
    EXPECT_TRUE(pistol->idleActive);
    EXPECT_EQ(pistol->swayPosition,
              pistol->getSwayPosition(pistol->idleSpeed, pistol->idlePositionAmount, 1));
    // Camera input of 0.01 or more ends the idle in the same step.
    swayStep(0.01f, 0, 0, 0, false);
    EXPECT_FALSE(pistol->idleActive);
    EXPECT_TRUE(pistol->playerMoving);
    // An outside camera shake keeps the idle away while it runs.
    swayStep(0, 0, 0, 0, false);
    for (int i = 0; i < 200; ++i) {
        step(1);
        pistol->setWeaponSway(0, 0, 0, 0, false, false, true, true, false, false, true, false);
    }
    EXPECT_FALSE(pistol->idleActive);
}

TEST_F(WeaponSwayStep, APairInThirdPersonSettlesAtRestAndASwayResetSkipsTheStep) {
    buildSway();
    sway->usePositionSway = true;
    sway->useRotationSway = true;
    mesh->setLocalPosition(Vector3(0.04f, 0, 0));
    mesh->setLocalRotation(engine::Quaternion::euler(0, 0, 10));
    pistol->usingDualWeapon = true;
    for (int i = 0; i < 200; ++i) swayStep(1, 1, 1, 1, true);
    EXPECT_LT(mesh->localPosition().magnitude(), 1e-4f);
    EXPECT_LT(engine::Quaternion::angle(mesh->localRotation(), engine::Quaternion::identity()),
              0.01f);
    // The same pair in first person sways as usual.
    swayStep(1, 0, 0, 0, false);
    EXPECT_GT(mesh->localPosition().magnitude(), 1e-4f);
    // During a sway reset the step leaves the mesh alone.
    pistol->usingDualWeapon = false;
    pistol->resetingWeaponSwayValue = true;
    const Vector3 held = mesh->localPosition();
    swayStep(-1, 0, 0, 0, false);
    EXPECT_EQ(mesh->localPosition(), held);
}

}  // namespace
