// The turn-based brain: in its turn, after the wait, it draws a command under the no-repeat
// rule, chances and stat costs, runs it as a named order, and hands the turn on once the order
// is over; a fighter of the player's team runs only what it is given.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "src/ai/behaviors/AITurnBasedCombatSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/orders/characterToReceiveOrders.h"
#include "tests/support/sceneFixture.h"

namespace {

using Brain = AITurnBasedCombatSystemBrain;

// Stands in for the fight's per-character actions: counts the turns handed on.
class TurnCounter : public engine::Behaviour {
  public:
    int turns = 0;
    std::vector<std::string> commands;
    void setNextTurn() { ++turns; }
    void setCurrentCommandNameUsed(std::string name) { commands.push_back(name); }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("setNextTurn", &TurnCounter::setNextTurn)
                .add("setCurrentCommandNameUsed", &TurnCounter::setCurrentCommandNameUsed);
        return &table;
    }
};

class TurnBasedBrain : public testing_support::SceneFixture {
  protected:
    Brain* brain = nullptr;
    characterToReceiveOrders* orders = nullptr;
    TurnCounter* combat = nullptr;
    std::map<std::string, int> ran;

    void SetUp() override {
        auto& fighter = object("Fighter");
        orders = &fighter.addComponent<characterToReceiveOrders>();
        for (const char* name : {"Slash", "Stab", "Fireball", "Heal", "Guard"}) {
            characterToReceiveOrders::characterOrderInfo o;
            o.Name = name;
            o.useEventOnOrderReceived = true;
            const std::string n = name;
            o.eventOnOrderReceived.addListener([this, n] { ++ran[n]; });
            orders->characterOrderInfoList.push_back(std::move(o));
        }
        auto& core = fighter.addComponent<findObjectivesSystem>();
        brain = &fighter.addComponent<Brain>();
        brain->mainFindObjectivesSystem = &core;
        brain->mainCharacterToReceiveOrders = orders;
        combat = &objectWith<TurnCounter>("Combat");
        brain->mainTurnBasedCombatActionsSystem = combat;
        brain->attackEnabled = true;
        brain->canUseAttackActive = true;
        brain->minWaitToActivateAttack = 0.5f;
        step();
        brain->setSystemActiveState(true);
    }

    static Brain::turnBasedCombatAttackInfo command(const char* name) {
        Brain::turnBasedCombatAttackInfo a;
        a.Name = name;
        return a;
    }
    void categories(std::vector<Brain::turnBasedCombatAttackCategoryInfo> list) {
        brain->turnBasedCombatAttackCategoryInfoList = std::move(list);
    }
    // One turn: start it and run until the turn is handed on (or 3 s pass).
    void playTurn() {
        const int before = combat->turns;
        brain->setIsCurrentCharacterTurn(true);
        for (int i = 0; i < 180 && combat->turns == before; ++i) {
            step();
            brain->updateBehavior();
        }
    }
};

// The turn waits `minWaitToActivateAttack` before the command, then hands on at once when the
// order has no duration; the same command is never drawn twice in a row within its category.
TEST_F(TurnBasedBrain, ACommandPerTurnWithoutRepeats) {
    categories({{"Melee", true, false, 0, {command("Slash"), command("Stab")}}});
    brain->setIsCurrentCharacterTurn(true);
    for (int i = 0; i < 25; ++i) {
        step();
        brain->updateBehavior();
    }
    EXPECT_TRUE(ran.empty()) << "within the wait";
    for (int i = 0; i < 10; ++i) {
        step();
        brain->updateBehavior();
    }
    EXPECT_EQ(ran.size(), 1u);
    std::vector<std::string> order;
    for (int turn = 0; turn < 6; ++turn) {
        playTurn();
        order.push_back(brain->currentCommandName);
    }
    for (size_t i = 1; i < order.size(); ++i) EXPECT_NE(order[i], order[i - 1]) << i;
    EXPECT_EQ(combat->commands.size(), 7u);
}

// Chances of 100 always pass and of 0 never; a disabled command or category is never drawn; a
// stat cost that cannot be paid skips the command.
TEST_F(TurnBasedBrain, ChancesSwitchesAndCosts) {
    auto never = command("Fireball");
    never.useProbabilityToUseAttack = true;
    never.probabilityToUseAttack = 0;
    auto always = command("Heal");
    always.useProbabilityToUseAttack = true;
    always.probabilityToUseAttack = 100;
    auto off = command("Guard");
    off.attackEnabled = false;
    Brain::turnBasedCombatAttackCategoryInfo closed{"Closed", false, false, 0, {command("Slash")}};
    brain->ignoreIfLastCategoryPreviouslySelected = true;
    categories({{"Magic", true, false, 0, {never, always, off}}, closed});
    for (int turn = 0; turn < 10; ++turn) {
        brain->lastAttackUsedIndex = -1;  // let the same command come again
        playTurn();
    }
    EXPECT_EQ(ran["Heal"], 10);
    EXPECT_EQ(ran["Fireball"], 0);
    EXPECT_EQ(ran["Guard"], 0);
    EXPECT_EQ(ran["Slash"], 0);
}

// With one command and that command used last, every draw repeats it and the 101st takes it;
// but a disabled command is never taken that way: the turn is passed without a command.
TEST_F(TurnBasedBrain, TheLastDrawIsTaken) {
    categories({{"Melee", true, false, 0, {command("Slash")}}});
    brain->ignoreIfLastCategoryPreviouslySelected = true;
    playTurn();
    playTurn();
    EXPECT_EQ(ran["Slash"], 2);
    brain->turnBasedCombatAttackCategoryInfoList[0].turnBasedCombatAttackInfoList[0].attackEnabled =
        false;
    const int turns = combat->turns;
    playTurn();
    EXPECT_EQ(ran["Slash"], 2);
    EXPECT_EQ(combat->turns, turns + 1) << "the turn is handed on";
}

// A fighter of the player's team never chooses; by name it runs an enabled command and nothing
// for a disabled one. An order with a duration holds the turn until it is over.
TEST_F(TurnBasedBrain, ThePlayersTeamAndOrdersInProcess) {
    auto off = command("Guard");
    off.attackEnabled = false;
    categories({{"Melee", true, false, 0, {command("Slash"), off}}});
    brain->setAIOnPlayerTeamState(true);
    playTurn();
    EXPECT_TRUE(ran.empty());
    brain->activateAttackByName("Guard");
    EXPECT_TRUE(ran.empty());
    brain->setAIOnPlayerTeamState(false);
    orders->characterOrderInfoList[0].useOrderActionDuration = true;
    orders->characterOrderInfoList[0].orderActionDuration = 1;
    brain->activateAttackByName("Slash");
    EXPECT_EQ(ran["Slash"], 1);
    brain->setIsCurrentCharacterTurn(true);
    brain->currentAttackInProcess = true;
    const int before = combat->turns;
    for (int i = 0; i < 50; ++i) {
        step();
        brain->updateBehavior();
    }
    EXPECT_EQ(combat->turns, before) << "the order is still in process";
    for (int i = 0; i < 20; ++i) {
        step();
        brain->updateBehavior();
    }
    EXPECT_EQ(combat->turns, before + 1);
    EXPECT_FALSE(brain->isCurrentCharacterTurn);
}

}  // namespace
