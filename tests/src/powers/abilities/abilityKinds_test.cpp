// The ability kinds: the shield (raising and lowering, catching a projectile that would have hit
// the character, throwing it back, spending energy each physics step, the laser force field), the
// stealth switch and its timer, and the custom ability's hold and release callbacks; energy and
// cool-down per kind through the abilities manager.
#include <gtest/gtest.h>

#include "engine/physics/layerMask.h"
#include "src/character/controller/playerController.h"
#include "src/combat/projectiles/armorSurfaceSystem.h"
#include "src/powers/abilities/customAbilitySystem.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerShieldSystem.h"
#include "src/powers/abilities/playerStealthSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/src/projectiles/projectileScene.h"

namespace {

using engine::Vector3;

class AbilityKinds : public ProjectileScene {
  protected:
    // The number by itself means nothing to a lookup by name: SetUp() ties it to "Armor Surface",
    // and the shield plate is put on the same number.
    static constexpr int kArmorLayer = 9;
    playerAbilitiesSystem* manager = nullptr;
    playerController* motor = nullptr;
    playerStatsSystem* stats = nullptr;
    engine::SceneObject* character = nullptr;
    health* life = nullptr;

    void SetUp() override { LayerMask::setLayerName(kArmorLayer, "Armor Surface"); }

    // The character stands at the origin with 100 health and 50 energy; `abilities` are added to
    // its manager in order and enabled.
    void build(std::vector<abilityInfo*> abilities) {
        // Needs SetUpCharacter() first, since manager is null until then. Each ability's name
        // should be set before this call too, because the frames at the end let the manager select
        // one.
        for (abilityInfo* a : abilities) {
            a->abilityEnabled = true;
            // Only the press down is switched on for all. A test that needs the hold or the
            // release to be accepted sets those flags itself.
            a->useInputOnPressDown = true;
            a->mainPlayerAbilitiesSystem = manager;
            manager->abilityInfoList.push_back(a);
        }
        step(2);
    }
    // Has to run before build() and energy(), which use the pointers it fills in. The health comes
    // with the object made by wall(), and the other components are added to that same object.
    void SetUpCharacter() {
        life = &wall("Character", {0, 1, 0}, {0.6f, 2, 0.6f}, 100);
        character = &life->sceneObject();
        motor = &character->addComponent<playerController>();
        stats = &character->addComponent<playerStatsSystem>();
        playerStatsSystem::statInfo energy;
        energy.Name = "Current Energy";
        energy.currentValue = 50;
        stats->statInfoList.push_back(energy);
        manager = &character->addComponent<playerAbilitiesSystem>();
        manager->mainPlayerController = motor;
        manager->mainPlayerStatsSystem = stats;
    }
    float energy() { return stats->getStatValue("Current Energy"); }

