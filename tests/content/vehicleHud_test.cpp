// The player's vehicle HUD as he meets it at the wheel of a car with a roof gun, played with the
// keys: getting in shows the vehicle HUD in place of the player's own HUD parts, the drive shows
// the car's speed, health and fuel as the car has them, the fire key spends the gun's rounds on
// the HUD's count, a turning gun shows its aiming cursor, and getting out gives the player his HUD
// back. The course is built without its areas: the HUD is the one every level gives the player.
#include <string>
#include <vector>

#include "content/rigs/roofGunRig.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/vehicleKeys.h"
#include "content/vehicles/carTemplate.h"
#include "content/vehicles/motorbikeTemplate.h"
#include "content/vehicles/vehicleShell.h"
#include "engine/core/behaviour.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/vehicles/hud/playerHUDManager.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/weapons/vehicleWeaponSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;
using engine::Vector3;

// The gun's fire key, as a level binds it on the car's router.
class GunKey : public engine::Behaviour {
  public:
    engine::Ref<vehicleWeaponSystem> gun;
    void held() {
        if (gun) gun->inputHoldOrReleaseShootWeapon(true);
    }
    void released() {
        if (gun) gun->inputHoldOrReleaseShootWeapon(false);
    }
};

class VehicleHudAtTheWheel : public testing_support::DemoLevelFixture {
  protected:
    void SetUp() override {
        content::setLevelAreasOnly({"no area"});
        DemoLevelFixture::SetUp();
        registry = player->getComponent<playerComponentsManager>();
        ASSERT_NE(registry, nullptr);
        // The player plays with the keys: the pilot's stick lets go.
        player->getComponent<content::DemoPilot>()->setEnabled(false);
        player->getComponent<playerInputManager>()->manualControlActive = false;
        car = content::buildCar(Vector3(24, 0.8f, 30), engine::Quaternion::identity(), nullptr,
                                false);
        gun = &content::mountRoofGun(car, "Test ");
        auto& key = car.root->addComponent<GunKey>();
        key.gun = gun;
        content::addVehicleHoldKey(*car.router, "Test Gun Fire", {"Fire", KeyCode::F1, "F1"},
                                   inputManager::buttonType::getKey, key, &GunKey::held,
                                   &GunKey::released);
        auto* devices = registry->getUsingDevicesSystem();
        ASSERT_NE(devices, nullptr);
        std::vector<std::string> tags = devices->tagsForDevices;
        tags.push_back("vehicle");
        devices->setTagsForDevices(tags);
        step(50);
    }
    void TearDown() override { content::setLevelAreasOnly({}); }

    playerComponentsManager* registry = nullptr;
    content::CarParts car;
    vehicleWeaponSystem* gun = nullptr;

    static engine::ScriptedInput& keys() { return engine::InputSystem::current()->scripted(); }
    void tap(KeyCode key, int after) {
        keys().pressKey(key);
        step(1);
        keys().releaseKey(key);
        step(after);
    }
    void hold(KeyCode key, int frames) {
        keys().pressKey(key);
        step(frames);
        keys().releaseKey(key);
        step(1);
    }
    // Stands the player at `at` facing +x and presses the use key on the vehicle of `hub`.
    void getIn(const vehicleHUDManager& hub, Vector3 at) {
        player->transform().setPosition(at);
        player->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
        step(30);
        tap(KeyCode::E, 90);
        ASSERT_TRUE(hub.isBeingDriven) << "the use key did not seat the player";
    }
    void getIn() { getIn(*car.hub, Vector3(22, 0, 30.1f)); }
    void getOut(const vehicleHUDManager& hub) {
        tap(KeyCode::E, 120);
        ASSERT_FALSE(hub.isBeingDriven) << "the use key did not let the player out";
    }
    void getOut() { getOut(*car.hub); }
    playerHUDManager& hud() { return *registry->getPlayerHUDManager(); }
    static bool shown(const engine::Ref<SceneObject>& o) { return o && o->activeInHierarchy(); }
    static std::string read(const engine::Ref<engine::Text>& text) {
        return text && text->sceneObject().activeInHierarchy() ? text->text : "(not shown)";
    }
    // The player's own HUD parts that give way to the vehicle HUD.
    static std::vector<SceneObject*> ownHud() {
        std::vector<SceneObject*> parts;
        for (const char* name : {"Survival HUD", "Quick Access Bar HUD", "Experience HUD"})
            for (engine::Canvas* c : engine::findObjectsOfType<engine::Canvas>(true))
                if (c->sceneObject().name() == name) parts.push_back(&c->sceneObject());
        return parts;
    }
};

