// The energy pool and powers: pickups reserve room, regeneration steps after a spend, selection
// by number key cycles over slots, and a ray power fired at a target spends its cost and is
// refused once the pool is short.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/texture2D.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/combat/health/health.h"
#include "src/combat/projectiles/projectileSystem.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector3;

class EnergyPowers : public testing_support::SceneFixture {
  protected:
    otherPowers* powers = nullptr;
    engine::Text* text = nullptr;
    // Makes one power per entry of keys, named by its place in the list and not by its key: {1, 2,
    // 4} gives "Power 3" on key 4. The pool, slots, powers and bar are all set before the first
    // frame, from which the powers start. The pool holds 50 and each power costs 20, enough for
    // two shots.
    void build(std::vector<int> keys) {
        powers = &objectWith<otherPowers>("Character");
        powers->shootsettings.powerAmount = 50;
        powers->shootsettings.powersSlotsAmount = 5;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            otherPowers::Powers p;
            p.Name = "Power " + std::to_string(i + 1);
            p.numberKey = keys[i];
            p.amountPowerNeeded = 20;
            powers->shootsettings.powersList.push_back(std::move(p));
        }
        auto& bar = objectWith<engine::Slider>("Bar");
        text = &objectWith<engine::Text>("Bar Text");
        powers->settings.powerBar = &bar;
        powers->settings.powerBarText = text;
        step();
    }
};

TEST_F(EnergyPowers, PoolStartsFullAndPickupsNeverPromiseMoreThanTheRoom) {
    build({1});
    EXPECT_FLOAT_EQ(powers->getMaxEnergyAmount(), 50.0f);
    EXPECT_EQ(text->text, "50");
    powers->removeEnergy(40);
    // Acts as a pickup does: it asks for the room left, takes no more than that, and reserves it
    // before any energy arrives. With 10 of 50 in the pool the room is 40, so the first offer gets
    // its 30 and the second only the 10 still unreserved.
    const auto offer = [&](float amount) {
        const float granted = std::min(powers->getEnergyAmountToLimit(), amount);
        powers->addAuxEnergyAmount(granted);
        return granted;
    };
    EXPECT_FLOAT_EQ(offer(30), 30.0f);
    EXPECT_FLOAT_EQ(offer(30), 10.0f);
    // The level goes from 10 to 17.6 and the text shows it rounded, not cut to 17. The
    // reservations have not raised the level themselves.
    powers->getEnergy(7.6f);
    EXPECT_EQ(text->text, "18");
    powers->usePowerBar(100);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 0.0f);  // never below empty
}

TEST_F(EnergyPowers, StepRegenerationWaitsAfterASpend) {
    build({1});
    powers->regeneratePower = true;
    powers->regenerateTime = 2;
    powers->regenerateAmount = 5;
    // 50 - 20 leaves 30, and the wait of 2 s counts from here.
    powers->usePowerBar(20);
    step(110);  // 1.8 s
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 30.0f);
    // 134 frames since the spend are about 2.2 s, enough for one step of 5 but not for a second.
    step(24);  // past 2 s: one step
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 35.0f);
    // Three more steps fill the pool; the rest of the ten seconds shows that it stops at 50.
    step(60 * 10);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 50.0f);
}

// Five slots but only three powers, so cycling has to skip keys 3 and 5 and wrap at both ends.
TEST_F(EnergyPowers, CyclingGoesBySlotNumber) {
    build({1, 2, 4});
    powers->setCurrentPowerByName("Power 2");
    powers->chooseNextPower();  // key 3 is empty, 4 is taken
    EXPECT_EQ(powers->currentPowerName, "Power 3");
    powers->chooseNextPower();  // through 5 back to 1
    EXPECT_EQ(powers->currentPowerName, "Power 1");
    // Back from key 1 wraps to the empty 5 and then lands on key 4, which is Power 3.
    powers->choosePreviousPower();
    EXPECT_EQ(powers->currentPowerName, "Power 3");
    // An unknown name leaves the selection as it was.
    powers->setCurrentPowerByName("No Such Power");
    EXPECT_EQ(powers->currentPowerName, "Power 3");
}

