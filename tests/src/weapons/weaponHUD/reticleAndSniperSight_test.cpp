// The aiming overlays: named dynamic reticles that grow with what the character does and may
// feed the weapons' spread, and the sniper sight that takes the camera to a narrow view and
// gives it back.
#include <gtest/gtest.h>

#include "content/player/playerCameraRig.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/camera/playerCamera.h"
#include "src/combat/weaponHUD/dynamicReticleSystem.h"
#include "src/combat/weaponHUD/simpleSniperSightSystem.h"
#include "tests/src/weapons/weaponScene.h"

namespace {

using engine::Vector2;

class ReticleAndSniperSight : public WeaponScene {
  protected:
    dynamicReticleSystem* reticles = nullptr;
    engine::SceneObject* crossObject = nullptr;
    engine::RectTransform* cross = nullptr;
    playerCamera* rig = nullptr;
    simpleSniperSightSystem* sight = nullptr;
    engine::SceneObject* panel = nullptr;

    // One reticle "Cross" from 20x20 to 60x60 that opens by 10x10 per shot and settles fast.
    void buildReticles() {
        build();
        engine::SceneObject& host = object("Reticles");
        reticles = &host.addComponent<dynamicReticleSystem>();
        reticles->mainPlayerWeaponsManager = weapons;
        crossObject = &object("Cross Reticle");
        crossObject->setActive(false);
        cross = &crossObject->addComponent<engine::RectTransform>();
        dynamicReticleSystem::dynamicReticleInfo info;
        info.Name = "Cross";
        info.reticleMinDeltaSize = {20, 20};
        info.reticleMaxDeltaSize = {60, 60};
        info.reticleScaleSpeed = 10;
        info.addExtraDeltaSizeOnShooting = true;
        info.extraDeltaSizeOnShooting = {10, 10};
        info.addSpreadToWeapon = true;
        info.spreadToWeapon = 2;
        info.minSpreadToWeapon = 0.5f;
        info.maxSpreadToWeapon = 2;
        info.reticleRectTransform = cross;
        info.reticleObject = crossObject;
        reticles->dynamicReticleInfoList.push_back(info);
        dynamicReticleSystem::dynamicReticleInfo off = info;
        off.Name = "Disabled";
        off.reticleEnabled = false;
        reticles->dynamicReticleInfoList.push_back(off);
    }