TEST_F(VehicleHudAtTheWheel, TheDriveShowsTheCarsSpeedHealthFuelAndTheGunsRounds) {
    // A car that burns fuel, with half a tank.
    car.hub->vehicleUseFuel = true;
    car.hub->maxFuelAmount = 80;
    car.hub->fuelAmount = 40;
    car.hub->fuelUseRate = 2;
    ASSERT_EQ(ownHud().size(), 3u);
    for (SceneObject* part : ownHud()) ASSERT_TRUE(part->activeInHierarchy()) << part->name();
    ASSERT_NE(registry->getPlayerHUDManager(), nullptr) << "the player has no vehicle HUD";
    EXPECT_FALSE(shown(hud().vehicleHUD)) << "the vehicle HUD shows on foot";

    getIn();
    EXPECT_TRUE(shown(hud().vehicleHUD)) << "no vehicle HUD at the wheel";
    for (SceneObject* part : ownHud())
        EXPECT_FALSE(part->activeInHierarchy()) << part->name() << " stays over the drive";
    EXPECT_EQ(read(hud().weaponName), "Roof Gun");
    EXPECT_EQ(read(hud().ammoInfo), "10/40");
    EXPECT_TRUE(shown(hud().healthContent));
    EXPECT_FLOAT_EQ(hud().vehicleHealth->value(), car.hub->healthAmount);
    ASSERT_TRUE(shown(hud().fuelContent)) << "the fuel bar of a car that burns fuel is hidden";
    EXPECT_FLOAT_EQ(hud().vehicleFuel->maxValue(), 80);

    hold(KeyCode::W, 150);
    const std::string speed = read(hud().currentSpeed);
    EXPECT_GT(std::stof(speed), 5) << speed;
    EXPECT_NE(speed.find(" / 60"), std::string::npos) << speed;
    EXPECT_LT(hud().vehicleFuel->value(), 40) << "the fuel bar stands still while the car burns";
    EXPECT_FLOAT_EQ(hud().vehicleFuel->value(), car.hub->fuelAmount);

    hold(KeyCode::F1, 6);
    EXPECT_EQ(read(hud().ammoInfo), "9/40");
    EXPECT_FLOAT_EQ(hud().vehicleAmmo->value(), 9);
    EXPECT_FLOAT_EQ(hud().vehicleAmmo->maxValue(), 10);
    // A gun fixed on the roof fires along the car: it has no cursor to aim with.
    EXPECT_FALSE(shown(hud().vehicleCursor));

    getOut();
    EXPECT_FALSE(shown(hud().vehicleHUD)) << "the vehicle HUD stays on foot";
    for (SceneObject* part : ownHud())
        EXPECT_TRUE(part->activeInHierarchy()) << part->name() << " is not given back";
}

// A gun that turns on its base aims where the cursor is: the cursor shows at the centre of the
// screen while the player drives, and goes with the vehicle HUD as he gets out.
TEST_F(VehicleHudAtTheWheel, ATurningGunShowsItsAimingCursorAtTheCentre) {
    gun->hasBaseRotation = true;
    getIn();
    step(2);
    ASSERT_TRUE(shown(hud().vehicleCursor)) << "no aiming cursor for the turning gun";
    const auto corners = hud().vehicleCursor->getComponent<engine::RectTransform>()->worldCorners();
    const Vector3 centre = (corners[0] + corners[2]) * 0.5f;
    EXPECT_NEAR(centre.x, engine::Screen::width() / 2.0f, 1);
    EXPECT_NEAR(centre.y, engine::Screen::height() / 2.0f, 1);
    getOut();
    EXPECT_FALSE(hud().vehicleCursor->activeInHierarchy());
}

