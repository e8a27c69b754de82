// Aim assist: aiming a weapon makes the camera lock onto a tagged target ahead, at the
// weapon's own turn speed, and stopping the aim or putting the weapon away lets it go.
#include <gtest/gtest.h>

#include "content/player/playerCameraRig.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "weaponScene.h"

namespace {

class AimAssist : public WeaponScene {
  protected:
    playerCamera* rig = nullptr;
    engine::RectTransform* cursor = nullptr;
    health* enemy = nullptr;

    void buildWithRig(bool keepOnFreeFire) {
        build();
        rig = &content::addPlayerCamera(*hero);
        rig->tagToLookList = {"Enemy"};
        rig->maxDistanceToFindTarget = 30;
        rig->lookAtTargetSpeed = 15;
        weapons->playerCameraManager = rig;
        cursor = &object("Cursor Rect").addComponent<engine::RectTransform>();
        weapons->weaponCursorRectTransform = cursor;
        weapons->useAimAssistInThirdPerson = true;
        weapons->useAimAssistInFirstPerson = true;
        weapons->aimAssistLookAtTargetSpeed = 7;
        weapons->useMaxDistanceToCameraCenterAimAssist = true;
        weapons->maxDistanceToCameraCenterAimAssist = 300;
        weapons->keepLookAtTargetActiveWhenFiringWithoutAiming = keepOnFreeFire;
        enemy = &target(10);
        enemy->sceneObject().setTag("Enemy");
        step(60);
    }
    bool locked() { return rig->isPlayerLookingAtTarget(); }
};

TEST_F(AimAssist, AimingLocksOntoTheTargetAtTheWeaponsSpeedAndStoppingLetsItGo) {
    buildWithRig(false);
    drawAndWait();
    ASSERT_FALSE(locked());
    weapons->inputAimWeapon();
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_TRUE(weapons->checkAimAssistState);
    EXPECT_TRUE(locked());
    // The lock takes the target (or its aim point).
    engine::Transform* lockedOn = rig->getCurrentTargetToLook();
    ASSERT_NE(lockedOn, nullptr);
    EXPECT_TRUE(lockedOn == &enemy->transform() || lockedOn->isChildOf(enemy->transform()));
    EXPECT_FLOAT_EQ(rig->lookAtTargetSpeed, 7);
    EXPECT_EQ(rig->currentLockedCameraCursor.get(), cursor);

    weapons->inputAimWeapon();
    ASSERT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(locked());
    EXPECT_EQ(rig->currentLockedCameraCursor.get(), nullptr);
}

// By default a lock lives on after an aim that ends with it (free fire keeps its target);
// the weapon can ask for every aim's end to let it go.
TEST_F(AimAssist, ByDefaultTheLockOutlivesTheAimThatTookIt) {
    buildWithRig(true);
    drawAndAim();
    ASSERT_TRUE(locked());
    weapons->inputAimWeapon();
    ASSERT_FALSE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(weapons->checkAimAssistState);
    EXPECT_TRUE(locked());
    EXPECT_EQ(rig->currentLockedCameraCursor.get(), cursor);
}

TEST_F(AimAssist, HolsteringWhileAimedEndsTheLockAndTurnBasedCombatTakesNone) {
    buildWithRig(false);
    drawAndAim();
    ASSERT_TRUE(locked());
    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && pistol->moving; ++i) step(1);
    ASSERT_FALSE(weapons->isPlayerCarringWeapon());
    EXPECT_FALSE(locked());

    // Switched off, or during a turn-based fight, aiming locks onto nothing.
    weapons->setTurnBasedCombatActionActiveState(true);
    drawAndAim();
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(locked());
    weapons->inputAimWeapon();
    weapons->setTurnBasedCombatActionActiveState(false);
    weapons->useAimAssistInThirdPerson = false;
    weapons->inputAimWeapon();
    ASSERT_TRUE(weapons->aimingInThirdPerson);
    EXPECT_FALSE(locked());
}

TEST_F(AimAssist, TakingTheWeaponOutOfTheHandsAtOnceEndsTheLockOfTheAimedView) {
    buildWithRig(false);
    drawAndAim();
    ASSERT_TRUE(locked());
    weapons->checkIfDisableCurrentWeapon();
    EXPECT_FALSE(weapons->isPlayerCarringWeapon());
    EXPECT_FALSE(locked());
}

// In first person an aim's end acts only when nothing is locked: the lock outlives the aim
// (the camera's own lock time ends it).
TEST_F(AimAssist, AFirstPersonAimLocksOnAndTheLockOutlivesTheAim) {
    buildWithRig(false);
    auto& body = object("Body").addComponent<playerController>();
    body.setEnabled(false);
    body.playerOnGround = true;
    weapons->playerControllerManager = &body;
    weapons->isThirdPersonView = false;
    weapons->firstPersonActive = true;
    // The manager takes its view from the camera each frame.
    rig->firstPersonActive = true;
    drawAndWait();
    ASSERT_TRUE(weapons->carryingWeaponInFirstPerson);
    weapons->inputAimWeapon();
    ASSERT_TRUE(weapons->aimingInFirstPerson);
    EXPECT_TRUE(locked());
    EXPECT_FLOAT_EQ(rig->lookAtTargetSpeed, 7);
    weapons->inputAimWeapon();
    ASSERT_FALSE(weapons->aimingInFirstPerson);
    EXPECT_FALSE(weapons->checkAimAssistState);
    EXPECT_TRUE(locked());
}

}  // namespace
