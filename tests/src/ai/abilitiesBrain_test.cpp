// The abilities brain, driven through its behaviour as the decision core drives it every frame
// (update, behaviour update, permission to attack): when a due ability is used, how long the
// main behaviour stays paused, the distance rules, the hold input's press and release, the
// ability changes, and the simple actions that use an ability by name.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/ai/behaviors/AIAbilitiesSystemBrain.h"
#include "src/ai/behaviors/abilitiesAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/orders/useAbilitySimpleAIAction.h"
#include "src/ai/orders/useCustomAbilitySimpleAIAction.h"
#include "tests/support/sceneFixture.h"

namespace {

using Ability = AIAbilitiesSystemBrain::AIAbilityInfo;

class AbilitiesBrain : public testing_support::SceneFixture {
  protected:
    findObjectivesSystem* core = nullptr;
    AIAbilitiesSystemBrain* brain = nullptr;
    abilitiesAIBehavior* behaviour = nullptr;
    engine::SceneObject* target = nullptr;
    // Game times at which an ability started and ended (its callbacks), by name.
    std::vector<std::string> uses;
    std::vector<float> startTimes, endTimes;

    void SetUp() override {
        auto& fighter = object("Fighter");
        target = &object("Target");
        target->transform().setPosition(Vector3(0, 0, 5));
        core = &fighter.addComponent<findObjectivesSystem>();
        core->setEnabled(false);
        core->AITransform = &fighter.transform();
        brain = &fighter.addComponent<AIAbilitiesSystemBrain>();
        brain->mainFindObjectivesSystem = core;
        brain->attackEnabled = true;
        brain->randomAttackRangeRate = Vector2(2, 2);
        behaviour = &fighter.addComponent<abilitiesAIBehavior>();
        behaviour->mainAIAbilitiesSystemBrain = brain;
        brain->AIAbilityInfoList = {ability("Dash", 1), ability("Shield", 0.5f)};
        listen();
        step(1);
    }

    static Ability ability(const char* name, float duration) {
        Ability a;
        a.Name = name;
        a.abilityDuration = duration;
        a.sendSignalToActivateAbilityEnabled = false;
        a.useEventsOnAbility = true;
        return a;
    }

    // Notes each start and end of the listed abilities (a copied entry keeps no listeners, so
    // they are bound in the list itself).
    void listen() {
        for (Ability& a : brain->AIAbilityInfoList) {
            const std::string n = a.Name;
            a.eventOnAbilityStart.addListener([this, n] {
                uses.push_back(n);
                startTimes.push_back(engine::Time::time());
            });
            a.eventOnAbilityEnd.addListener([this] { endTimes.push_back(engine::Time::time()); });
        }
    }

    void spot(bool inside = true) {
        core->onSpotted = true;
        core->targetToAttack = target;
        core->insideMinDistanceToAttack = inside;
    }