TEST_F(EnergyPowers, RayPowerHitsTheTargetAndIsRefusedWhenShort) {
    build({1});
    engine::SceneObject& camera = object("Camera");
    engine::SceneObject& shootPoint = object("Shoot Point");
    engine::SceneObject& target = object("Target");
    target.addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
    target.transform().setPosition({0, 0, 10});
    auto& targetHealth = target.addComponent<health>();
    engine::SceneObject& bolt = engine::SceneObject::createTemplate("Bolt");
    bolt.addComponent<projectileSystem>();
    auto& power = powers->shootsettings.powersList[0];
    power.projectile = &bolt;
    // A ray needs no flight time over the 10 m, so the damage can be checked two frames after the
    // shot.
    power.useRayCastShoot = true;
    power.projectileDamage = 15;
    powers->mainCameraTransform = &camera.transform();
    powers->shootsettings.shootZone = &shootPoint.transform();
    // Every bit is set, so the target's layer is sure to be included.
    powers->layerToDamage = ~0;
    powers->setPowersModeState(true);
    powers->projectilesPoolEnabled = false;
    step(15);  // the fire-rate clock starts at 0

    // Read from the component, so the checks hold whatever health it starts with.
    const float full = targetHealth.healthAmount;
    powers->shootPowerExternally();
    step(2);
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 30.0f);
    EXPECT_FLOAT_EQ(targetHealth.healthAmount, full - 15);
    // 15 frames are 0.25 s. Without this wait the fire rate, and not the energy, could refuse the
    // next shot.
    step(15);  // past the 0.2 s between shots
    powers->shootPowerExternally();
    step(15);
    powers->shootPowerExternally();  // 10 left, 20 needed: refused
    step(2);
    // Two paid shots take 50 to 10. The refused third one costs nothing, does no damage (2 x 15 =
    // 30 in all) and is not counted as fired.
    EXPECT_FLOAT_EQ(powers->getCurrentEnergyAmount(), 10.0f);
    EXPECT_FLOAT_EQ(targetHealth.healthAmount, full - 30);
    EXPECT_EQ(powers->lastAmountOfFiredProjectiles, 2);
}

}  // namespace

namespace {

// Sets the powers up by hand instead of calling build(), because the HUD images must be in place
// before the first frame, when the first power's icon is shown.
TEST_F(EnergyPowers, TheHudShowsTheCurrentPowersIconAndFlashesItForHalfASecondOnAChange) {
    engine::Texture2D first(4, 4), second(4, 4);
    auto& hud = objectWith<engine::RawImage>("Power Hud");
    auto& flash = objectWith<engine::RawImage>("Power Flash");
    powers = &objectWith<otherPowers>("Character");
    powers->shootsettings.powerAmount = 50;
    powers->shootsettings.powersSlotsAmount = 2;
    powers->shootsettings.selectedPowerHud = &hud;
    powers->shootsettings.selectedPowerIcon = &flash;
    for (int i = 0; i < 2; ++i) {
        otherPowers::Powers p;
        p.Name = "Power " + std::to_string(i + 1);
        p.numberKey = i + 1;
        p.texture = i == 0 ? &first : &second;
        powers->shootsettings.powersList.push_back(std::move(p));
    }
    step();
    EXPECT_EQ(hud.texture.get(), &first);
    EXPECT_FALSE(flash.sceneObject().activeSelf());  // not flashed for the first power
    powers->chooseNextPower();
    EXPECT_EQ(hud.texture.get(), &second);
    EXPECT_EQ(flash.texture.get(), &second);
    EXPECT_TRUE(flash.sceneObject().activeSelf());
    // Checks both sides of the half second: 27 frames are 0.45 s, and the 5 after them make 0.53
    // s. Only the flash goes; the HUD keeps the new icon.
    step(27);  // 0.45 s
    EXPECT_TRUE(flash.sceneObject().activeSelf());
    step(5);
    EXPECT_FALSE(flash.sceneObject().activeSelf());
    EXPECT_EQ(hud.texture.get(), &second);
}

}  // namespace

namespace {

TEST_F(EnergyPowers, PowersAreEnabledAndDisabledByNameAndTheModeRaisesItsCallbacks) {
    build({1, 2});
    powers->shootsettings.powersList[1].powerEnabled = false;
    // The flag above was written directly, so the count of enabled powers is brought up to date by
    // hand.
    powers->updateAmountPowersEnabled();
    powers->enableRegularPowerListElement("Power 2");
    EXPECT_TRUE(powers->shootsettings.powersList[1].powerEnabled);
    // choosedPower is an index from 0, so 1 is "Power 2": enabling a power by name also selects
    // it. Disabling it or naming an unknown power leaves the index alone.
    EXPECT_EQ(powers->choosedPower, 1);
    powers->disableRegularPowerListElement("Power 2");
    EXPECT_FALSE(powers->shootsettings.powersList[1].powerEnabled);
    EXPECT_EQ(powers->choosedPower, 1);  // the current power does not change
    powers->enableRegularPowerListElement("Nobody");
    EXPECT_EQ(powers->choosedPower, 1);

    std::vector<std::string> lines;
    powers->useEventsOnStateChange = true;
    powers->evenOnStateEnabled.addListener([&] { lines.push_back("on"); });
    powers->eventOnStateDisabled.addListener([&] { lines.push_back("off"); });
    auto& panel = object("Powers Info");
    powers->powersInfoPanel = &panel;
    // The listeners and the panel are set before this call, so the journal catches both changes in
    // order and the panel follows the mode.
    powers->setPowersModeState(false);
    EXPECT_FALSE(panel.activeSelf());
    powers->setPowersModeState(true);
    EXPECT_TRUE(panel.activeSelf());
    EXPECT_EQ(lines, (std::vector<std::string>{"off", "on"}));
    // The increase is added to a multiplier of 1, giving 1.5; it does not scale it.
    powers->generalAttackDamageMultiplierIncreaseStat(0.5f);
    EXPECT_FLOAT_EQ(powers->getGeneralAttackDamageMultiplierValue(), 1.5f);
}

}  // namespace
