// The range-based attack-mode switch: the short or the long mode by the navigation driver's
// distance to the target, each range applied once per entry, the current mode read from the
// character's player modes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/AIBehaviorInfo.h"
#include "src/ai/changeAIAttackModeByDistance.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/states/playerStatesManager.h"
#include "tests/support/sceneFixture.h"

namespace {

// A brain that switches the character's player mode as it is told, and writes the request down.
class modeBrain : public AIBehaviorInfo {
  public:
    playerStatesManager* states = nullptr;
    std::vector<std::string> requests;
    void changeCurrentAttackMode(const std::string& name) override {
        requests.push_back(name);
        states->currentPlayersModeName = name;
    }
};

class AttackModeByDistance : public testing_support::SceneFixture {
  protected:
    changeAIAttackModeByDistance* modes = nullptr;
    findObjectivesSystem* core = nullptr;
    AINavMesh* nav = nullptr;
    modeBrain* brain = nullptr;
    playerStatesManager* states = nullptr;

    void SetUp() override {
        auto& body = object("Guard");
        auto& registry = body.addComponent<playerComponentsManager>();
        states = &body.addComponent<playerStatesManager>();
        registry.mainPlayerStatesManager = states;
        core = &body.addComponent<findObjectivesSystem>();
        core->AITransform = &body.transform();
        nav = &body.addComponent<AINavMesh>();
        core->AINavMeshManager = nav;
        brain = &body.addComponent<modeBrain>();
        brain->states = states;
        core->currentAIBehavior = brain;
        modes = &body.addComponent<changeAIAttackModeByDistance>();
        modes->mainFindObjectivesSystem = core;
        modes->changeAttackModeBasedOnDistanceToTarget = true;
        modes->maxDistanceForShortRangeAttackMode = 5;
        modes->shortRangeAttackModeName = "Melee";
        modes->longRangeAttackModeName = "Weapons";
    }

    // One check at the navigation driver's distance `d`; the decision core's own distance is
    // set far off so that a check reading it would pick the other range.
    void at(float d) {
        nav->currentDistanceToTarget = d;
        core->currentDistanceToTarget = d < 5 ? 50 : 1;
        modes->checkChangeAttackModeBasedOnDistanceToTarget();
    }
};

TEST_F(AttackModeByDistance, EachRangeIsAppliedOncePerEntryByTheDriversDistance) {
    at(2);
    at(3);
    at(8);
    at(9);
    at(5);  // at the limit: long range, already applied
    at(4.9f);
    EXPECT_EQ(brain->requests, (std::vector<std::string>{"Melee", "Weapons", "Melee"}));
    EXPECT_TRUE(modes->shortRangeAttackModeActive);
    EXPECT_FALSE(modes->longRangeAttackModeActive);
    modes->resetAttackModeActiveState();
    EXPECT_FALSE(modes->shortRangeAttackModeActive);
    at(2);
    EXPECT_EQ(brain->requests.size(), 3u) << "the mode in force is not requested again";
    EXPECT_TRUE(modes->shortRangeAttackModeActive) << "the range counts as applied";
}

TEST_F(AttackModeByDistance, ARandomListWhoseOnlyEntryIsTheCurrentModeChangesNothing) {
    states->currentPlayersModeName = "Close Combat";
    modes->useRandomShortRangeAttackMode = true;
    modes->randomShortRangeAttackModeList = {"Close Combat"};
    at(1);
    EXPECT_TRUE(brain->requests.empty());
    EXPECT_TRUE(modes->shortRangeAttackModeActive);
    // An empty list keeps the fixed name.
    modes->useRandomLongRangeAttackMode = true;
    at(7);
    EXPECT_EQ(brain->requests, (std::vector<std::string>{"Weapons"}));
}

}  // namespace
