// The car's mounted weapons: selection by slot with its wrap and shared keys, the clip and the
// reserve through reloads and pickups, ray-cast shots per muzzle and per projectile with the fire
// rate, a shot past the vehicle's own hull, the aiming windows of the turning base, the HUD
// texts, the weapons following the driver, the cursor-driven aim and the weapon swipe.
#include <gtest/gtest.h>

#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/screen.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/text.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/vehicles/hud/playerHUDManager.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Quaternion;
using engine::SceneObject;
using engine::Vector3;
using W = vehicleWeaponSystem::vehicleWeapons;

namespace {

class VehicleWeaponsTest : public VehicleScene {
  protected:
    vehicleWeaponSystem* weapons = nullptr;
    engine::Transform* aim = nullptr;
    SceneObject* bullet = nullptr;
    content::CarParts target;

    void SetUp() override {
        buildCar();
        weapons = &parts.root->addComponent<vehicleWeaponSystem>();
        weapons->hudManager = parts.hub;
        weapons->vehicleCameraManager = parts.camera;
        weapons->mainRigidbody = parts.car->mainRigidbody.get();
        weapons->actionManager = parts.router;
        weapons->layer = ~(1 << 2);
        weapons->hasBaseRotation = false;
        parts.hub->weaponsManager = weapons;
        // The aim: level, ahead of the bonnet, along the car.
        SceneObject& a = object("Aim", &parts.root->transform());
        a.transform().setLocalPosition(Vector3(0, 0.2f, 3));
        aim = &a.transform();
        SceneObject& b = SceneObject::createTemplate("Bullet");
        b.setLayer(2);
        b.addComponent<engine::Rigidbody>().setUseGravity(false);
        b.addComponent<engine::SphereCollider>(0.05f).setIsTrigger(true);
        SceneObject::createTemplate("Bullet Mesh", &b.transform());
        b.addComponent<projectileSystem>();
        bullet = &b;
    }
    W gun(const char* name, int key, int clip = 10, int reserve = 20) {
        W w;
        w.Name = name;
        w.numberKey = key;
        w.enabled = true;
        w.ammoPerClip = 10;
        w.clipSize = clip;
        w.remainAmmo = reserve;
        w.auxRemainAmmo = reserve;
        w.useRayCastShoot = true;
        w.projectilesPerShoot = 1;
        w.projectileDamage = 5;
        w.reloadTime = 0.5f;
        w.projectileToShoot = bullet;
        return w;
    }
    // The weapons set up and switched on, aiming along `aim`.
    void activate() {
        steps(1);
        weapons->changeWeaponState(true);
        weapons->getCameraInfo(aim, true);
        steps(1);
    }
    void buildTarget(float z) {
        target = content::buildCar(Vector3(0, 0.8f, z), Quaternion::identity(), nullptr, false);
        target.root->setName("Target Car");
        steps(20);
    }
    W& current() { return *weapons->getCurrentWeapon(); }
};

TEST_F(VehicleWeaponsTest, NextAndPreviousVisitTheSlotsWithTheirWrapAndSharedKeys) {
    weapons->weapons = {gun("Cannon", 0), gun("Gun A", 1), gun("Gun B", 1)};
    activate();
    EXPECT_EQ(weapons->weaponsSlotsAmount, 1) << "raised by one at set-up";
    EXPECT_EQ(weapons->getCurrentWeaponName(), "Cannon");
    weapons->chooseNextWeapon();
    EXPECT_EQ(weapons->getCurrentWeaponName(), "Gun B") << "the later record on a shared key";
    weapons->chooseNextWeapon();
    EXPECT_EQ(weapons->getCurrentWeaponName(), "Cannon") << "key 1 wraps to 0";
    weapons->choosePreviousWeapon();
    EXPECT_EQ(weapons->getCurrentWeaponName(), "Gun A") << "the earlier record on a shared key";

    for (W& w : weapons->weapons) w.enabled = false;
    weapons->chooseNextWeapon();
    weapons->choosePreviousWeapon();
    EXPECT_EQ(weapons->getCurrentWeaponName(), "Gun A") << "no enabled weapon: no change";
}

TEST_F(VehicleWeaponsTest, AReloadFillsTheClipFromTheReserveOrOnlyClicks) {
    struct Case {
        int clip, reserve;
        bool removePrevious;
        int clipAfter, reserveAfter;
    } cases[] = {{3, 5, false, 8, 0}, {3, 5, true, 5, 0}, {0, 25, false, 10, 15}};
    for (const Case& c : cases) {
        W w = gun("Gun", 0, c.clip, c.reserve);
        w.removePreviousAmmoOnClip = c.removePrevious;
        weapons->weapons = {w};
        weapons->choosedWeapon = 0;
        weapons->currentWeaponLocated = true;
        weapons->checkRemainAmmo();
        EXPECT_EQ(current().clipSize, c.clipAfter) << c.clip << " " << c.reserve;
        EXPECT_EQ(current().remainAmmo, c.reserveAfter);
        EXPECT_EQ(current().auxRemainAmmo, current().remainAmmo);
    }

    // The reload task waits its time; an empty reserve only clicks and leaves the clip empty.
    weapons->weapons = {gun("Gun", 0, 0, 4), gun("Empty", 1, 0, 0)};
    activate();
    weapons->autoReload();
    EXPECT_TRUE(weapons->reloading);
    steps(10);
    EXPECT_EQ(current().clipSize, 0) << "still reloading";
    steps(20);
    EXPECT_FALSE(weapons->reloading);
    EXPECT_EQ(current().clipSize, 4);
    weapons->chooseNextWeapon();
    weapons->autoReload();
    EXPECT_FALSE(weapons->reloading);
    EXPECT_EQ(current().clipSize, 0);
}

TEST_F(VehicleWeaponsTest, PickupsReserveRoomUnderTheLimitAndRefillAnEmptyWeapon) {
    W limited = gun("Rockets", 1, 0, 45);
    limited.useAmmoLimit = true;
    limited.ammoLimit = 50;
    limited.autoReloadWhenClipEmpty = true;
    limited.remainAmmo = 0;
    limited.auxRemainAmmo = 45;
    weapons->weapons = {gun("Gun", 0, 0, 6), limited};
    activate();
    EXPECT_EQ(weapons->getVehicleWeaponAmmoAmountToPick("Rockets", 20), 5);
    EXPECT_EQ(weapons->weapons[1].auxRemainAmmo, 50);
    EXPECT_EQ(weapons->getVehicleWeaponAmmoAmountToPick("Rockets", 20), 0);
    EXPECT_EQ(weapons->getVehicleWeaponAmmoAmountToPick("Nothing", 20), 0);

    // Ammunition for the empty rockets: their reserve grows and the current gun reloads.
    parts.hub->getAmmo("Rockets", 5);
    EXPECT_EQ(weapons->weapons[1].remainAmmo, 5);
    EXPECT_EQ(weapons->weapons[1].auxRemainAmmo, 5);
    EXPECT_TRUE(weapons->reloading);
    parts.hub->getAmmo("Nobody's", 5);  // ignored
    steps(30);
    EXPECT_EQ(weapons->weapons[0].clipSize, 6);
}

TEST_F(VehicleWeaponsTest, EachMuzzleUsesOneRoundAndEachProjectileHitsTheTarget) {
    buildTarget(15);
    W w = gun("Twin Gun", 0);
    w.projectilesPerShoot = 3;
    for (const float x : {-0.5f, 0.5f}) {
        SceneObject& muzzle = object("Muzzle", &parts.root->transform());
        muzzle.transform().setLocalPosition(Vector3(x, 0.2f, 3));
        w.projectilePosition.push_back(&muzzle.transform());
    }
    weapons->weapons = {w};
    activate();
    weapons->inputHoldOrReleaseShootWeapon(true);
    steps(1);
    EXPECT_EQ(current().clipSize, 8) << "two muzzles, two rounds";
    EXPECT_FLOAT_EQ(target.hub->healthAmount, 100 - 6 * 5) << "six projectiles";
}

TEST_F(VehicleWeaponsTest, HeldFireKeepsTheFireRateAndAReleaseLetsTheNextPressFireAtOnce) {
    buildTarget(15);
    W w = gun("Gun", 0);
    w.fireRate = 0.5f;
    SceneObject& muzzle = object("Muzzle", &parts.root->transform());
    muzzle.transform().setLocalPosition(Vector3(0, 0.2f, 3));
    w.projectilePosition.push_back(&muzzle.transform());
    weapons->weapons = {w};
    activate();
    weapons->inputHoldOrReleaseShootWeapon(true);
    for (int i = 0; i < 12; ++i) {  // 0.2 s of held fire
        steps(1);
        weapons->inputHoldOrReleaseShootWeapon(true);
    }
    EXPECT_EQ(current().clipSize, 9) << "one shot within the fire rate";
    weapons->inputHoldOrReleaseShootWeapon(false);
    weapons->inputHoldOrReleaseShootWeapon(true);
    EXPECT_EQ(current().clipSize, 8) << "the release reset the wait";
    EXPECT_FLOAT_EQ(target.hub->healthAmount, 90);
}

TEST_F(VehicleWeaponsTest, AShotThroughTheOwnHullLandsOnTheFirstSurfaceBeyondIt) {
    buildTarget(15);
    // The aim starts behind the car: the first thing along it is the car's own body (its use
    // trigger, which the weapons' layers would hit too, is off here).
    aim->setLocalPosition(Vector3(0, 0.1f, -4));
    parts.rider->mainCollider->setEnabled(false);
    weapons->hasBaseRotation = true;
    weapons->weaponLookDirection = &object("Weapon Look", &parts.root->transform()).transform();
    for (const bool searchBeyond : {true, false}) {
        W w = gun("Gun", 0);
        w.useRaycastAllToCheckSurfaceFound = searchBeyond;
        SceneObject& muzzle = object("Muzzle", &parts.root->transform());
        muzzle.transform().setLocalPosition(Vector3(0, 0.1f, 3));
        w.projectilePosition.push_back(&muzzle.transform());
        weapons->weapons = {w};
        weapons->changeWeaponState(true);
        weapons->getCameraInfo(aim, true);
        steps(1);
        const float before = target.hub->healthAmount;
        ASSERT_TRUE(weapons->aimingCorrectly);
        weapons->inputHoldOrReleaseShootWeapon(true);
        weapons->inputHoldOrReleaseShootWeapon(false);
        // Past the hull along the aim, or again from the muzzle: the target takes the shot.
        EXPECT_FLOAT_EQ(target.hub->healthAmount, before - 5) << searchBeyond;
    }
}

TEST_F(VehicleWeaponsTest, TheBaseFollowsTheAimOnlyInsideItsPitchWindow) {
    weapons->hasBaseRotation = true;
    SceneObject& yaw = object("Base Y", &parts.root->transform());
    SceneObject& pitch = object("Base X", &yaw.transform());
    SceneObject& look = object("Weapon Look", &parts.root->transform());
    weapons->baseY = &yaw;
    weapons->baseX = &pitch;
    weapons->weaponLookDirection = &look.transform();
    weapons->weapons = {gun("Gun", 0)};
    activate();
    aim->setLocalRotation(Quaternion::euler(320, 0, 0));  // 40 degrees up: inside
    steps(60);
    EXPECT_TRUE(weapons->aimingCorrectly);
    EXPECT_NEAR(weapons->rotationX, 320, 0.5f);
    EXPECT_NEAR(pitch.transform().localEulerAngles().x, 320, 1);
    aim->setLocalRotation(Quaternion::euler(30, 0, 0));  // 30 degrees down: refused
    steps(10);
    EXPECT_FALSE(weapons->aimingCorrectly);
    EXPECT_NEAR(weapons->rotationX, 320, 0.5f) << "the last accepted pitch stays";

    // Switched off, the base returns to rest in about a third of a second.
    weapons->changeWeaponState(false);
    steps(25);
    EXPECT_NEAR(Quaternion::angle(pitch.transform().localRotation(), Quaternion::identity()), 0,
                0.01f);
}

TEST_F(VehicleWeaponsTest, TheHubShowsTheWeaponAndItsAmmunitionAndTheWeaponsFollowTheDriver) {
    engine::Text& name = object("Weapon Name").addComponent<engine::Text>();
    engine::Text& ammo = object("Ammo").addComponent<engine::Text>();
    parts.hub->weaponNameText = &name;
    parts.hub->ammoAmountText = &ammo;
    parts.hub->useAmmo(6, -1);
    EXPECT_EQ(ammo.text, "6/Inf");
    parts.hub->useAmmo(6, 30);
    EXPECT_EQ(ammo.text, "6/30");

    W endless = gun("Laser", 0, 6, 30);
    endless.infiniteAmmo = true;
    weapons->weapons = {endless};
    steps(1);
    SceneObject& driver = character("Driver", Vector3(-2.5f, 1, 0));
    steps(5);
    use(driver);
    steps(10);
    ASSERT_TRUE(parts.hub->isVehicleBeingDriven());
    EXPECT_TRUE(weapons->weaponsActivate);
    EXPECT_EQ(weapons->currentDriver.get(), &driver);
    EXPECT_EQ(name.text, "Laser");
    EXPECT_EQ(ammo.text, "6/Inf");
    use(driver);
    steps(10);
    EXPECT_FALSE(parts.hub->isVehicleBeingDriven());
    EXPECT_FALSE(weapons->weaponsActivate);
}

}  // namespace

