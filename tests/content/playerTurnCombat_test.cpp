// The player's part in a fight in turns goes with him into every level: in the harbour, reached
// through the level door and built again from a slot, he carries his combat actions, his team of
// one and the tracker a level's combat manager reads. (The compound's fight itself, started by
// its bandits after a load, is in playerFaction_test.)
#include <gtest/gtest.h>

#include "src/ai/navigation/AIAroundManager.h"
#include "src/ai/turnBasedCombat/turnBasedCombatActionsSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatTeamInfo.h"
#include "src/character/playerComponentsManager.h"
#include "tests/content/arrivedInTheHarbour.h"

namespace {

class PlayerTurnCombat : public testing_support::ArrivedInTheHarbour {};

TEST_F(PlayerTurnCombat, HeCarriesHisCombatActionsAndHisTeamOfOne) {
    auto* registry = part<playerComponentsManager>();
    auto* actions = part<turnBasedCombatActionsSystem>();
    auto* team = part<turnBasedCombatTeamInfo>();
    ASSERT_NE(actions, nullptr);
    ASSERT_NE(team, nullptr);
    EXPECT_EQ(registry->getTurnBasedCombatActionsSystem(), actions);
    EXPECT_EQ(registry->getTurnBasedCombatTeamInfo(), team);
    ASSERT_NE(registry->getAIAroundManager(), nullptr);
    const auto& members = team->getCharacterTeamList();
    ASSERT_EQ(members.size(), 1u);
    EXPECT_EQ(members[0].get(), player);

    EXPECT_FALSE(actions->isTurnBasedCombatActionActive());
}

}  // namespace
