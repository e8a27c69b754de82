// The state hub's amounts, damage road and flags, and the controller base's input step.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/render/particleSystem.h"
#include "engine/ui/slider.h"
#include "tests/src/vehicles/vehicleScene.h"

using engine::Vector2;
using engine::Vector3;

namespace {

class StateHubTest : public VehicleScene {
  protected:
    void SetUp() override { buildCar(); }
};

TEST_F(StateHubTest, AmountsStartFromTheirMaximaAndFuelRunsOut) {
    vehicleHUDManager& hub = *parts.hub;
    EXPECT_EQ(hub.auxHealthAmount, 100);
    // A maximum of 0 takes the starting amount (checked on a hub of its own).
    engine::SceneObject& other = object("Other");
    auto& fresh = other.addComponent<vehicleHUDManager>();
    fresh.maxHealthAmount = 0;
    fresh.healthAmount = 80;
    steps(1);
    EXPECT_EQ(fresh.maxHealthAmount, 80);
    EXPECT_EQ(fresh.auxHealthAmount, 80);

    hub.vehicleUseFuel = true;
    hub.fuelAmount = 0.01f;
    hub.fuelUseRate = 100;
    EXPECT_TRUE(hub.useFuel());  // the frame that empties the tank still answers true
    EXPECT_EQ(hub.fuelAmount, 0);
    EXPECT_FALSE(hub.useFuel());
    EXPECT_FALSE(hub.hasFuel());
    // Without fuel the engine cannot be started.
    driveByRequests(Vector2(0, 0));
    parts.car->turnOnOrOff(false, true);
    parts.car->setEngineOnOrOffState();
    EXPECT_FALSE(parts.car->isTurnedOn);

    EXPECT_FALSE(hub.useBoost(false));
    hub.infiniteBoost = true;
    hub.maxBoostAmount = 50;
    EXPECT_TRUE(hub.useBoost(true));
    EXPECT_EQ(hub.boostAmount, 50);
}

TEST_F(StateHubTest, DamageFiltersRepeatsAndWeakSpotsKill) {
    vehicleHUDManager& hub = *parts.hub;
    engine::SceneObject& bullet = object("Bullet");
    const Vector3 at = parts.root->transform().position();
    hub.setDamage(10, Vector3::forward(), at, nullptr, &bullet, false, false, false);
    hub.setDamage(10, Vector3::forward(), at, nullptr, &bullet, false, false, false);
    EXPECT_EQ(hub.healthAmount, 90);  // the same bullet within 0.4 s counts once
    hub.setDamage(10, Vector3::forward(), at, nullptr, &bullet, true, false, false);
    EXPECT_EQ(hub.healthAmount, 80);  // constant damage is never filtered
    steps(25);                        // half a second without damage
    hub.setDamage(10, Vector3::forward(), at, nullptr, &bullet, false, false, false);
    EXPECT_EQ(hub.healthAmount, 70);
    const float before = hub.lastDamageTime;
    hub.setDamage(-5, Vector3::forward(), at, nullptr, nullptr, true, false, false);
    EXPECT_EQ(hub.healthAmount, 70);
    EXPECT_EQ(hub.lastDamageTime, before);

    // A one-shot weak spot needs more than its minimum.
    vehicleHUDManager::damageReceiverInfo spot;
    spot.name = "Tank";
    spot.spotTransform = &parts.root->transform();
    spot.killedWithOneShoot = true;
    spot.needMinValueToBeKilled = true;
    spot.minValueToBeKilled = 20;
    hub.advancedSettings.damageReceiverList.push_back(spot);
    hub.useWeakSpots = true;
    hub.setDamage(20, Vector3::forward(), at, nullptr, nullptr, true, true, false);
    EXPECT_EQ(hub.healthAmount, 50);
    hub.setDamage(21, Vector3::forward(), at, nullptr, nullptr, true, true, false);
    EXPECT_EQ(hub.healthAmount, 0);
    EXPECT_TRUE(hub.destroyed);
    EXPECT_TRUE(hub.isDead());
}

// Once the driver's HUD is bound, every change of an amount shows on its bar; the health bar
// follows damage only while the vehicle is driven. The send lists hand out the current amounts.
TEST_F(StateHubTest, TheBoundBarsFollowEveryChangeOfTheAmounts) {
    vehicleHUDManager& hub = *parts.hub;
    auto bar = [&](const char* name) {
        auto& slider = object(name).addComponent<engine::Slider>();
        slider.setMaxValue(1000);
        return &slider;
    };
    playerHUDManager::vehicleHUDElements elements;
    elements.vehicleHealth = bar("Health Bar");
    elements.vehicleBoost = bar("Boost Bar");
    elements.vehicleFuel = bar("Fuel Bar");
    engine::Slider& health = *elements.vehicleHealth;
    engine::Slider& boost = *elements.vehicleBoost;
    engine::Slider& fuel = *elements.vehicleFuel;
    hub.maxBoostAmount = 50;
    hub.boostAmount = 20;
    hub.boostUseRate = 10;
    hub.vehicleUseFuel = true;
    hub.fuelAmount = 50;
    hub.fuelUseRate = 10;
    hub.getHUDBars(nullptr, elements, false);
    EXPECT_EQ(health.value(), 100);
    EXPECT_EQ(boost.value(), 20);
    EXPECT_EQ(fuel.value(), 50);

    const Vector3 at = parts.root->transform().position();
    hub.setDamage(10, Vector3::forward(), at, nullptr, nullptr, true, false, false);
    EXPECT_EQ(health.value(), 100);  // nobody drives: the bar is left alone
    hub.getHealth(5);
    EXPECT_EQ(health.value(), 95);
    hub.isBeingDriven = true;
    hub.setDamage(15, Vector3::forward(), at, nullptr, nullptr, true, false, false);
    EXPECT_EQ(health.value(), 80);
    hub.isBeingDriven = false;

    hub.getEnergy(10);
    EXPECT_EQ(boost.value(), 30);
    hub.removeEnergy(5);
    EXPECT_EQ(boost.value(), 25);
    ASSERT_TRUE(hub.useBoost(true));
    EXPECT_LT(hub.boostAmount, 25);
    EXPECT_EQ(boost.value(), hub.boostAmount);

    hub.getFuel(10);
    EXPECT_EQ(fuel.value(), 60);
    hub.removeFuel(20);
    EXPECT_EQ(fuel.value(), 40);
    ASSERT_TRUE(hub.useFuel());
    EXPECT_LT(hub.fuelAmount, 40);
    EXPECT_EQ(fuel.value(), hub.fuelAmount);

    float sent = -1;
    struct Send {
        Event<float>& list;
        void (vehicleHUDManager::*activate)();
        float expected;
    };
    for (const Send& c : {Send{hub.eventToSendCurrentHealthAmount,
                               &vehicleHUDManager::activateEventToSendCurrentHealthAmount, 80},
                          Send{hub.eventToSendCurrentBoostAmount,
                               &vehicleHUDManager::activateEventToSendCurrentBoostAmount,
                               hub.boostAmount},
                          Send{hub.eventToSendCurrentFuelAmount,
                               &vehicleHUDManager::activateEventToSendCurrentFuelAmount,
                               hub.fuelAmount}}) {
        c.list.addListener([&](float amount) { sent = amount; });
        (hub.*c.activate)();
        EXPECT_EQ(sent, c.expected);
    }
}

// The fire effects are out while health stays above its share of the maximum; at or below it
// they burn, growing with damage and shrinking with healing; above it again they die out, and
// a wreck's go out.
TEST_F(StateHubTest, FireEffectsBurnAtOrBelowTheirShareOfHealth) {
    auto vehicleOnFire = [&](const char* name, float health) {
        engine::SceneObject& root = object(name);
        engine::SceneObject& fire = object("Fire", &root.transform());
        engine::SceneObject& flames = object("Flames", &fire.transform());
        auto& system = flames.addComponent<engine::ParticleSystem>();
        auto& hub = root.addComponent<vehicleHUDManager>();
        hub.healthAmount = health;
        hub.damageParticles = &fire;
        hub.healthPercentageDamageParticles = 50;
        return std::pair<vehicleHUDManager*, engine::ParticleSystem*>(&hub, &system);
    };
    auto [hub, flames] = vehicleOnFire("Intact", 100);
    auto [damaged, damagedFlames] = vehicleOnFire("Damaged", 30);
    damaged->maxHealthAmount = 100;
    steps(1);
    EXPECT_FALSE(flames->sceneObject().activeSelf());
    // Starting damaged, it already burns as for a hit of a tenth of its health.
    EXPECT_TRUE(damagedFlames->sceneObject().activeSelf());
    EXPECT_NEAR(damagedFlames->main.startSize.multiplier(), 1 + 3 * 0.05f, 1e-5f);

    const Vector3 at = hub->transform().position();
    auto hit = [&](float amount) {
        hub->setDamage(amount, Vector3::forward(), at, nullptr, nullptr, true, false, false);
    };
    hit(40);
    EXPECT_FALSE(flames->sceneObject().activeSelf());  // 60 of 100
    hit(10);
    ASSERT_TRUE(flames->sceneObject().activeSelf());  // 50: at the threshold
    EXPECT_TRUE(flames->isPlaying());
    EXPECT_TRUE(flames->main.loop);
    EXPECT_NEAR(flames->main.startSize.multiplier(), 1.5f, 1e-5f);
    hit(10);
    EXPECT_NEAR(flames->main.startSize.multiplier(), 2.0f, 1e-5f);
    hub->getHealth(4);
    EXPECT_NEAR(flames->main.startSize.multiplier(), 1.8f, 1e-5f);
    EXPECT_TRUE(flames->main.loop);
    hub->getHealth(20);  // 64: it dies out rather than stopping
    EXPECT_TRUE(flames->isPlaying());
    EXPECT_FALSE(flames->main.loop);
    hit(200);
    EXPECT_TRUE(hub->destroyed);
    EXPECT_FALSE(flames->sceneObject().activeSelf());
}

TEST_F(StateHubTest, TheControllerReadsItsDriverOnlyWhileDriven) {
    carController& car = *parts.car;
    parts.router->overrideInputValues(Vector2(0.5f, 1), 0, 0, true);
    steps(2);
    EXPECT_EQ(car.verticalAxis, 0);  // nobody drives: the axes read 0
    EXPECT_FALSE(car.isPlayerUsingInput());
    driveByRequests(Vector2(0.5f, 1));
    EXPECT_TRUE(parts.hub->isBeingDriven);
    EXPECT_TRUE(car.isTurnedOn);
    steps(1);
    EXPECT_EQ(car.horizontalAxis, 0.5f);
    EXPECT_EQ(car.motorInput, 1);
    EXPECT_TRUE(car.moving);
    // A gear change cuts forward throttle and lets reverse through.
    car.changeGear(1);
    steps(1);
    EXPECT_EQ(car.motorInput, 0);
    parts.router->overrideInputValues(Vector2(0, -1), 0, 0, true);
    steps(1);
    EXPECT_EQ(car.motorInput, -1);
    // Turbo with the boost reserve spent ends in the next frame.
    car.vehicleControllerSettings.canUseBoost = true;
    car.vehicleControllerSettings.maxBoostMultiplier = 2;
    parts.hub->boostAmount = 0;
    parts.hub->inputHoldOrReleaseTurbo(true);
    EXPECT_TRUE(car.usingBoost);
    steps(1);
    EXPECT_FALSE(car.usingBoost);
    EXPECT_EQ(car.boostInput, 1);
    // The hand brake of the requests counts as braking.
    parts.router->overrideInputValues(Vector2(0, 0), 0, 1, true);
    EXPECT_TRUE(car.isBrakeActive());
}

TEST_F(StateHubTest, TheVehicleKnowsItsOwnSurfaces) {
    EXPECT_TRUE(parts.hub->checkIfDetectSurfaceBelongToVehicle(
        parts.root->getComponent<engine::BoxCollider>()));
    engine::SceneObject& ground = *engine::SceneObject::find("Ground");
    EXPECT_FALSE(
        parts.hub->checkIfDetectSurfaceBelongToVehicle(ground.getComponent<engine::BoxCollider>()));
}

}  // namespace