    // One frame of the decision core's calls on its side behaviour.
    void run(int frames) {
        for (int i = 0; i < frames; ++i) {
            behaviour->updateAI();
            behaviour->updateAIBehaviorState();
            behaviour->updateAIAttackState(true);
            step(1);
        }
    }
};

TEST_F(AbilitiesBrain, UsesAfterAFullRateAndPausesTheMainBehaviourForItsDuration) {
    const float activatedAt = engine::Time::time();
    behaviour->setSystemActiveState(true);
    EXPECT_EQ(brain->currentAIAbilityInfo, 0);
    spot();
    const float spottedAt = engine::Time::time();
    // Within 7 m the first use comes one full rate (2 s) after the target was spotted.
    std::vector<bool> paused;
    for (int i = 0; i < 60 * 6; ++i) {
        run(1);
        if (i % 30 == 15) paused.push_back(core->behaviorStatesPaused);
    }
    ASSERT_GE(uses.size(), 2u);
    EXPECT_EQ(uses[0], "Dash");
    EXPECT_GT(startTimes[0], spottedAt + 2);
    EXPECT_LT(startTimes[0], spottedAt + 2.1f);
    EXPECT_GE(activatedAt, 0);
    // The next use counts its rate from the end of the 1 s ability: about 3 s after the first.
    EXPECT_NEAR(startTimes[1] - startTimes[0], 3, 0.1f);
    // Samples every half second from 0.25 s: paused for the second after each use.
    const std::vector<bool> expected = {false, false, false, false, true, true,
                                        false, false, false, false, true, true};
    EXPECT_EQ(paused, expected);
}

TEST_F(AbilitiesBrain, DistanceAndPermissionRules) {
    behaviour->setSystemActiveState(true);
    // Farther than the attack distance of the current preset: no use.
    brain->AIAbilityStatesInfoList = {{"Near", 3}, {"Far", 7}};
    brain->setNewAbilityStateByName("Near");
    EXPECT_EQ(brain->currentMinDistanceToAttack, 3);
    spot();
    run(60 * 3);
    EXPECT_TRUE(uses.empty());
    // Outside the core's attack distance only an ability that ignores it is used.
    brain->setNewAbilityStateByName("Far");
    spot(false);
    run(60 * 3);
    EXPECT_TRUE(uses.empty());
    brain->AIAbilityInfoList[0].ignoreInsideMinDistanceToAttackTarget = true;
    run(60 * 3);
    EXPECT_EQ(uses.size(), 1u);
    // A disabled behaviour drops the per-frame calls but keeps the wait for the attack turn.
    behaviour->behaviorEnabled = false;
    run(60 * 4);
    EXPECT_EQ(uses.size(), 1u);
    behaviour->setWaitToActivateAttackActiveState(true);
    EXPECT_TRUE(brain->waitToActivateAttackActive);
}

TEST_F(AbilitiesBrain, HoldTypePressesAndReleasesAfterTheHoldTime) {
    brain->AIAbilityInfoList[0].abilityInputHoldType = true;
    brain->AIAbilityInfoList[0].timeToHoldAndReleaseAbilityInput = 0.5f;
    behaviour->setSystemActiveState(true);
    brain->setAndActivateAbilityByName("Dash");
    EXPECT_TRUE(brain->isAbilityInProcess());
    run(60);
    ASSERT_EQ(startTimes.size(), 1u);
    ASSERT_EQ(endTimes.size(), 1u);
    EXPECT_NEAR(endTimes[0] - startTimes[0], 0.5f, 0.05f);
    run(30);
    EXPECT_FALSE(brain->isAbilityInProcess());
    EXPECT_FALSE(core->behaviorStatesPaused);
    // Cut off while holding: the release step does not come.
    brain->setAndActivateAbilityByName("Dash");
    behaviour->stopCurrentAttackInProcess();
    run(60);
    EXPECT_EQ(endTimes.size(), 1u);
    EXPECT_FALSE(brain->isAbilityInProcess());
}

TEST_F(AbilitiesBrain, ChangesInOrderOrFromTheActiveNameList) {
    brain->AIAbilityInfoList.push_back(ability("Blast", 0));
    behaviour->setSystemActiveState(true);
    brain->setNextAbility();
    EXPECT_EQ(brain->currentAbilityIndex, 1);
    EXPECT_FALSE(brain->AIAbilityInfoList[0].isCurrentAbility);
    EXPECT_TRUE(brain->AIAbilityInfoList[1].isCurrentAbility);
    // In order with only the current entry enabled, the change keeps it.
    brain->AIAbilityInfoList[0].useAbilityEnabled = false;
    brain->AIAbilityInfoList[2].useAbilityEnabled = false;
    brain->setNextAbility();
    EXPECT_EQ(brain->currentAbilityIndex, 1);
    // At random from the active name list: only "Blast" can be taken.
    brain->AIAbilityInfoList[2].useAbilityEnabled = true;
    brain->changeAbilityRandomly = true;
    brain->useCustomListToChangeAbility = brain->useCustomListToChangeAbilityInfoList = true;
    brain->customListToChangeAbilityInfoList = {{"Calm", false, {"Shield"}},
                                                {"Angry", false, {"Blast", "Nothing"}}};
    brain->setCustomListToChangeAbilityInfoListByName("Angry");
    EXPECT_TRUE(brain->customListToChangeAbilityInfoList[1].isCustomListActive);
    brain->setNextAbility();
    EXPECT_EQ(brain->currentAbilityIndex, 2);
    // Selection by name is exact; a disabled system selects nothing.
    brain->setNewAbilityByName("dash");
    EXPECT_EQ(brain->currentAbilityIndex, 2);
    brain->setSystemEnabledState(false);
    EXPECT_FALSE(brain->systemActive);
    brain->setNewAbilityByName("Shield");
    EXPECT_EQ(brain->currentAbilityIndex, 2);
}

TEST_F(AbilitiesBrain, AbilityActionsEndOnceTheAbilityIsOver) {
    behaviour->setSystemActiveState(true);
    auto& plain = object("Plain Action").addComponent<useAbilitySimpleAIAction>();
    plain.useUpdateSystemCoroutine = true;
    plain.mainAIAbilitiesSystemBrain = brain;
    plain.mainFindObjectivesSystem = core;
    plain.setCurrentAbilityNameAndStartAIAction("Shield");
    ASSERT_EQ(uses.size(), 1u);
    EXPECT_EQ(uses[0], "Shield");
    run(25);  // the 0.5 s ability is still on
    EXPECT_TRUE(plain.actionActive);
    run(15);
    EXPECT_FALSE(plain.actionActive);

    // The custom action waits 0.5 s before the use and uses the ability once more at its end.
    auto& custom = object("Custom Action").addComponent<useCustomAbilitySimpleAIAction>();
    custom.useUpdateSystemCoroutine = true;
    custom.minWaitTimeToFinishAbility = 1;
    custom.mainAIAbilitiesSystemBrain = brain;
    custom.mainFindObjectivesSystem = core;
    custom.setCustomTarget(&target->transform());
    const float startedAt = engine::Time::time();
    custom.setCurrentAbilityNameAndStartAIAction("Dash");
    run(120);
    ASSERT_EQ(uses.size(), 3u);
    EXPECT_GT(startTimes[1], startedAt + 0.5f);
    EXPECT_LT(startTimes[1], startedAt + 0.55f);
    EXPECT_FALSE(custom.actionActive);
    EXPECT_EQ(uses[2], "Dash");
    EXPECT_EQ(custom.currentTarget.get(), nullptr);
}

}  // namespace
