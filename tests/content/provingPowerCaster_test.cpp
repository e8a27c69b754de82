// The proving ground's power caster, played by the pilot's walk into his sight and back out: the
// caster's powers brain aims his bolt and fires it at the player, each bolt paid from his energy,
// until the energy is spent, and lowers it once the player is out of his sight.
#include <string>
#include <vector>

#include "content/levels/proving/duelGround/provingPowerCaster.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingPowerCaster : public ProvingStationFixture {
  protected:
    ProvingPowerCaster() : ProvingStationFixture("power caster") {}
};

TEST_F(ProvingPowerCaster, TheCastersBrainFiresHisBoltUntilHisEnergyIsSpent) {
    playStation(content::kPowerCasterEnd);
    expectInOrder({
        "the caster waits at the ground's north-east corner, energy 100",
        "the caster aims his bolt",
        "the caster fires a bolt, energy 80",
        "the player is hit, health",
        "the caster fires a bolt, energy 60",
        "the caster fires a bolt, energy 40",
        "the caster fires a bolt, energy 20",
        "the caster fires a bolt, energy 0",
        "the caster's energy is spent",
        "the caster lowers his bolt",
        "back on the strip",
    });
    // A bolt decision no more than every 0.6 s, and each bolt hits the player for its 6.
    std::vector<float> shots;
    std::vector<int> healths;
    for (const std::string& line : lines) {
        if (line.find("power caster: the caster fires a bolt") != std::string::npos)
            shots.push_back(std::stof(line));
        if (const size_t at = line.find("power caster: the player is hit, health ");
            at != std::string::npos)
            healths.push_back(std::stoi(line.substr(at + 40)));
    }
    ASSERT_EQ(shots.size(), 5u);
    ASSERT_EQ(healths.size(), 5u);
    for (size_t i = 1; i < shots.size(); ++i) {
        EXPECT_GE(shots[i] - shots[i - 1], 0.58f);
        EXPECT_EQ(healths[i - 1] - healths[i], 6);
    }
}

}  // namespace