namespace {

// The driver's vehicle HUD bound by the hub: the bars and texts show the vehicle, the weapon
// panels follow the weapons, the health panel hides for an invincible vehicle.
TEST_F(VehicleWeaponsTest, TheHubBindsTheDriversVehicleHUD) {
    SceneObject& hudObject = object("Player HUD");
    auto& hud = hudObject.addComponent<playerHUDManager>();
    hud.weaponName = &object("Name").addComponent<engine::Text>();
    hud.ammoInfo = &object("Ammo").addComponent<engine::Text>();
    hud.currentSpeed = &object("Speed").addComponent<engine::Text>();
    hud.ammoContent = &object("Ammo Panel");
    hud.vehicleCursor = &object("Cursor");
    hud.healthContent = &object("Health Panel");
    hud.fuelContent = &object("Fuel Panel");
    W w = gun("Cannon", 0, 4, 12);
    weapons->weapons = {w};
    steps(1);
    parts.hub->invincible = true;
    parts.hub->getHUDBars(&hud, hud.getHudElements(), true);
    EXPECT_TRUE(weapons->weaponsActivate);
    EXPECT_EQ(hud.weaponName->text, "Cannon");
    EXPECT_EQ(hud.ammoInfo->text, "4/12");
    EXPECT_TRUE(hud.ammoContent->activeSelf());
    EXPECT_FALSE(hud.healthContent->activeSelf()) << "invincible";
    EXPECT_FALSE(hud.fuelContent->activeSelf()) << "no fuel use";
    parts.hub->getHUDBars(&hud, hud.getHudElements(), false);
    EXPECT_FALSE(weapons->weaponsActivate);
}

}  // namespace

