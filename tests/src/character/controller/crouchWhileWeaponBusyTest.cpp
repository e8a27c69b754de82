// The crouch key while a weapon is being drawn in third person: the character stays up until the
// weapon is in the hands, then crouches; standing up is never held back by the weapon. A crouch
// with the weapon drawn takes the hands off it; a jump that stands the character up puts them
// back.
#include <gtest/gtest.h>

#include "content/scenes/playerTemplate.h"
#include "content/weapons/fireWeapons.h"
#include "engine/core/instantiate.h"
#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "src/combat/heldWeapon/IKWeaponSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/input/playerInputManager.h"
#include "tests/support/sceneFixture.h"

using engine::SceneObject;
using engine::Vector3;

namespace {

class CrouchWhileWeaponBusy : public testing_support::SceneFixture {
  protected:
    SceneObject* player = nullptr;
    playerController* motor = nullptr;
    playerWeaponsManager* weapons = nullptr;

    void SetUp() override {
        SceneObject& f = object("Floor");
        f.transform().setPosition({0, -0.5f, 0});
        f.addComponent<engine::BoxCollider>(Vector3(60, 1, 60));
        player = &engine::instantiate(content::createPlayerTemplate(), Vector3(0, 0.02f, 0),
                                      engine::Quaternion::identity());
        motor = player->getComponent<playerController>();
        engine::Transform& aim = object("Aim", &player->transform()).transform();
        aim.setLocalPosition({0, 1.5f, 0});
        weapons = &content::addFireWeapons(*player, aim);
        player->getComponent<playerInputManager>()->manualControlActive = true;
        step(30);
        ASSERT_TRUE(motor->isThirdPersonView());
    }
};

TEST_F(CrouchWhileWeaponBusy, TheCrouchWaitsForTheDrawButStandingUpDoesNot) {
    weapons->inputDrawWeapon();
    step(1);
    ASSERT_TRUE(weapons->currentIKWeapon->moving);
    ASSERT_TRUE(motor->isPlayerUsingWeapons());
    motor->inputCrouch();
    EXPECT_FALSE(motor->isCrouching()) << "refused while the weapon is drawn";

    for (int i = 0; i < 300 && weapons->currentIKWeapon->moving; ++i) step(1);
    ASSERT_TRUE(weapons->isPlayerCarringWeapon());
    motor->inputCrouch();
    EXPECT_TRUE(motor->isCrouching()) << "allowed once the weapon is in the hands";
    step(10);

    // Putting the weapon away keeps the manager busy; the crouched character still stands up.
    weapons->inputDrawWeapon();
    step(1);
    ASSERT_TRUE(weapons->checkIfWeaponStateIsBusy());
    motor->inputCrouch();
    EXPECT_FALSE(motor->isCrouching());
}

TEST_F(CrouchWhileWeaponBusy, AJumpThatEndsTheCrouchPutsTheHandsBackOnTheWeapon) {
    weapons->inputDrawWeapon();
    for (int i = 0; i < 300 && weapons->currentIKWeapon->moving; ++i) step(1);
    ASSERT_TRUE(weapons->isPlayerCarringWeapon());
    IKWeaponSystem* pistol = weapons->currentIKWeapon.get();
    struct Case {
        bool stopCrouchOnJump;
        bool handsOnInTheAir, crouchedAfterLanding;
    };
    for (Case c : {Case{true, true, false}, Case{false, false, true}}) {
        SCOPED_TRACE(c.stopCrouchOnJump ? "the jump ends the crouch" : "the crouch stays");
        motor->stopCrouchOnJumpEnabled = c.stopCrouchOnJump;
        motor->inputCrouch();
        step(40);  // settled in the crouch
        ASSERT_TRUE(motor->isCrouching());
        EXPECT_TRUE(pistol->IKPausedOnHandsActive) << "crouched, the hands let go";

        motor->inputJump();
        for (int i = 0; i < 30 && !motor->jump; ++i) step(1);
        ASSERT_TRUE(motor->jump) << "the crouched character takes off";
        step(5);
        EXPECT_FALSE(motor->playerOnGround);
        EXPECT_EQ(!pistol->IKPausedOnHandsActive, c.handsOnInTheAir);
        for (int i = 0; i < 300 && !motor->playerOnGround; ++i) step(1);
        ASSERT_TRUE(motor->playerOnGround);
        step(2);
        EXPECT_EQ(motor->isCrouching(), c.crouchedAfterLanding);
        if (motor->isCrouching()) motor->inputCrouch();  // stand for the next case
        step(40);
        ASSERT_FALSE(motor->isCrouching());
    }
}

}  // namespace
