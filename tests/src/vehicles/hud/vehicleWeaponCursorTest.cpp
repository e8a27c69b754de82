// The vehicle weapons' cursor: a weapon's own reticle (image, tint, size) and the HUD's default
// coming back for a weapon without one; the cursor hidden without a turning base, or some time
// after the last shot for a weapon that hides it, and shown again by the next shot.
#include <gtest/gtest.h>

#include "engine/render/texture2D.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/rectTransform.h"
#include "src/vehicles/hud/playerHUDManager.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::SceneObject;
using engine::Vector2;
using W = vehicleWeaponSystem::vehicleWeapons;

namespace {

// The weapon system gets the car's hub, camera and router, and the hub gets a HUD whose cursor
// carries a rectangle and an image. Tests fill the weapon list, call switchOn() and then read the
// look from the cursor's components and its visibility from the object and the
// weaponCursorDisabled flag.
class VehicleWeaponCursorTest : public VehicleScene {
  protected:
    vehicleWeaponSystem* weapons = nullptr;
    playerHUDManager* hud = nullptr;
    SceneObject* cursor = nullptr;
    engine::RectTransform* rect = nullptr;
    engine::RawImage* image = nullptr;
    // Both are the same size; the tests tell them apart by address.
    engine::Texture2D defaultLook{4, 4}, ownLook{4, 4};

    void SetUp() override {
        buildCar();
        weapons = &parts.root->addComponent<vehicleWeaponSystem>();
        weapons->hudManager = parts.hub;
        weapons->vehicleCameraManager = parts.camera;
        weapons->actionManager = parts.router;
        SceneObject& hudObject = object("Player HUD");
        hud = &hudObject.addComponent<playerHUDManager>();
        cursor = &object("Cursor");
        rect = &cursor->addComponent<engine::RectTransform>();
        image = &cursor->addComponent<engine::RawImage>();
        hud->vehicleCursor = cursor;
        hud->defaultVehicleCursor = &defaultLook;
        hud->defaultVehicleCursorColor = engine::Color(0, 1, 0, 1);
        hud->defaultVehicleCursorSize = Vector2(30, 30);
        // Nothing else in this fixture ties the HUD to the car, so without this line the weapons
        // have no cursor to change.
        parts.hub->currentVehicleHUDInfo = hud;
    }
    static W weapon(const char* name, int key) {
        W w;
        w.Name = name;
        w.numberKey = key;
        w.enabled = true;
        w.ammoPerClip = 10;
        w.clipSize = 10;
        w.remainAmmo = 10;
        w.projectilesPerShoot = 1;
        return w;
    }
    // Fill the weapon list before calling this, since the step runs the first frame with it. No
    // frame follows the activation, so checks made right after see only what changeWeaponState
    // did.
    void switchOn() {
        steps(1);
        weapons->changeWeaponState(true);
    }
};

TEST_F(VehicleWeaponCursorTest, AWeaponsOwnReticleAndTheHUDsDefaultAfterIt) {
    W own = weapon("Cannon", 0);
    // Image, tint and size each have their own flag, so all three are set here to see each one
    // replaced and later restored.
    own.useCustomReticle = true;
    own.customReticle = &ownLook;
    own.useCustomReticleColor = true;
    own.customReticleColor = engine::Color(1, 0, 0, 1);
    own.useCustomReticleSize = true;
    own.customReticleSize = Vector2(80, 80);
    weapons->weapons = {own, weapon("Gun", 1)};
    switchOn();
    EXPECT_EQ(image->texture.get(), &ownLook);
    EXPECT_EQ(image->color, engine::Color(1, 0, 0, 1));
    EXPECT_EQ(rect->sizeDelta, Vector2(80, 80));
    EXPECT_TRUE(weapons->usingCustomReticle);
    weapons->chooseNextWeapon();
    // The defaults mean something only once the weapon without a reticle is selected.
    ASSERT_EQ(weapons->currentWeaponName, "Gun");
    EXPECT_EQ(image->texture.get(), &defaultLook);
    EXPECT_EQ(image->color, engine::Color(0, 1, 0, 1));
    EXPECT_EQ(rect->sizeDelta, Vector2(30, 30));
}

TEST_F(VehicleWeaponCursorTest, WithoutATurningBaseTheCursorIsHiddenFromTheNextFrame) {
    weapons->hasBaseRotation = false;
    weapons->weapons = {weapon("Gun", 0)};
    switchOn();
    // Activation alone leaves the cursor enabled; the frame update below is what hides it.
    EXPECT_FALSE(weapons->weaponCursorDisabled);
    steps(1);
    EXPECT_FALSE(cursor->activeSelf());
    EXPECT_TRUE(weapons->weaponCursorDisabled);
}

TEST_F(VehicleWeaponCursorTest, AHidingWeaponHidesTheCursorAfterItsDelayAndAShotShowsItAgain) {
    W w = weapon("Gun", 0);
    w.disableWeaponCursorWhileNotShooting = true;
    // At 0.02 s a step, the first 10 steps reach 0.2 s, inside the delay, and the next 50 bring
    // the total to 1.2 s, past it.
    w.delayToDisableWeaponCursor = 1;
    // One muzzle with nothing to spawn: a shot only counts.
    w.projectilePosition = {&object("Muzzle", &parts.root->transform()).transform()};
    weapons->weapons = {w};
    switchOn();
    steps(10);
    EXPECT_TRUE(cursor->activeSelf()) << "within the delay";
    steps(50);
    EXPECT_FALSE(cursor->activeSelf());
    EXPECT_TRUE(weapons->weaponCursorDisabled);
    // No step follows before the checks, so the shot itself has to bring the cursor back.
    weapons->inputHoldOrReleaseShootWeapon(true);
    EXPECT_TRUE(cursor->activeSelf()) << "a shot shows it";
    EXPECT_FALSE(weapons->weaponCursorDisabled);
    // In a side view with a base the hiding rule does not apply.
    weapons->inputHoldOrReleaseShootWeapon(false);
    // Another 1.2 s without a shot hides the cursor again, so the side view starts from a hidden
    // one.
    steps(60);
    EXPECT_FALSE(cursor->activeSelf());
    // The view is changed on the camera, not on the weapons, and one frame is enough for them to
    // follow it.
    parts.camera->playerMovingOn3dWorld = false;
    steps(1);
    EXPECT_TRUE(cursor->activeSelf());
}

}  // namespace