namespace {
TEST_F(VehicleWeaponsTest, TheCursorComesFromTheDriversHUDCentredWithinTheScreen) {
    SceneObject& hudObject = object("Player HUD");
    auto& hud = hudObject.addComponent<playerHUDManager>();
    SceneObject& cursor = object("Cursor");
    auto& rect = cursor.addComponent<engine::RectTransform>();
    rect.sizeDelta = engine::Vector2(60, 40);
    rect.anchoredPosition = engine::Vector2(30, 20);
    hud.vehicleCursor = &cursor;
    steps(1);
    weapons->getWeaponCursorElements();  // no HUD bound yet: nothing happens
    EXPECT_EQ(weapons->weaponCursor.get(), nullptr);
    weapons->vehicleHUDInfoManager = &hud;
    weapons->getWeaponCursorElements();
    EXPECT_EQ(weapons->weaponCursor.get(), &rect);
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(0, 0));
    EXPECT_EQ(weapons->currentLockedCameraCursorSize, engine::Vector2(60, 40));
    EXPECT_FLOAT_EQ(weapons->horizontaLimit, static_cast<float>(engine::Screen::width()) - 60);
    EXPECT_FLOAT_EQ(weapons->verticalLimit, static_cast<float>(engine::Screen::height()) - 40);
    rect.anchoredPosition = engine::Vector2(5, 5);
    weapons->resetWeaponCursorPosition();
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(0, 0));
}
}  // namespace

