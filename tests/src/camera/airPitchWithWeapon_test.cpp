// The rig's pitch in the air with a weapon drawn in third person: a pitch beyond the state's
// limits is brought back into them as while aiming; with empty hands the air leaves it free.
#include <gtest/gtest.h>

#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/combat/weaponsManager/playerWeaponsManager.h"
#include "tests/src/camera/cameraScene.h"

namespace {

class AirPitchWithWeapon : public CameraScene {};

TEST_F(AirPitchWithWeapon, aDrawnWeaponKeepsTheAirPitchWithinTheLimits) {
    struct Case {
        const char* what;
        bool weaponDrawn;
        bool firstPerson;
        bool broughtBack;
    };
    for (const Case c :
         {Case{"weapon drawn", true, false, true}, Case{"empty hands", false, false, false},
          Case{"weapon drawn in first person", true, true, false}}) {
        SCOPED_TRACE(c.what);
        playerWeaponsManager* weapons = nullptr;
        addRig([&](playerCamera& rig) {
            auto& controller = character->addComponent<playerController>();
            weapons = &character->addComponent<playerWeaponsManager>();
            controller.weaponsManager = weapons;
            rig.playerControllerManager = &controller;
            rig.horizontalCameraLimitActiveOnAir = false;
        });
        stepPhysics(1);
        camera->firstPersonActive = c.firstPerson;
        weapons->carryingWeaponInThirdPerson = c.weaponDrawn && !c.firstPerson;
        weapons->carryingWeaponInFirstPerson = c.weaponDrawn && c.firstPerson;
        camera->lookAngle.y = 82;
        camera->onGroundOrOnAir(false);
        stepPhysics(10);
        if (c.broughtBack) {
            EXPECT_LT(camera->lookAngle.y, 60);
        } else {
            EXPECT_EQ(camera->lookAngle.y, 82);
        }
        engine::SceneObject::destroyImmediate(rigObject);
        engine::SceneObject::destroyImmediate(character);
    }
}

}  // namespace