    // A shield 1 m in front of the character (+z), hidden until raised.
    playerShieldSystem& shieldAbility() {
        // Creates the character, because the armor's owner and the shield component below both
        // need it.
        SetUpCharacter();
        engine::SceneObject& plate = object("Shield Plate");
        plate.setLayer(kArmorLayer);
        // The plate stands between the character at the origin and shots coming from +z, so while
        // it is active a shot meets it first.
        plate.transform().setPosition({0, 1, 1});
        plate.addComponent<engine::BoxCollider>(Vector3(2, 2, 0.5f));
        auto& armor = plate.addComponent<armorSurfaceSystem>();
        armor.armorOwner = character;
        // An inactive plate stops nothing. Raising the shield makes it active and lowering it
        // hides it again, so activeSelf() can be checked beside shieldActive.
        plate.setActive(false);
        auto& shield = character->addComponent<playerShieldSystem>();
        shield.Name = "Shield";
        shield.shield = &plate;
        shield.armorSurfaceManager = &armor;
        shield.mainCameraTransform = &object("Camera").transform();
        shield.mainCameraTransform->setPosition({0, 1.5f, -2});
        build({&shield});
        return shield;
    }
};

TEST_F(AbilityKinds, TheShieldCatchesAShotAndTheCharacterKeepsHisHealth) {
    playerShieldSystem& shield = shieldAbility();
    manager->inputPressDownUseCurrentAbility();
    manager->inputPressUpUseCurrentAbility();
    ASSERT_TRUE(shield.shieldActive);
    EXPECT_TRUE(shield.shield->activeSelf());
    // A shot from 6 m ahead, flying back toward the character's chest (0.2 m a frame).
    projectileSystem& shot = fire({0, 1, 6}, Vector3::back(), record(10, 12));
    // The shot starts 6 m away and could cover 12 m in these 60 frames, so one that had slipped
    // past the plate would have hit the character by now.
    step(60);
    EXPECT_TRUE(shot.projectileCaptured);
    // The caught shot is kept in this list and not destroyed, since the next press needs it to
    // throw back.
    EXPECT_EQ(shield.armorSurfaceManager->projectilesStored.size(), 1u);
    EXPECT_FLOAT_EQ(life->healthAmount, 100);

    // The next press throws it back and leaves the shield up; the one after lowers it.
    manager->inputPressDownUseCurrentAbility();
    manager->inputPressUpUseCurrentAbility();
    EXPECT_FALSE(shield.armorSurfaceManager->thereAreProjectilesStored());
    EXPECT_FALSE(shot.projectilePaused);
    EXPECT_TRUE(shield.shieldActive);
    // With no projectile stored any more, a press goes back to switching the shield, and this one
    // lowers it.
    manager->inputPressDownUseCurrentAbility();
    EXPECT_FALSE(shield.shieldActive);
    EXPECT_FALSE(shield.shield->activeSelf());
}

TEST_F(AbilityKinds, WithoutTheShieldTheSameShotHurts) {
    // Builds the same scene but never presses, so the plate stays inactive. This shows that the
    // shot really is aimed at the character and takes 100 - 10 = 90.
    shieldAbility();
    fire({0, 1, 6}, Vector3::back(), record(10, 12));
    step(60);
    EXPECT_FLOAT_EQ(life->healthAmount, 90);
}

TEST_F(AbilityKinds, ARaisedShieldSpendsEnergyEachPhysicsStepAndDropsWhenItIsGone) {
    playerShieldSystem& shield = shieldAbility();
    // Keeps the ability's update running after the press. The energy is spent there, step by step,
    // and the press itself is only the start.
    shield.updateAbilityActive = true;
    shield.useEnergyOnAbility = shield.useEnergyWithRate = true;
    shield.energyAmountUsed = 10;
    manager->inputPressDownUseCurrentAbility();
    ASSERT_TRUE(shield.shieldActive);
    // The fixed step is 0.02 s: five steps spend the 50, the sixth finds none.
    step(3);
    // Three frames are 0.05 s, enough for a physics step or two, so some energy is gone but not
    // all of it.
    EXPECT_LT(energy(), 50);
    // 13 frames in all are about 0.22 s, or some ten physics steps, well past the sixth one that
    // finds the stat empty and drops the shield.
    step(10);
    EXPECT_FLOAT_EQ(energy(), 0);
    EXPECT_FALSE(shield.shieldActive);
    EXPECT_FALSE(shield.shield->activeSelf());
}

TEST_F(AbilityKinds, TheShieldIsNotRaisedByACharacterWhoCannotMoveOrLacksIt) {
    playerShieldSystem& shield = shieldAbility();
    manager->canMove = false;
    shield.setShieldState(true);
    EXPECT_FALSE(shield.shieldActive);
    // Movement is given back before the shield itself is disabled, so the second refusal can only
    // come from shieldEnabled.
    manager->canMove = true;
    shield.shieldEnabled = false;
    shield.setShieldState(true);
    EXPECT_FALSE(shield.shieldActive);
}

TEST_F(AbilityKinds, TheShieldCoolsDownBetweenUses) {
    playerShieldSystem& shield = shieldAbility();
    shield.useCoolDown = shield.useCoolDownOnPressDown = true;
    shield.coolDownDuration = 1;
    manager->inputPressDownUseCurrentAbility();  // up; the lowering press starts the cool-down
    manager->inputPressUpUseCurrentAbility();
    manager->inputPressDownUseCurrentAbility();
    manager->inputPressUpUseCurrentAbility();
    EXPECT_FALSE(shield.shieldActive);
    EXPECT_TRUE(shield.coolDownInProcess);
    manager->inputPressDownUseCurrentAbility();  // refused while cooling down
    manager->inputPressUpUseCurrentAbility();
    EXPECT_FALSE(shield.shieldActive);
    // 66 frames are 1.1 s, just over the 1 s cool-down, so the next press raises the shield again.
    step(66);
    EXPECT_FALSE(shield.coolDownInProcess);
    manager->inputPressDownUseCurrentAbility();
    EXPECT_TRUE(shield.shieldActive);
}

TEST_F(AbilityKinds, TheForceFieldStartsOnlyWhenTheShieldIsCurrent) {
    playerShieldSystem& shield = shieldAbility();
    engine::SceneObject& device = object("Laser Device");
    shield.setLaser(&device, 0);
    // build() has made the shield the current ability, so the flag is cleared by hand to reach the
    // refusal.
    shield.isCurrentAbility = false;
    shield.activateLaserForceField({0, 1, 3});
    EXPECT_FALSE(shield.laserActive);
    shield.isCurrentAbility = true;
    shield.activateLaserForceField({0, 1, 3});
    EXPECT_TRUE(shield.laserActive);
    // The force field shows the same plate as the raised shield, although shieldActive was never
    // switched on by a press here.
    EXPECT_TRUE(shield.shield->activeSelf());
    shield.setShieldState(false);  // presses do not lower a force field
    EXPECT_TRUE(shield.shield->activeSelf());
    // The field has its own way out: this call clears laserActive and hides the plate, which
    // setShieldState(false) above did not do.
    shield.deactivateLaserForceField();
    EXPECT_FALSE(shield.laserActive);
    EXPECT_FALSE(shield.shield->activeSelf());
}

TEST_F(AbilityKinds, StealthTogglesSpendsEnergyOnTheWayInAndItsTimerEndsIt) {
    SetUpCharacter();
    auto& stealth = character->addComponent<playerStealthSystem>();
    stealth.Name = "Stealth";
    stealth.useEnergyOnAbility = stealth.useEnergyOnPressDown = stealth.useEnergyOnceOnPressDown =
        true;
    stealth.energyAmountUsed = 20;
    // The press does not start this limit. It runs from the call to setStealthModeTimeLimit()
    // below.
    stealth.timeLimit = 1;
    std::vector<std::string> events;
    stealth.eventToActivateStealthMode.addListener([&] { events.push_back("on"); });
    stealth.eventToDeactivateStealthMode.addListener([&] { events.push_back("off"); });
    build({&stealth});
    manager->inputPressDownUseCurrentAbility();
    manager->inputPressUpUseCurrentAbility();
    EXPECT_TRUE(stealth.stealthModeActive);
    // Entering stealth takes the 20 once, 50 - 20 = 30.
    EXPECT_FLOAT_EQ(energy(), 30);
    stealth.setStealthModeTimeLimit();
    step(54);  // 0.9 s
    EXPECT_TRUE(stealth.stealthModeActive);
    // 66 frames in all are 1.1 s, past the 1 s limit. The timer's end raises the same off
    // callbacks as switching off by hand.
    step(12);
    EXPECT_FALSE(stealth.stealthModeActive);
    EXPECT_EQ(events, (std::vector<std::string>{"on", "off"}));
    // Disabled while on: the off list runs before stealth is locked out.
    stealth.setStealthModeState(true);
    manager->disableAbilityByName("Stealth");
    EXPECT_EQ(events.back(), "off");
    events.clear();
    stealth.setStealthModeState(true);
    // A disabled stealth ignores the request completely: the on callbacks do not run and the mode
    // stays off.
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(stealth.stealthModeActive);
}

TEST_F(AbilityKinds, CustomAbilityReleaseBeforeOrAfterAndADelayedHoldOnce) {
    SetUpCharacter();
    auto& custom = character->addComponent<customAbilitySystem>();
    custom.Name = "Custom";
    custom.useInputOnPressHold = custom.useInputOnPressUp = true;
    custom.useEventOnPressUp = custom.useEventOnPressUpBeforeAndAfter = true;
    // The time from press to release picks the callback: below 0.3 s it is "before", above 1 s it
    // is "after", and a release between the two raises neither.
    custom.delayTimeToUseEventOnPressUpBefore = 0.3f;
    custom.delayTimeToUseEventOnPressUpAfter = 1;
    std::vector<std::string> events;
    custom.eventOnPressUpBefore.addListener([&] { events.push_back("before"); });
    custom.eventOnPressUpAfter.addListener([&] { events.push_back("after"); });
    custom.eventOnPressUp.addListener([&] { events.push_back("up"); });
    custom.eventOnPressHold.addListener([&] { events.push_back("hold"); });
    build({&custom});
    struct Case {
        int frames;
        const char* expected;
    };
    // The cases last 0.2 s, 1.5 s and 0.6 s, one for each side of the window and one inside it.
    for (Case c : {Case{12, "before"}, Case{90, "after"}, Case{36, ""}}) {
        events.clear();
        // The hooks are called directly and not through the manager, so none of its press checks
        // can affect the result.
        custom.useAbilityPressDown();
        step(c.frames);
        custom.useAbilityPressUp();
        EXPECT_EQ(events.empty() ? "" : events.back(), std::string(c.expected)) << c.frames;
    }
    // A delayed hold fired once takes the release's place.
    custom.useEventOnPressUpBeforeAndAfter = false;
    custom.useEventOnPressHold = custom.useDelayTimeToUseEventOnPressHold = true;
    custom.useEventOnPressHoldJustOnce = true;
    // The hold callback becomes due after 0.5 s, or 30 frames, of holding.
    custom.delayTimeToUseEventOnPressHold = 0.5f;
    events.clear();
    custom.useAbilityPressDown();
    // The hold is reported in each of 120 frames, 2 s in all. It comes due after about 30 of them,
    // and the just-once flag keeps the remaining calls silent.
    for (int i = 0; i < 120; ++i) {
        custom.useAbilityPressHold();
        step();
    }
    custom.useAbilityPressUp();
    EXPECT_EQ(events, (std::vector<std::string>{"hold"}));
    events.clear();
    custom.useAbilityPressDown();
    // 0.3 s is shorter than the hold's delay, so the release raises its own callback. The hold
    // fired by the previous press no longer counts, because a new press starts afresh.
    step(18);
    custom.useAbilityPressUp();
    EXPECT_EQ(events, (std::vector<std::string>{"up"}));
}

TEST_F(AbilityKinds, CustomAbilityWithARateIsDeactivatedWhenTheEnergyRunsOut) {
    SetUpCharacter();
    auto& custom = character->addComponent<customAbilitySystem>();
    custom.Name = "Drain";
    custom.updateAbilityActive = true;
    custom.useEnergyOnAbility = custom.useEnergyWithRate = true;
    // Two physics steps use up the 50, and the next one finds nothing and deactivates the ability.
    custom.energyAmountUsed = 25;
    custom.useEventOnDeactivateAbility = true;
    int deactivated = 0;
    custom.eventOnDeactivateAbility.addListener([&] { ++deactivated; });
    build({&custom});
    manager->inputPressDownUseCurrentAbility();
    step(10);
    EXPECT_FLOAT_EQ(energy(), 0);
    // Ten frames hold about eight physics steps, so several pass after the energy is gone. The
    // count stays at one because the deactivation also ends the update task.
    EXPECT_EQ(deactivated, 1);
    EXPECT_FALSE(custom.updateAbilityInProcess);
}

}  // namespace