namespace {
// The cursor-driven aim: the look axis moves the HUD cursor, held within its screen limits in
// the 3D view and on a circle round the centre in a 2.5D view; it stays put while the game is
// paused or the weapons may not turn without the camera.
TEST_F(VehicleWeaponsTest, TheLookMovesTheCursorWithinItsLimitsOrOntoTheSideViewsCircle) {
    SceneObject& hudObject = object("Player HUD");
    auto& hud = hudObject.addComponent<playerHUDManager>();
    SceneObject& cursor = object("Cursor");
    auto& rect = cursor.addComponent<engine::RectTransform>();
    rect.sizeDelta = engine::Vector2(20, 20);
    hud.vehicleCursor = &cursor;
    weapons->weapons = {gun("Cannon", 0)};
    steps(1);
    weapons->vehicleHUDInfoManager = &hud;
    weapons->getWeaponCursorElements();
    inputActionManager& router = *parts.router;
    router.manualControlActive = true;
    router.setAutomaticValuesOnMouseHorizontalInput = true;
    router.setAutomaticValuesOnVerticalVerticalInput = true;
    auto look = [&](float x, float y) {
        router.manualMouseHorizontalInput = x;
        router.manualMouseVerticalInput = y;
        weapons->steerCursorAim();
    };

    look(10, 5);
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(0, 0)) << "may not turn without the camera";
    weapons->canRotateWeaponsWithNoCameraInput = true;
    weapons->weaponCursorMovementSpeed = 10;
    weapons->useWeaponCursorScreenLimit = true;
    weapons->weaponCursorHorizontalLimit = 50;
    weapons->weaponCursorVerticalLimit = 30;
    look(10, 5);
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(50, 30));
    look(-2, -1);
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(30, 20));

    // The side view: onto the circle of radius verticalLimit / circleCameraLimit2_5d.
    weapons->playerMovingOn3dWorld = false;
    weapons->verticalLimit = 140;
    weapons->circleCameraLimit2_5d = 7;
    look(0, 0);
    EXPECT_NEAR(rect.anchoredPosition.magnitude(), 20, 1e-4f);
    weapons->resetWeaponCursorPosition();
    look(0, 0);
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(0, 0)) << "the centre stays the centre";
    look(3, 0);
    EXPECT_NEAR(rect.anchoredPosition.x, 20, 1e-4f);
    EXPECT_NEAR(rect.anchoredPosition.y, 0, 1e-4f);

    // A weapon that fires straight ahead keeps the cursor centred.
    current().fireWeaponForward = true;
    look(3, 3);
    EXPECT_EQ(rect.anchoredPosition, engine::Vector2(0, 0));
}
}  // namespace