    // The rig with a third-person sniper state of its own, and the sight with its panel.
    void buildSight() {
        build();
        rig = &content::addPlayerCamera(*hero);
        cameraStateInfo sniper = rig->playerCameraStates[0];
        sniper.Name = "Sniper Camera View Third Person";
        sniper.camPositionOffset = {0.3f, 0, -0.5f};
        sniper.initialFovValue = 40;
        rig->playerCameraStates.push_back(sniper);
        weapons->playerCameraManager = rig;
        sight = &object("Sight").addComponent<simpleSniperSightSystem>();
        sight->mainPlayerCamera = rig;
        sight->mainPlayerWeaponsManager = weapons;
        panel = &object("Sight Panel");
        panel->setActive(false);
        sight->sniperSightPanel = panel;
        weapons->mainSimpleSniperSightSystem = sight;
        step(60);
    }
};

TEST_F(ReticleAndSniperSight, ChoosingAReticleByName) {
    buildReticles();
    reticles->enableOrDisableReticleByName("Cross", true);
    EXPECT_TRUE(reticles->isReticleActive());
    EXPECT_TRUE(crossObject->activeSelf());
    EXPECT_EQ(cross->sizeDelta, Vector2(20, 20));

    // The same name again keeps the shown reticle and its size.
    cross->sizeDelta = {35, 35};
    reticles->enableOrDisableReticleByName("Cross", true);
    EXPECT_EQ(cross->sizeDelta, Vector2(35, 35));

    // A name that is not listed hides the reticle and resets the spread it fed; nothing grows
    // or writes the spread afterwards.
    weapons->externalSpreadMultiplier = 1.7f;
    reticles->enableOrDisableReticleByName("Missing", true);
    EXPECT_FALSE(crossObject->activeSelf());
    EXPECT_FALSE(reticles->isReticleActive());
    EXPECT_EQ(weapons->externalSpreadMultiplier, 0);
    weapons->shootingActive = true;
    step(10);
    EXPECT_EQ(weapons->externalSpreadMultiplier, 0);

    // A disabled entry shows nothing.
    reticles->enableOrDisableReticleByName("Disabled", true);
    EXPECT_FALSE(reticles->isReticleActive());
    EXPECT_FALSE(crossObject->activeSelf());
}

TEST_F(ReticleAndSniperSight, ShootingKicksTheReticleOpenAndFeedsTheSpread) {
    buildReticles();
    reticles->enableOrDisableReticleByName("Cross", true);
    // Growing from the minimum size: the ratio is 0, clamped up to the minimum spread.
    weapons->shootingActive = true;
    reticles->updateSystem();
    EXPECT_FLOAT_EQ(weapons->externalSpreadMultiplier, 0.5f);
    // The kick adds the shooting size at once, then the size settles toward min + shooting.
    EXPECT_GT(cross->sizeDelta.x, 29.9f);
    step(60);
    EXPECT_GT(cross->sizeDelta.x, 30);
    EXPECT_LE(cross->sizeDelta.x, 60);
    EXPECT_GT(weapons->externalSpreadMultiplier, 0.5f);
    // Not growing any more: the spread factor is 0 and the reticle shrinks back to its minimum.
    weapons->shootingActive = false;
    step(120);
    EXPECT_EQ(weapons->externalSpreadMultiplier, 0);
    EXPECT_NEAR(cross->sizeDelta.x, 20, 0.01f);
}

TEST_F(ReticleAndSniperSight, TheDelayHoldsTheGrownSizeBeforeShrinking) {
    buildReticles();
    reticles->useDelayToResetReticleSize = true;
    reticles->delayToResetReticleSize = 1;
    reticles->enableOrDisableReticleByName("Cross", true);
    weapons->shootingActive = true;
    step(30);
    weapons->shootingActive = false;
    const float grown = cross->sizeDelta.x;
    step(50);  // 0.83 s
    EXPECT_EQ(cross->sizeDelta.x, grown);
    step(120);
    EXPECT_NEAR(cross->sizeDelta.x, 20, 0.01f);
}

TEST_F(ReticleAndSniperSight, TheSightTakesTheSniperViewAndGivesTheCameraBack) {
    buildSight();
    const float authoredFov = rig->mainCamera->fieldOfView;
    sight->enableOrDisableSniperSight(true);
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(sight->getPreviousCameraState(), "Third Person");
    EXPECT_TRUE(rig->pauseChangeCameraFovActive);
    step(1);
    EXPECT_EQ(rig->getCurrentStateName(), "Sniper Camera View Third Person");
    EXPECT_EQ(rig->mainCamera->fieldOfView, 20);
    step(30);
    EXPECT_EQ(rig->mainCamera->fieldOfView, 20);

    sight->enableOrDisableSniperSight(false);
    EXPECT_FALSE(panel->activeSelf());
    EXPECT_EQ(rig->getCurrentStateName(), "Third Person");
    EXPECT_EQ(rig->mainCamera->fieldOfView, authoredFov);
    EXPECT_FALSE(rig->pauseChangeCameraFovActive);
    EXPECT_FALSE(rig->ignoreMainCameraFovOnSetCameraState);

    // Switched off before the camera took the sniper view: the view never changes.
    sight->enableOrDisableSniperSight(true);
    sight->enableOrDisableSniperSight(false);
    step(5);
    EXPECT_EQ(rig->getCurrentStateName(), "Third Person");
    EXPECT_EQ(rig->mainCamera->fieldOfView, authoredFov);
}

TEST_F(ReticleAndSniperSight, AimingAScopedRifleSwitchesTheSight) {
    buildSight();
    weapons->getCurrentWeaponSystem()->weaponSettings.sniperSightThirdPersonEnabled = true;
    drawAndAim();
    EXPECT_TRUE(sight->isSniperSightActive());
    EXPECT_EQ(rig->mainCamera->fieldOfView, 20);
    weapons->inputAimWeapon();
    step(2);
    EXPECT_FALSE(sight->isSniperSightActive());
    EXPECT_NE(rig->getCurrentStateName(), "Sniper Camera View Third Person");

    // In full-body awareness the sight needs the aim input held to come on, and a release
    // while it is off changes nothing.
    rig->fullBodyAwarenessActive = true;
    weapons->setAimModeInputPressedState(false);
    sight->enableOrDisableSniperSight(true);
    EXPECT_FALSE(sight->isSniperSightActive());
    sight->enableOrDisableSniperSight(false);
    EXPECT_FALSE(panel->activeSelf());
    weapons->setAimModeInputPressedState(true);
    sight->enableOrDisableSniperSight(true);
    EXPECT_TRUE(sight->isSniperSightActive());
}

}  // namespace
