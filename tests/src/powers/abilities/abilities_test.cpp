// The ability contract and the abilities manager: selection at start and by cycling, the press
// checks (cool-down, busy, energy, the wheel, cancel), time limits and cool-downs, separated and
// temporary presses, and energy spent from the energy stat.
#include <gtest/gtest.h>

#include "src/character/controller/playerController.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// An ability that writes each hook call as "name:hook".
class probeAbility : public abilityInfo {
  public:
    // Borrowed, not owned: build() points it at the fixture's shared log. While it is null, note()
    // drops the call.
    std::vector<std::string>* lines = nullptr;
    void note(const char* hook) {
        if (lines) lines->push_back(Name + ":" + hook);
    }
    // Counted instead of logged, so the exact comparisons of lines do not depend on how many
    // physics steps a test runs.
    void updateAbilityState() override { ++updates; }
    void enableAbility() override { note("enable"); }
    void deactivateAbility() override { note("deactivate"); }
    void useAbilityPressDown() override { note("down"); }
    void useAbilityPressHold() override { note("hold"); }
    void useAbilityPressUp() override { note("up"); }
    int updates = 0;
};

class Abilities : public testing_support::SceneFixture {
  protected:
    playerAbilitiesSystem* manager = nullptr;
    playerController* motor = nullptr;
    playerStatsSystem* stats = nullptr;
    // The scene objects own the components; this list and the manager's hold the same pointers in
    // the same order, so abilities[i] is also the ability at index i in the manager.
    std::vector<probeAbility*> abilities;
    std::vector<std::string> lines;

    // One probe ability is added for each entry of enabled, named A to D in order, so enabled may
    // hold at most four entries. Everything is wired before the single step() at the end, because
    // the manager makes its first choice in that frame.
    void build(std::vector<bool> enabled, int startIndex = 0) {
        auto& character = object("Character");
        motor = &character.addComponent<playerController>();
        stats = &character.addComponent<playerStatsSystem>();
        playerStatsSystem::statInfo energy;
        energy.Name = "Current Energy";
        energy.currentValue = 50;
        stats->statInfoList.push_back(energy);
        manager = &character.addComponent<playerAbilitiesSystem>();
        manager->mainPlayerController = motor;
        manager->mainPlayerStatsSystem = stats;
        // Has to be set before the first frame, which reads it as the scene's chosen index and
        // replaces it when that ability is disabled.
        manager->currentAbilityIndex = startIndex;
        const char* names[] = {"A", "B", "C", "D"};
        for (size_t i = 0; i < enabled.size(); ++i) {
            auto& ability = character.addComponent<probeAbility>();
            ability.Name = names[i];
            ability.abilityEnabled = enabled[i];
            // All three inputs are accepted, so when a test sees a press refused, the cause is the
            // check it set up and not an input that was left off.
            ability.useInputOnPressDown = ability.useInputOnPressHold = true;
            ability.useInputOnPressUp = true;
            ability.lines = &lines;
            abilities.push_back(&ability);
            manager->abilityInfoList.push_back(&ability);
        }
        // This frame makes the first selection. The log is cleared after it, so any hook calls
        // made by that selection stay out of the lists that the tests compare.
        step();
        lines.clear();
    }
    float energy() { return stats->getStatValue("Current Energy"); }
};

TEST_F(Abilities, FirstFrameChoosesTheSceneIndexOrTheFirstEnabled) {
    build({false, true, true}, 0);
    EXPECT_EQ(manager->currentAbilityName, "B");
    // Index 0 is the disabled A, so the choice moves on to B at 1, and the index is corrected
    // together with the name.
    EXPECT_EQ(manager->getCurrentAbilityIndex(), 1);
    EXPECT_EQ(manager->energyStatIndex, 0);
}

TEST_F(Abilities, FirstFrameTakesAnEnabledSceneIndex) {
    build({false, true, true}, 2);
    EXPECT_EQ(manager->currentAbilityName, "C");
    EXPECT_TRUE(abilities[2]->isCurrentAbility);
    EXPECT_FALSE(abilities[1]->isCurrentAbility);
}

TEST_F(Abilities, CyclingWrapsOverDisabledAbilities) {
    // The start index 0 is disabled, so cycling begins at B. The two forward steps go B, C, B, and
    // the backward step passes over A the other way and lands on C.
    build({false, true, true});
    manager->setNextAbility();
    EXPECT_EQ(manager->currentAbilityName, "C");
    manager->setNextAbility();  // past the end, over the disabled A
    EXPECT_EQ(manager->currentAbilityName, "B");
    manager->setPreviousAbility();
    EXPECT_EQ(manager->currentAbilityName, "C");
}

