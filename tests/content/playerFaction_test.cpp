// The player keeps his faction in a level built again from a slot: in every level the rebuilt
// player stands in the level's faction table for the player's faction, which the bandits count
// an enemy; in the compound, after a load, the bandits of the turn-based fight spot him and
// start the fight, and the friendly guard takes him as his partner.
#include <algorithm>
#include <string>
#include <vector>

#include "content/levels/compound/demoCompanion.h"
#include "content/levels/compound/demoTurnCombat.h"
#include "content/player/playerFaction.h"
#include "content/scenes/levelNames.h"
#include "engine/core/transform.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/factionSystem.h"
#include "tests/content/playedByHand.h"

namespace {

class PlayerFactionAfterALoad : public testing_support::PlayedByHand,
                                public ::testing::WithParamInterface<const char*> {
  protected:
    // No area but those of every level's build: the level's own characters play no part.
    PlayerFactionAfterALoad() : PlayedByHand(GetParam(), {"no area"}) {}
};

TEST_P(PlayerFactionAfterALoad, TheRebuiltPlayerIsOfHisFactionAndTheBanditsEnemy) {
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    ASSERT_EQ(activeLevel(), GetParam());

    auto* member = part<characterFactionManager>();
    ASSERT_NE(member, nullptr) << "the rebuilt player has no faction";
    EXPECT_EQ(member->factionName, content::kPlayerFaction);
    factionSystem* table = factionSystem::Instance();
    ASSERT_NE(table, nullptr);
    const auto& registered = table->characterFactionManagerList;
    EXPECT_NE(std::find(registered.begin(), registered.end(), member), registered.end())
        << "the player is not in the level's faction table";
    const int bandits = table->getFactionIndex(content::kBanditFaction);
    ASSERT_GE(bandits, 0);
    EXPECT_TRUE(table->isCharacterEnemy(bandits, member->factionName));
    EXPECT_TRUE(member->isCharacterEnemy(content::kBanditFaction));
}

INSTANTIATE_TEST_SUITE_P(EveryLevel, PlayerFactionAfterALoad,
                         ::testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                           content::kOutskirtsLevel, content::kHarbourLevel,
                                           content::kDepotLevel));

// After a load, the player steps into sight of the compound's characters of one area.
struct CompoundMeeting {
    const char* name;
    const char* area;
    engine::Vector3 spot;
    float until;
    std::vector<const char*> lines;
};

class CompoundAfterALoad : public testing_support::PlayedByHand,
                           public ::testing::WithParamInterface<CompoundMeeting> {
  protected:
    CompoundAfterALoad() : PlayedByHand(content::kCompoundLevel, {GetParam().area}) {}
};

TEST_P(CompoundAfterALoad, TheCharactersTellHimFriendOrFoe) {
    const CompoundMeeting& c = GetParam();
    saveFromThePauseMenu();
    loadFromThePauseMenu();
    const int from = static_cast<int>(lines.size());
    player->transform().setPosition(c.spot);
    int at = from;
    for (const char* line : c.lines) {
        while (lineOf(line, "", at) < 0 && content::levelTime() < c.until) step(1);
        ASSERT_GE(lineOf(line, "", at), 0) << line;
        at = lineOf(line, "", at);
    }
}

const CompoundMeeting kCompoundMeetings[] = {
    // The bandits of the turn-based fight spot him and the fight starts.
    {"TheBanditsFightHim",
     "turn combat",
     {0, 0.02f, 39},
     content::kTurnCombatEnd,
     {"turn combat: Turn Bandit 1 spotted the player",
      "turn combat: the fight switches into turns"}},
    // The friendly guard takes him as his partner.
    {"TheGuardFollowsHim",
     "companion",
     {-7, 0.02f, 40},
     content::kCompanionStart + 15,
     {"companion: Rook follows the player"}},
};

void PrintTo(const CompoundMeeting& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Meetings, CompoundAfterALoad, ::testing::ValuesIn(kCompoundMeetings),
                         [](const ::testing::TestParamInfo<CompoundMeeting>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
