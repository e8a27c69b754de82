// The proving ground's teleport, played by the pilot through F13: a tap too brief to aim and an
// aim at the open sky move nobody; held, the key aims where the view meets the plinth's top, and
// let go it flies the player up there, 1.5 m above the ground no walk reaches; a second teleport
// brings him down north-east of it.
#include <cstdio>
#include <string>

#include "content/levels/proving/abilityGround/provingTeleport.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/powers/abilities/playerAbilitiesSystem.h"
#include "src/powers/abilities/playerTeleportSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTeleport : public ProvingStationFixture {
  protected:
    ProvingTeleport() : ProvingStationFixture("teleport") {}

    // The "x, y, z" after `marker` in `line`.
    static engine::Vector3 pointAfter(const std::string& line, const std::string& marker) {
        const size_t at = line.find(marker);
        engine::Vector3 p;
        if (at == std::string::npos) return p;
        std::sscanf(line.c_str() + at + marker.size(), "(%f, %f, %f)", &p.x, &p.y, &p.z);
        return p;
    }
};

TEST_F(ProvingTeleport, HeldItFliesThePlayerOntoThePlinthAndDownAgainATapOrTheOpenSkyMovesNobody) {
    playStation(content::kTeleportEnd);
    expectInOrder({
        "tap F13, too briefly to aim",
        "after the tap: the player at",
        "hold F13, aim at the open sky over the plinth",
        "the teleport aims: open air at",
        "let go of F13",
        "after the teleport: the player at",
        "hold F13, aim at the plinth's top",
        "the teleport aims: a surface at",
        "let go of F13",
        "the player flies from",
        "the flight ends:",
        "after the teleport: the player at",
        "hold F13, aim at the ground north-east of the plinth",
        "the teleport aims: a surface at",
        "the player flies from",
        "the flight ends:",
        "back on the strip",
    });
    // The tap neither aimed nor flew: the first aim comes after the hold.
    EXPECT_LT(lineOf("teleport: hold F13, aim at the open sky"),
              lineOf("teleport: the teleport aims"));
    const std::string tapped = lineWith("after the tap:");
    const engine::Vector3 still = pointAfter(tapped, "the player at ");
    EXPECT_NEAR(still.x, -104, 0.6f) << tapped;
    EXPECT_NEAR(still.y, 0, 0.05f) << tapped;

    // The first aim is 0.4 m above the plinth's top, within its square; the player stands
    // there after the flight, on his feet.
    // Aimed at the open sky, the release gave him his control back where he stood.
    const std::string sky = lineWith("after the teleport:");
    EXPECT_NE(sky.find("on his feet, 0.0 m from where he set off"), std::string::npos) << sky;
    EXPECT_EQ(lineOf("teleport: the player flies from"),
              lineOf("teleport: the player flies from", "teleport",
                     lineOf("teleport: hold F13, aim at the plinth's top")));

    const engine::Vector3 aim = pointAfter(lineWith("the teleport aims: a surface at"), "at ");
    EXPECT_NEAR(aim.y, 1.9f, 0.05f);
    EXPECT_NEAR(aim.x, -115, 2.4f);
    EXPECT_NEAR(aim.z, -5.4f, 2.4f);
    const int up = lineOf("teleport: after the teleport:", "teleport",
                          lineOf("teleport: hold F13, aim at the plinth's top"));
    ASSERT_GE(up, 0);
    const std::string onPlinth = lines[static_cast<size_t>(up)];
    const engine::Vector3 top = pointAfter(onPlinth, "the player at ");
    EXPECT_NEAR(top.y, 1.5f, 0.1f) << onPlinth;
    EXPECT_NEAR(top.x, -115, 2.5f) << onPlinth;
    EXPECT_NE(onPlinth.find("on his feet"), std::string::npos) << onPlinth;

    // Down again on the ground north-east of it, his control back.
    const int down = lineOf("teleport: after the teleport:", "teleport", up + 1);
    ASSERT_GE(down, 0);
    const std::string onGround = lines[static_cast<size_t>(down)];
    const engine::Vector3 below = pointAfter(onGround, "the player at ");
    EXPECT_NEAR(below.y, 0, 0.1f) << onGround;
    EXPECT_NEAR(below.x, -108, 1.5f) << onGround;
    EXPECT_NEAR(below.z, 6, 1.5f) << onGround;
    auto* motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_FALSE(motor->isUsingAbilityActive());
    expectOnStrip(player->transform().position());
}

}  // namespace