TEST_F(Abilities, CyclingWithEveryAbilityDisabledSelectsNothing) {
    build({false, false, false});
    EXPECT_EQ(manager->currentAbilityInfo.get(), nullptr);
    manager->setNextAbility();
    EXPECT_EQ(manager->currentAbilityInfo.get(), nullptr);
    // Ten steps round a ring of three end at 10 mod 3 = 1. The index therefore moves although
    // nothing was selected, and a null currentAbilityInfo is what tells that there is no ability.
    EXPECT_EQ(manager->currentAbilityIndex, 1);  // 3 x 3 + 1 steps from 0
}

TEST_F(Abilities, CoolDownRefusesPressDownButNotHold) {
    build({true});
    probeAbility& a = *abilities[0];
    // A press down flips the ability's active state, and the last of these flags makes the
    // cool-down start on the press that switches it on. With that flag left alone, as in the
    // shield's cool-down test, it starts on the press that switches off.
    a.useCoolDown = a.useCoolDownOnPressDown = a.useCoolDownWhenAbilityCurrentlyActiveFromPress =
        true;
    a.coolDownDuration = 1;
    manager->inputPressDownUseCurrentAbility();
    EXPECT_TRUE(a.coolDownInProcess);
    EXPECT_TRUE(manager->checkIfAbilitiesOnUseOrCooldown("A"));
    // The cool-down is checked for the press down alone, so of these two calls only the hold
    // reaches the ability.
    manager->inputPressDownUseCurrentAbility();
    manager->inputPressHoldUseCurrentAbility();
    EXPECT_EQ(lines, (std::vector<std::string>{"A:down", "A:hold"}));
    EXPECT_TRUE(a.abilityCurrentlyActiveFromPressDown);  // the refused press did not flip it
    step(66);                                            // 1.1 s
    EXPECT_FALSE(a.coolDownInProcess);
    manager->inputPressDownUseCurrentAbility();
    EXPECT_EQ(lines.back(), "A:down");
    // The active state went from off to on with the first press, was left alone by the refused
    // one, and goes back to off with this third press. Had the refused press flipped it, this one
    // would have switched it on.
    EXPECT_FALSE(a.abilityCurrentlyActiveFromPressDown);
}

TEST_F(Abilities, CoolDownMultiplierShortensItAndStopAcceptsInputAtOnce) {
    build({true});
    probeAbility& a = *abilities[0];
    a.useCoolDown = true;
    a.coolDownDuration = 4;
    // The multiplier divides the duration: 4 / 2 = 2 s. The cool-down is still running after 114
    // frames and is over after 126, which is 2.1 s.
    a.coolDownMultiplier = 2;
    a.activateCoolDown();
    step(114);  // 1.9 s
    EXPECT_TRUE(a.coolDownInProcess);
    step(12);
    EXPECT_FALSE(a.coolDownInProcess);
    a.activateCoolDown();
    // No frame passes between the stop and the press below, so the stop has to clear the cool-down
    // by itself and not wait for an update.
    a.stopActivateCoolDown();
    manager->inputPressDownUseCurrentAbility();
    EXPECT_EQ(lines, (std::vector<std::string>{"A:down"}));
}

TEST_F(Abilities, CoolDownEndsARunningTimeLimitSilently) {
    build({true});
    probeAbility& a = *abilities[0];
    a.useTimeLimit = true;
    a.timeLimit = 5;
    int after = 0;
    a.eventOnTimeLimitAfter.addListener([&] { ++after; });
    a.activateTimeLimit();
    EXPECT_TRUE(a.timeLimitInProcess);
    a.activateCoolDown();  // no cool-down configured: changes nothing
    EXPECT_TRUE(a.timeLimitInProcess);
    a.useCoolDown = true;
    a.coolDownDuration = 1;
    // Now that a cool-down is configured, starting it ends the limit within the call, before
    // another frame runs.
    a.activateCoolDown();
    EXPECT_FALSE(a.timeLimitInProcess);
    // 400 frames are about 6.7 s, well past the 5 s limit. A limit that was only marked as ended
    // but went on counting would have raised its callback by then.
    step(400);
    EXPECT_EQ(after, 0);
}

