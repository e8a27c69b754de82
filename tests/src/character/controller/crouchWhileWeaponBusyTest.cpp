// The crouch key while a weapon is being drawn in third person: the character stays up until the
// weapon is in the hands, then crouches; standing up is never held back by the weapon.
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

}  // namespace
