// The proving ground's fall tower, played by the pilot through the jump key, Help, the dive key,
// the roll's call-off key and Tab: the held jump slows his fall off the top in the tower's air,
// Help speeds a free fall up, the readied roll spares him the hard landing unless called off,
// and Tab held slides him down the climbing wall.
#include <cstdlib>
#include <string>

#include "content/levels/proving/farNorthEast/provingFallTower.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/boxCollider.h"
#include "src/character/controller/playerController.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

// The number that follows `after` in `line`; -1000 when it is not there.
float numberAfter(const std::string& line, const std::string& after) {
    const size_t at = line.find(after);
    if (at == std::string::npos) return -1000;
    return std::strtof(line.c_str() + at + after.size(), nullptr);
}

class ProvingFallTower : public ProvingStationFixture {
  protected:
    ProvingFallTower() : ProvingStationFixture("fall tower") {}
};

TEST_F(ProvingFallTower, FallsAreSlowedSpedUpRolledAndTheWallSlidDown) {
    playStation(content::kFallTowerEnd);
    expectInOrder({
        "on the top, 20.0 m up",
        "hold Space in the fall",
        "down, the jump held: ",
        "on the top, 20.0 m up",
        "falling freely",
        "press C: ready the roll",
        "hold Help: faster",
        "down, sped up, the roll readied: ",
        "falling freely",
        "press C: ready the roll",
        "hold Help: faster",
        "the roll readied",
        "press Right Bracket: call it off",
        "down, sped up, the roll called off: ",
        "climbing the wall",
        "climbing down at ",
        "hold Tab: slide down",
        "sliding down at ",
        "press Space: off the wall",
        "off the wall, ",
        "back on the strip",
    });
    // The held jump: a long, soft fall.
    const std::string slowed = lineWith("fall tower: down, the jump held");
    EXPECT_GT(numberAfter(slowed, "held: "), 1.6f) << slowed;
    EXPECT_LT(numberAfter(slowed, "at most "), 25.0f) << slowed;
    EXPECT_NE(slowed.find("not sped up, no roll"), std::string::npos) << slowed;
    // Sped up, each free fall lands faster than the slowed one; the readied roll is rolled as he
    // lands, unless called off.
    const std::string rolled = lineWith("fall tower: down, sped up, the roll readied");
    const std::string calledOff = lineWith("fall tower: down, sped up, the roll called off");
    EXPECT_NE(rolled.find(", sped up, rolled"), std::string::npos) << rolled;
    EXPECT_NE(calledOff.find(", sped up, no roll"), std::string::npos) << calledOff;
    EXPECT_GT(numberAfter(rolled, "at most "), 25.0f) << rolled;
    EXPECT_GT(numberAfter(calledOff, "at most "), 25.0f) << calledOff;
    // Tab held, he slides down the wall much faster than he climbs down it.
    const float climbing = numberAfter(lineWith("fall tower: climbing down at "), "down at ");
    const float sliding = numberAfter(lineWith("fall tower: sliding down at "), "down at ");
    EXPECT_GT(climbing, 0.3f);
    EXPECT_GT(sliding, 2 * climbing);
    expectOnStrip(player->transform().position());
}

// Away from the tower's air the held jump does not slow a fall: its sensor off, he drops as
// fast as he would without it.
TEST_F(ProvingFallTower, OutsideTheTowersAirTheHeldJumpDoesNotSlowTheFall) {
    engine::SceneObject::find("Fall Tower Air")
        ->getComponent<engine::BoxCollider>()
        ->setEnabled(false);
    playStation(content::kFallTowerEnd);
    expectInOrder({"hold Space in the fall", "down, the jump held: "});
    const std::string fall = lineWith("fall tower: down, the jump held");
    EXPECT_GT(numberAfter(fall, "at most "), 22.0f) << fall;
    EXPECT_FALSE(player->getComponent<playerController>()->holdJumpSlowDownFallEnabled);
}

}  // namespace