TEST_F(Abilities, TimeLimitEndSwitchesTheAbilityOffAndStartsTheCoolDown) {
    build({true});
    probeAbility& a = *abilities[0];
    // The limit starts on the press down that switches the ability on, so a single press is enough
    // to set the whole sequence going.
    a.useTimeLimit = a.useTimeLimitOnPressDown = a.useLimitWhenAbilityCurrentActiveFromPress = true;
    a.timeLimit = 0.5f;
    // When the limit runs out, the ability gets one more press down, which flips it to off, and
    // then its cool-down begins.
    a.callInputToDeactivateAbilityOnTimeLimit = a.activateCoolDownAfterTimeLimit = true;
    a.useCoolDown = true;
    a.coolDownDuration = 1;
    a.useEnergyOnAbility = true;
    a.energyAmountUsed = 500;  // more than there is: the end's call ignores energy
    // Energy is ignored for the first press only. The check is back on before the limit runs out,
    // so the second "A:down" shows that the closing call goes through with 50 energy against a
    // cost of 500.
    manager->ignoreUseOfEnergy = true;
    manager->inputPressDownUseCurrentAbility();
    manager->ignoreUseOfEnergy = false;
    EXPECT_TRUE(a.timeLimitInProcess);
    // 36 frames are 0.6 s: past the 0.5 s limit, but only about 0.1 s into the 1 s cool-down that
    // follows it, so that is still running.
    step(36);
    EXPECT_EQ(lines, (std::vector<std::string>{"A:down", "A:down"}));
    EXPECT_FALSE(a.abilityCurrentlyActiveFromPressDown);
    EXPECT_TRUE(a.coolDownInProcess);
}

TEST_F(Abilities, ZeroTimeLimitEndsOnTheNextFrame) {
    build({true});
    probeAbility& a = *abilities[0];
    a.useTimeLimit = true;
    a.activateTimeLimit();
    // The limit counts as running as soon as it is activated, even with no time to run. Code that
    // reads the flag in the same frame sees true, and the next frame clears it.
    EXPECT_TRUE(a.timeLimitInProcess);
    step();
    EXPECT_FALSE(a.timeLimitInProcess);
}

TEST_F(Abilities, EnergyOnceOnPressDownAndTheToggleOffNeedsNone) {
    build({true});
    probeAbility& a = *abilities[0];
    a.useEnergyOnAbility = a.useEnergyOnPressDown = a.useEnergyOnceOnPressDown = true;
    a.energyAmountUsed = 30;
    manager->inputPressDownUseCurrentAbility();
    // The whole amount is taken at the press that switches on: 50 - 30 = 20.
    EXPECT_FLOAT_EQ(energy(), 20);
    manager->inputPressDownUseCurrentAbility();  // off: below 30 left, still accepted, free
    EXPECT_FLOAT_EQ(energy(), 20);
    EXPECT_EQ(lines.size(), 2u);
    manager->inputPressDownUseCurrentAbility();  // on again: not enough energy
    // The refused press reaches no hook, so the log still holds the two earlier calls. The press
    // would need 30 and only 20 are left.
    EXPECT_EQ(lines.size(), 2u);
}

TEST_F(Abilities, EnergyOnceOnPressUpSpendsOnTheReleaseThatSwitchesOff) {
    build({true});
    probeAbility& a = *abilities[0];
    a.useEnergyOnAbility = a.useEnergyOnPressUp = a.useEnergyOnceOnPressUp = true;
    a.energyAmountUsed = 10;
    // The release keeps its own on and off state. The first release switches it on for free and
    // the second switches it off and pays, 50 - 10 = 40, which is the reverse of the press down,
    // where switching on pays.
    manager->inputPressUpUseCurrentAbility();
    EXPECT_FLOAT_EQ(energy(), 50);
    manager->inputPressUpUseCurrentAbility();
    EXPECT_FLOAT_EQ(energy(), 40);
}

TEST_F(Abilities, EnergyWithARateIsSpentEachPhysicsStep) {
    build({true});
    // The calls take 50 to 25 and then to 0, and the third returns false because nothing is left
    // to take.
    EXPECT_TRUE(manager->checkAbilityUseEnergyInUpdate(true, true, 25));
    EXPECT_TRUE(manager->checkAbilityUseEnergyInUpdate(true, true, 25));
    EXPECT_FALSE(manager->checkAbilityUseEnergyInUpdate(true, true, 25));
    // With the second argument false no energy is asked for, so the answer is true even though the
    // stat is empty.
    EXPECT_TRUE(manager->checkAbilityUseEnergyInUpdate(true, false, 25));
}