namespace {

// The facade's world services: jump platforms reach the car through the hub's lists only while
// they are on; the horn without a driver calls nobody; the eject with free floating asks the
// rider system for it once; the camera steer follows the look within full lock.
TEST_F(StateHubTest, JumpPlatformsTheHornAndTheFreeFloatingEjectGoThroughTheHub) {
    vehicleHUDManager& hub = *parts.hub;
    std::vector<Vector3> jumps;
    float power = 0;
    hub.jumpPlatformEvent.addListener([&](Vector3 d) { jumps.push_back(d); });
    hub.setNewJumpPowerEvent.addListener([&](float p) { power = p; });
    hub.useJumpPlatform(Vector3(0, 5, 0));
    hub.useJumpPlatformWithKeyButton(true, 7);
    hub.useJumpPlatformEvents = false;
    hub.useJumpPlatform(Vector3(0, 9, 0));
    ASSERT_EQ(jumps.size(), 1u);
    EXPECT_EQ(jumps[0], Vector3(0, 5, 0));
    EXPECT_EQ(power, 7);

    hub.useHornToCallFriends = true;
    hub.activateHorn();  // no driver: nothing to call, nothing breaks

    hub.canEjectFromVehicle = true;
    hub.inputEjectWithFreeFloatingMode();  // not driven: nothing
    EXPECT_FALSE(parts.rider->activateFreeFloatingModeOnEjectEnabled);
    hub.ejectFromVehicleWithFreeFloatingMode();
    EXPECT_TRUE(parts.rider->activateFreeFloatingModeOnEjectEnabled) << "nobody aboard to use it";

    // The camera steer: looking ahead-right steers right, looking behind is full lock, and
    // reversing steers the other way.
    vehicleController& car = *parts.car;
    const struct {
        Vector3 look;
        float forward;
        float steer;
    } cases[] = {{Vector3(0.5f, 0, 0.8f), 1, 0.5f},
                 {Vector3(0.1f, 0, -0.9f), 1, 1},
                 {Vector3(-0.2f, 0, -0.9f), 1, -1},
                 {Vector3(0.5f, 0, 0.8f), -1, -0.5f}};
    for (const auto& c : cases) {
        car.localLook = c.look;
        car.axisValues = Vector2(0, c.forward);
        car.updateCameraSteerState();
        EXPECT_FLOAT_EQ(car.horizontalAxis, c.steer);
    }
}

}  // namespace

