// The proving ground's turn duel, played by the pilot's walk into the duelist's sight and his
// clicks and keys on the combat menu: the fight switches into turns, the duelist's own brain
// plays each of his turns (a command drawn without repeating the last one, its focus paid, its
// order firing his pistol at the player) and hands the turn on only once the order is over, and
// the two sides' stat bars follow the health and the focus until the duelist is beaten.
#include <set>
#include <string>

#include "content/levels/proving/duelGround/provingTurnDuel.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTurnDuel : public ProvingStationFixture {
  protected:
    ProvingTurnDuel() : ProvingStationFixture("turn duel") {}

    // The lines holding `text`, in order.
    static std::vector<std::string> linesWith(const std::string& text) {
        std::vector<std::string> found;
        for (const std::string& line : lines)
            if (line.find("turn duel: ") != std::string::npos &&
                line.find(text) != std::string::npos)
                found.push_back(line);
        return found;
    }
};

TEST_F(ProvingTurnDuel, TheDuelistsBrainPlaysHisTurnsAndTheBarsFollowTheFight) {
    playStation(content::kTurnDuelEnd);
    expectInOrder({
        "the duelist waits at the ground's north end",
        "the fight switches into turns",
        // He has the first turn; his bar shows his full health.
        "the duelist's brain picks",
        "the duelist's bar: Turn Duelist, HP 60 of 60, FP",
        "the player is hit, health",
        "the duelist's order is over, the turn goes on: the player's bar: You, HP",
        "click Strike on the combat HUD",
        "press Return, strike Turn Duelist",
        "the duelist's brain picks",
        "the duelist's bar: Turn Duelist, HP 25 of 60",
        "click Strike on the combat HUD",
        "press Return, strike Turn Duelist",
        "the combat is won, the duelist's bar: Turn Duelist, HP 0 of 60",
        "click Leave on the result panel",
        "the combat is over, the camera is back with the player",
        "back on the strip",
    });
    // A command never follows itself while its category holds another, the volley's focus is
    // paid as it is picked and the bolt's energy as it is fired, and the turn goes on only once
    // the order is over (the volley's breath and its 3 s, the snap shot's and the bolt's 2 s).
    const std::vector<std::string> picks = linesWith("the duelist's brain picks");
    const std::vector<std::string> bars = linesWith("turn duel: the duelist's bar: ");
    const std::vector<std::string> ends = linesWith("the duelist's order is over");
    ASSERT_GE(picks.size(), 2u);
    ASSERT_EQ(bars.size(), picks.size());
    ASSERT_EQ(ends.size(), picks.size());
    int focus = 60, energy = 50;
    std::set<std::string> commands;
    for (size_t i = 0; i < picks.size(); ++i) {
        SCOPED_TRACE(picks[i]);
        const bool volley = picks[i].find("Aimed Volley") != std::string::npos;
        const bool spark = picks[i].find("Spark Bolt") != std::string::npos;
        commands.insert(picks[i].substr(picks[i].find("picks ")));
        if (!spark) {
            EXPECT_EQ(picks[i].find("the same as before"), std::string::npos);
        }
        if (volley) focus -= 30;
        if (spark) energy -= 25;
        EXPECT_NE(bars[i].find("FP " + std::to_string(focus) + " of 60"), std::string::npos)
            << bars[i];
        EXPECT_NE(ends[i].find("his energy " + std::to_string(energy)), std::string::npos)
            << ends[i];
        const float took = std::stof(ends[i]) - std::stof(picks[i]);
        EXPECT_GE(took, volley ? 3.8f : 2.0f);
        EXPECT_LT(took, volley ? 4.5f : 2.7f);
    }
    EXPECT_GE(commands.size(), 2u);
}

}  // namespace