TEST_F(Abilities, CancelAndTheWheelAndBusyRefusePresses) {
    build({true});
    // The cancel lasts until the next release: the down and the hold are refused, the first
    // release is used up to end the cancel, and the second one reaches the ability.
    manager->cancelPressAbility();
    manager->inputPressDownUseCurrentAbility();
    manager->inputPressHoldUseCurrentAbility();
    manager->inputPressUpUseCurrentAbility();  // swallowed
    EXPECT_TRUE(lines.empty());
    manager->inputPressUpUseCurrentAbility();
    EXPECT_EQ(lines, (std::vector<std::string>{"A:up"}));
    // While the wheel is open neither the down nor the hold gets through, so these two calls add
    // nothing to the final list.
    manager->setSelectingAbilityActiveState(true);
    manager->inputPressDownUseCurrentAbility();
    manager->inputPressHoldUseCurrentAbility();
    manager->setSelectingAbilityActiveState(false);
    motor->usingDevice = true;
    manager->inputPressDownUseCurrentAbility();
    // The character is still using the device here. Pausing the check is what lets the next press
    // through, while the one just before it was refused.
    manager->setPauseCheckUsingDeviceOnAbilityInputState(true);
    manager->inputPressDownUseCurrentAbility();
    EXPECT_EQ(lines, (std::vector<std::string>{"A:up", "A:down"}));
}

TEST_F(Abilities, UpdateTaskRunsFromPressDownUntilRelease) {
    build({true});
    // With this set, the press down starts a task that calls updateAbilityState() in each physics
    // step until the release. Six frames make 0.1 s, or five steps of 0.02 s, and the six frames
    // after the release add none.
    abilities[0]->updateAbilityActive = true;
    manager->inputPressDownUseCurrentAbility();
    EXPECT_TRUE(abilities[0]->updateAbilityInProcess);
    step(6);  // 0.1 s: five physics steps
    EXPECT_EQ(abilities[0]->updates, 5);
    manager->inputPressUpUseCurrentAbility();
    step(6);
    EXPECT_EQ(abilities[0]->updates, 5);
    EXPECT_FALSE(abilities[0]->updateAbilityInProcess);
}

TEST_F(Abilities, TemporaryPressReturnsToThePreviousAbility) {
    build({true, true});
    // The whole round trip happens inside this one call: B is selected and pressed, then A is
    // selected again. The remembered name is emptied at the end, so no return is left pending.
    manager->inputSelectAndPressDownNewAbilityTemporally("B", true, false);
    EXPECT_EQ(lines, (std::vector<std::string>{"B:enable", "B:down", "A:enable"}));
    EXPECT_EQ(manager->currentAbilityName, "A");
    EXPECT_TRUE(manager->previousAbilityActiveName.empty());
}

TEST_F(Abilities, LimitHoldsTheSelectionAndDeactivationKeepsTheReference) {
    build({true, true});
    probeAbility& a = *abilities[0];
    a.useTimeLimit = a.avoidToUseOtherAbilitiesWhileLimitActive = true;
    a.deactivateAbilityWhenChangeToAnother = true;
    a.timeLimit = 1;
    a.activateTimeLimit();
    // The running limit holds A as the current ability, so this request is dropped and not kept
    // for later.
    manager->setCurrentAbilityByName("B");
    EXPECT_EQ(manager->currentAbilityName, "A");
    // Deactivating all abilities also ends the time limit, and that frees the selection so that B
    // can be chosen below.
    manager->deactivateAllAbilites();
    EXPECT_EQ(manager->getCurrentAbilityIndex(), -1);
    // The reference outlives the deactivation, so a non-null currentAbilityInfo does not prove
    // that an ability is selected. The index of -1 tells it.
    EXPECT_EQ(manager->currentAbilityInfo.get(), &a);
    EXPECT_FALSE(a.timeLimitInProcess);
    manager->setCurrentAbilityByName("B");
    EXPECT_EQ(manager->currentAbilityName, "B");
}

TEST_F(Abilities, DisablingTheCurrentAbilitySelectsTheFirstEnabled) {
    build({true, true, true}, 2);
    // The fallback searches from the start of the list, so it lands on A and not on C's neighbour
    // B.
    manager->disableAbilityByName("C");
    EXPECT_EQ(manager->currentAbilityName, "A");
    EXPECT_FALSE(abilities[2]->abilityCanBeShownOnWheelSelection);
    // "Nobody" matches no ability. An unknown name is passed over and does not stop C from being
    // enabled.
    manager->enableOrDisableAbilityGroupByName({"C", "Nobody"}, true);
    EXPECT_TRUE(abilities[2]->abilityEnabled);
    EXPECT_EQ(manager->getNumberOfAbilitiesAvailable(), 3);
    manager->disableAllAbilites();
    EXPECT_FALSE(manager->checkIfAbilitiesAvailable());
}

}  // namespace
