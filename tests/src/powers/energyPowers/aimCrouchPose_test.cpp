// Aiming a power sets the crouch pose the power asks for, through the weapons manager when the
// character has one (which hands it on to the motor), else on the motor directly; the aim's end
// puts pose 0 back.
#include <gtest/gtest.h>

#include "src/character/controller/playerController.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/src/camera/cameraScene.h"

namespace {

class AimCrouchPose : public CameraScene {};

// Both cases run in one scene, each with its own rig, motor and powers. The pose is read from the
// motor in both, and from the weapons manager as well when there is one, so a pose that skips the
// manager shows up.
TEST_F(AimCrouchPose, TheAimedPowersCrouchPoseReachesTheMotorWithOrWithoutAWeaponsManager) {
    for (const bool withWeapons : {true, false}) {
        SCOPED_TRACE(withWeapons ? "weapons manager" : "motor only");
        addRig();
        auto& motor = character->addComponent<playerController>();
        // The motor and the weapons manager are disabled, so the poses read below come from the
        // aim calls and not from their own frame updates.
        motor.setEnabled(false);
        playerWeaponsManager* weapons = nullptr;
        if (withWeapons) {
            weapons = &character->addComponent<playerWeaponsManager>();
            weapons->setEnabled(false);
            // This link is how a pose given to the manager gets on to the motor.
            weapons->playerControllerManager = &motor;
        }
        engine::SceneObject& bolt = engine::SceneObject::createTemplate("Bolt");
        bolt.addComponent<projectileSystem>();
        auto& powers = character->addComponent<otherPowers>();
        otherPowers::Powers ray;
        ray.Name = "Bolt";
        ray.projectile = &bolt;
        ray.numberKey = 1;
        powers.shootsettings.powersList = {ray};
        powers.shootsettings.powersSlotsAmount = 1;
        powers.shootsettings.powerAmount = 100;
        powers.shootsettings.shootZone = &object("Shoot Point").transform();
        powers.projectilesPoolEnabled = false;
        powers.playerCameraManager = camera;
        powers.mainCameraTransform = holder;
        powers.playerControllerManager = &motor;
        // Null in the second case, which makes the powers set the pose on the motor directly.
        powers.weaponsManager = weapons;
        powers.setNewAnimatorCrouchID = true;
        // Any pose but 0 would do, as 0 is what the end of the aim puts back.
        powers.newAnimatorCrouchID = 4;
        step();
        powers.setPowersModeState(true);
        step(15);

        powers.inputSetAimPowerState(true);
        ASSERT_TRUE(powers.isAimingPower());
        EXPECT_EQ(motor.getCurrentCrouchIDValue(), 4);
        if (weapons) {
            EXPECT_EQ(weapons->currentCrouchID, 4);
        }
        powers.inputSetAimPowerState(false);
        EXPECT_EQ(motor.getCurrentCrouchIDValue(), 0);
        if (weapons) {
            EXPECT_EQ(weapons->currentCrouchID, 0);
        }

        // The next pass adds a character and a rig again, so this pair goes first and a frame runs
        // in between.
        engine::Object::destroy(*character);
        engine::Object::destroy(*rigObject);
        step();
    }
}

}  // namespace
