// Aiming powers: the aim input in third person (camera, upper body, reticle, events), powers
// always ready in first person, free-fire aiming that ends a set time after the last shot, the
// camera's aim assist while aiming, and the free-aim arm pivot with its hand switching.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "engine/math/mathf.h"
#include "engine/render/screen.h"
#include "src/character/body/headTrack.h"
#include "src/character/body/upperBodyRotationSystem.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/src/camera/cameraScene.h"

namespace {

using engine::SceneObject;
using engine::Vector3;

class AimPowers : public CameraScene {
  protected:
    otherPowers* powers = nullptr;
    upperBodyRotationSystem* body = nullptr;
    SceneObject* cursor = nullptr;
    std::vector<std::string> events;

    template <typename Configure>
    void build(Configure configure) {
        addRig([](playerCamera& c) {
            c.tagToLookList = {"enemy"};
            c.maxDistanceToFindTarget = 20;
            c.lookAtTargetSpeed = 1;
        });
        camera->lookAtTargetTransform = &object("Look At Target").transform();
        camera->setLookAtTargetEnabledState(true);

        engine::Transform& spine = object("Spine", &character->transform()).transform();
        spine.setLocalPosition({0, 1, 0});
        body = &character->addComponent<upperBodyRotationSystem>();
        body->spineTransform = &spine;
        body->chestTransform = &object("Chest", &spine).transform();
        body->objectToFollow = &object("Aim Point", holder).transform();

        SceneObject& bolt = SceneObject::createTemplate("Bolt");
        bolt.addComponent<projectileSystem>();
        powers = &character->addComponent<otherPowers>();
        otherPowers::Powers ray;
        ray.Name = "Bolt";
        ray.projectile = &bolt;
        ray.numberKey = 1;
        ray.useRayCastShoot = true;
        ray.amountPowerNeeded = 10;
        powers->shootsettings.powersList = {ray};
        powers->shootsettings.powersSlotsAmount = 1;
        powers->shootsettings.powerAmount = 100;
        powers->shootsettings.shootZone = &object("Shoot Point").transform();
        powers->projectilesPoolEnabled = false;
        powers->playerCameraManager = camera;
        powers->mainCameraTransform = holder;
        powers->upperBodyRotationManager = body;
        cursor = &object("Power Reticle");
        cursor->setActive(false);
        powers->settings.cursor = cursor;
        powers->useEventOnStartStopAim = true;
        powers->eventOnStartAim.addListener([this] { events.push_back("start"); });
        powers->eventOnStopAim.addListener([this] { events.push_back("stop"); });
        configure(*powers);
        step();
        powers->setPowersModeState(true);
        step(15);  // past the fire-rate clock's start
    }
    void build() {
        build([](otherPowers&) {});
    }
    float energy() const { return powers->getCurrentEnergyAmount(); }
    // Clears the scene for the next case of a table.
    void reset() {
        engine::Object::destroy(*character);
        engine::Object::destroy(*rigObject);
        events.clear();
        step();
    }
};

TEST_F(AimPowers, theAimInputAimsTheCameraTheUpperBodyAndTheReticleAndReleasesThem) {
    build();
    powers->inputSetAimPowerState(true);
    EXPECT_TRUE(powers->isAimingPowerInThirdPerson());
    EXPECT_TRUE(powers->usingPowers);
    EXPECT_TRUE(camera->aimingInThirdPerson);
    EXPECT_EQ(camera->currentStateName, "Aim Right");
    EXPECT_TRUE(body->isIKUpperBodyActive());
    EXPECT_TRUE(cursor->activeSelf());

    // Asking again for the aim it has (a brain asks every frame) keeps it.
    powers->inputSetAimPowerState(true);
    EXPECT_TRUE(powers->isAimingPowerInThirdPerson());

    powers->inputSetAimPowerState(false);
    EXPECT_FALSE(powers->isAimingPower());
    EXPECT_FALSE(powers->usingPowers);
    EXPECT_FALSE(camera->aimingInThirdPerson);
    powers->inputSetAimPowerState(false);
    EXPECT_FALSE(powers->isAimingPower());
    EXPECT_FALSE(cursor->activeSelf());
    step(30);  // the upper body eases out before it lets go
    EXPECT_FALSE(body->isIKUpperBodyActive());
    EXPECT_EQ(events, (std::vector<std::string>{"start", "stop"}));
}

TEST_F(AimPowers, withoutTheUpperBodyTurnTheHeadTrackAims) {
    headTrack* head = nullptr;
    build([&](otherPowers& p) {
        p.useUpperBodyRotationSystemToAim = false;
        head = &character->addComponent<headTrack>();
        head->cameraBodyWeight = 0.3f;  // taken as the original on the first frame
        p.headTrackManager = head;
    });
    powers->inputSetAimPowerState(true);
    EXPECT_FALSE(body->isIKUpperBodyActive());
    EXPECT_FLOAT_EQ(head->cameraBodyWeightTarget, 1);
    EXPECT_TRUE(head->headTrackActiveWhileAiming);
    EXPECT_TRUE(head->canUseHeadTrackOnLockedCameraActive);
    powers->inputSetAimPowerState(false);
    EXPECT_FLOAT_EQ(head->cameraBodyWeightTarget, 0.3f);
    EXPECT_FALSE(head->headTrackActiveWhileAiming);
}

TEST_F(AimPowers, inFirstPersonPowersAreAlwaysReadyAndTheAimInputIsIgnored) {
    build();
    camera->changeCameraView();
    step();
    EXPECT_TRUE(powers->isAimingPowerInFirstPerson());
    EXPECT_TRUE(powers->usingPowers);
    EXPECT_TRUE(cursor->activeSelf());
    // The shoot point rides on the camera in first person.
    EXPECT_EQ(powers->shootsettings.shootZone->parent(), holder);

    powers->inputSetAimPowerState(true);
    EXPECT_FALSE(powers->isAimingPowerInThirdPerson());
    powers->inputPressShootPower();
    powers->inputReleaseShootPower();
    EXPECT_FLOAT_EQ(energy(), 90);  // fired with no aim input

    camera->changeCameraView();
    step();
    EXPECT_FALSE(powers->isAimingPower());
    EXPECT_FALSE(powers->usingPowers);
    step(15);  // past the fire rate
    powers->inputPressShootPower();
    EXPECT_FLOAT_EQ(energy(), 90);  // third person without aiming: refused
}

TEST_F(AimPowers, freeFireAimsOnThePressAndEndsitsDelayAfterTheLastShotNotTheRelease) {
    for (const bool aimCamera : {false, true}) {
        SCOPED_TRACE(aimCamera);
        build([aimCamera](otherPowers& p) {
            p.canFirePowersWithoutAiming = true;
            p.useAimCameraOnFreeFireMode = aimCamera;
        });
        powers->inputPressShootPower();
        EXPECT_TRUE(powers->isAimingPowerInThirdPerson());
        EXPECT_TRUE(powers->usingFreeFireMode);
        EXPECT_FLOAT_EQ(energy(), 90);
        EXPECT_EQ(camera->aimingInThirdPerson, aimCamera);
        EXPECT_TRUE(body->isIKUpperBodyActive());

        step(30);  // held half a second after the one shot
        powers->inputReleaseShootPower();
        EXPECT_TRUE(powers->checkToKeepPowersAfterAimingPowerFromShooting);
        step(18);  // 0.8 s after the shot
        EXPECT_TRUE(powers->isAimingPowerInThirdPerson());
        step(4);  // 0.87 s after the shot, 0.37 s after the release
        EXPECT_FALSE(powers->isAimingPower());
        EXPECT_FALSE(powers->usingPowers);
        EXPECT_FALSE(powers->checkToKeepPowersAfterAimingPowerFromShooting);
        EXPECT_FALSE(camera->aimingInThirdPerson);
        reset();
    }
}

TEST_F(AimPowers, theAimInputTakesTheAimOverFromFreeFire) {
    build([](otherPowers& p) { p.canFirePowersWithoutAiming = true; });
    powers->inputPressShootPower();
    ASSERT_TRUE(powers->aimingPowerFromShooting);
    powers->inputSetAimPowerState(true);
    EXPECT_FALSE(powers->usingFreeFireMode);
    EXPECT_TRUE(powers->isAimingPowerInThirdPerson());
    powers->inputReleaseShootPower();
    step(90);  // well past the free-fire delay: the aim is the input's now
    EXPECT_TRUE(powers->isAimingPowerInThirdPerson());
    EXPECT_TRUE(camera->aimingInThirdPerson);
}

TEST_F(AimPowers, aimAssistLocksTheCameraOntoATargetInRangeWhileAiming) {
    struct Case {
        Vector3 at;
        bool locks;
    };
    for (const Case c : {Case{{6, 1.6f, 6}, true}, Case{{0, 1.6f, 30}, false}}) {
        SCOPED_TRACE(c.locks);
        build([](otherPowers& p) {
            p.useAimAssistInThirdPerson = true;
            p.useMaxDistanceToCameraCenterAimAssist = true;
            p.maxDistanceToCameraCenterAimAssist = 500;
        });
        SceneObject& enemy = object("Enemy");
        enemy.setTag("enemy");
        enemy.transform().setPosition(c.at);
        powers->inputSetAimPowerState(true);
        // The aim assist's reach holds while locked on; a search that finds nothing ends the
        // lock at once and gives the camera its own reach back.
        EXPECT_EQ(camera->useMaxDistanceToCameraCenter, c.locks);
        EXPECT_FLOAT_EQ(camera->maxDistanceToCameraCenter, c.locks ? 500 : 0);
        EXPECT_EQ(camera->isPlayerLookingAtTarget(), c.locks);
        if (c.locks) {
            // The rig turns until the target sits under the reticle, at the screen's middle.
            stepPhysics(200);
            const Vector3 onScreen = view->worldToScreenPoint(c.at);
            EXPECT_GT(onScreen.z, 0);
            EXPECT_NEAR(onScreen.x, engine::Screen::width() / 2.0f,
                        engine::Screen::width() * 0.02f);
        }
        powers->inputSetAimPowerState(false);
        EXPECT_FALSE(camera->isPlayerLookingAtTarget());
        engine::Object::destroy(enemy);
        reset();
    }
}

TEST_F(AimPowers, theFreeAimPivotTurnsTheArmsTowardTheCameraAndSwitchesHands) {
    engine::Transform* look = nullptr;
    engine::Transform* pivot = nullptr;
    SceneObject* right = nullptr;
    SceneObject* left = nullptr;
    build([&](otherPowers& p) {
        // The camera's direction given by a plain transform, away from the rig's own turning.
        p.playerCameraManager = nullptr;
        look = &object("Camera Direction").transform();
        p.mainCameraTransform = look;
        pivot = &object("Arms Pivot", &character->transform()).transform();
        p.armsPivotRotationTransform = pivot;
        p.useFreeAimMode = true;
        p.armsPivotRotationSpeed = 1000;  // reaches its target in one frame
        right = &object("Right Hand");
        left = &object("Left Hand");
        p.aimsettings.rightHand = right;
        p.aimsettings.leftHand = left;
    });
    powers->weaponAimedFromFiringActive = true;  // free-firing
    struct Case {
        float cameraYaw;
        bool rightHand;
        float pivotAngle;
    };
    const Case cases[] = {
        {-175, true, 60},    // nearly behind: the right hand keeps it
        {-100, false, -60},  // to the left: the left hand, clamped
        {100, true, 60},     // to the right again
        {20, true, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cameraYaw);
        look->setRotation(engine::Quaternion::euler(0, c.cameraYaw, 0));
        step();
        EXPECT_TRUE(powers->freeAimModeeActive);
        EXPECT_EQ(powers->usingRightArm, c.rightHand);
        EXPECT_EQ(powers->aimsettings.handActive.get(), c.rightHand ? right : left);
        EXPECT_NEAR(powers->currentArmsPivotRotation, c.pivotAngle, 1e-3f);
        EXPECT_NEAR(engine::Mathf::deltaAngle(0, pivot->localEulerAngles().z), c.pivotAngle, 1e-2f);
    }

    look->setRotation(engine::Quaternion::euler(0, -100, 0));
    step();
    ASSERT_FALSE(powers->usingRightArm);
    powers->weaponAimedFromFiringActive = false;
    step();
    EXPECT_FALSE(powers->freeAimModeeActive);
    EXPECT_TRUE(powers->usingRightArm);
    EXPECT_NEAR(powers->currentArmsPivotRotation, 0, 1e-3f);
}

}  // namespace