// The car boosts on the boost key: the HUD's boost bar starts full at the car's own boost, runs
// down while the key is held on the drive, and fills again once the driver has gone without it.
TEST_F(VehicleHudAtTheWheel, TheCarsBoostBarRunsDownOnTheBoostKeyAndFillsAgain) {
    getIn();
    ASSERT_TRUE(shown(hud().energyContent)) << "the car's boost bar is hidden";
    engine::Slider& boost = *hud().vehicleBoost;
    EXPECT_GT(boost.maxValue(), 0);
    EXPECT_FLOAT_EQ(boost.value(), boost.maxValue()) << "the boost bar does not start full";

    keys().pressKey(KeyCode::W);
    step(60);
    keys().pressKey(content::kVehicleBoostKey);
    step(90);
    const float spent = boost.maxValue() - boost.value();
    EXPECT_GT(spent, 10) << "the boost key did not spend the boost";
    EXPECT_FLOAT_EQ(boost.value(), car.hub->boostAmount);
    keys().releaseKey(content::kVehicleBoostKey);
    step(30);
    const float afterBoost = boost.value();
    EXPECT_NEAR(afterBoost, boost.maxValue() - spent, 1) << "the boost goes on after the key";

    step(300);
    keys().releaseKey(KeyCode::W);
    step(1);
    EXPECT_GT(boost.value(), afterBoost + 10) << "the boost does not fill again";
    getOut();
}

// A vehicle that does not boost shows no boost bar, and its health bar reads full at its own
// maximum: the motorbike's 60 fills the bar, as the car's 100 does.
TEST_F(VehicleHudAtTheWheel, EachVehiclesHealthBarReadsFullAtItsOwnMaximum) {
    content::BikeParts bike = content::buildMotorbike(
        Vector3(24, 0.6f, 36), engine::Quaternion::identity(), nullptr, false);
    step(10);
    ASSERT_FLOAT_EQ(bike.hub->maxHealthAmount, 60);
    getIn(*bike.hub, Vector3(22.6f, 0, 36));
    EXPECT_TRUE(shown(hud().healthContent));
    EXPECT_FLOAT_EQ(hud().vehicleHealth->maxValue(), 60);
    EXPECT_FLOAT_EQ(hud().vehicleHealth->normalizedValue(), 1);
    EXPECT_FALSE(shown(hud().energyContent)) << "the motorbike shows a boost bar";
    getOut(*bike.hub);

    getIn();
    EXPECT_FLOAT_EQ(hud().vehicleHealth->maxValue(), 100);
    EXPECT_FLOAT_EQ(hud().vehicleHealth->normalizedValue(), 1);
    EXPECT_TRUE(shown(hud().energyContent));
    getOut();
}

// On a gamepad the use button and the reload button are two: X (the reload) at the car's door
// leaves the player standing, the left bumper (the use) seats him and brings up the vehicle HUD.
TEST_F(VehicleHudAtTheWheel, ThePadsUseButtonGetsInWhereItsReloadButtonDoesNot) {
    using pad = inputManager::joystickButtons;
    keys().connectGamepad(0, "Pad");
    player->transform().setPosition(Vector3(22, 0, 30.1f));
    player->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    step(30);
    const auto press = [&](pad button) {
        keys().pressGamepadButton(0, static_cast<int>(button));
        step(1);
        keys().releaseGamepadButton(0, static_cast<int>(button));
        step(90);
    };
    press(pad::X);
    EXPECT_FALSE(car.hub->isBeingDriven) << "the reload button used the car";
    press(pad::LeftBumper);
    EXPECT_TRUE(car.hub->isBeingDriven) << "the use button did not seat the player";
    EXPECT_TRUE(shown(hud().vehicleHUD));
    press(pad::LeftBumper);
    EXPECT_FALSE(car.hub->isBeingDriven) << "the use button did not let the player out";
    keys().disconnectGamepad(0);
    step(1);
}

}  // namespace