namespace {
// With touch controls a swipe that starts on the HUD's touch panel changes weapon: to the left
// the next, to the right the previous; a short one or one off the panel does nothing.
TEST_F(VehicleWeaponsTest, ASwipeFromTheTouchPanelChangesWeapon) {
    SceneObject& hudObject = object("Player HUD");
    auto& hud = hudObject.addComponent<playerHUDManager>();
    parts.hub->currentVehicleHUDInfo = &hud;
    weapons->weapons = {gun("Cannon", 0), gun("Rockets", 1), gun("Flares", 2)};
    parts.router->isUsingTouchControls = true;
    activate();
    ASSERT_TRUE(weapons->touchEnabled);
    ASSERT_EQ(weapons->currentWeaponName, "Cannon");
    engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
    auto swipe = [&](float from, float to, bool onPanel) {
        input.touchDown(0, engine::Vector2(from, 300));
        steps(1);
        hud.setTouchingMenuPanelState(onPanel);
        input.touchMove(0, engine::Vector2((from + to) / 2, 300));
        steps(1);
        input.touchUp(0, engine::Vector2(to, 300));
        steps(1);
        steps(1);
    };
    swipe(400, 300, true);
    EXPECT_EQ(weapons->currentWeaponName, "Rockets") << "to the left: the next";
    EXPECT_FALSE(hud.isFingerPressingTouchPanel()) << "an ended touch clears the panel's finger";
    swipe(300, 310, true);
    EXPECT_EQ(weapons->currentWeaponName, "Rockets") << "shorter than the minimum";
    swipe(300, 100, false);
    EXPECT_EQ(weapons->currentWeaponName, "Rockets") << "not from the panel";
    swipe(100, 300, true);
    EXPECT_EQ(weapons->currentWeaponName, "Cannon") << "to the right: the previous";
}
}  // namespace