namespace {

// A computer-driven empty car: a character getting in takes over (the enter list is called),
// and when he gets out the exit list is called and the computer driver drives it again.
TEST_F(StateHubTest, APassengerChangeOfAComputerDrivenCarCallsItsListsAndGivesItBack) {
    vehicleHUDManager& hub = *parts.hub;
    hub.useEventsToCheckIfVehicleUsedByAIOnPassengerEnterExit = true;
    int entered = 0, left = 0;
    hub.eventToCheckIfVehicleUsedByAIOnPassengerEnter.addListener([&] { ++entered; });
    hub.eventToCheckIfVehicleUsedByAIOnPassengerExit.addListener([&] { ++left; });
    std::vector<engine::SceneObject*> sent;
    hub.useEventToSendPassenger = true;
    hub.eventToSendPassengerOnGetOn.addListener([&](engine::SceneObject* p) { sent.push_back(p); });
    driveByRequests(Vector2(0, 0));
    ASSERT_TRUE(hub.isBeingDriven);
    engine::SceneObject& hero = character("Hero", Vector3(-2.5f, 0.9f, 0));
    use(hero);
    EXPECT_TRUE(parts.rider->isPassengerAboard(&hero));
    EXPECT_EQ(hub.getCurrentDriver(), &hero);
    EXPECT_EQ(entered, 1);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0], &hero);
    steps(10);
    use(hero);
    EXPECT_FALSE(parts.rider->isPassengerAboard(&hero));
    EXPECT_EQ(left, 1);
    EXPECT_TRUE(hub.isBeingDriven) << "the computer driver has it again";
}

}  // namespace
