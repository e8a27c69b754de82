// The proving ground's gravity ability, played by the pilot through F14: its press turns the
// player's gravity upside down under the canopy, he falls up and stands on its underside, and
// the next press gives him the world's gravity back, down on the ground again.
#include <cstdio>
#include <string>

#include "content/levels/proving/abilityGround/provingGravityAbility.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingGravityAbility : public ProvingStationFixture {
  protected:
    ProvingGravityAbility() : ProvingStationFixture("gravity ability") {}

    // The "(x, y, z)" after `marker` in `line`.
    static engine::Vector3 pointAfter(const std::string& line, const std::string& marker) {
        const size_t at = line.find(marker);
        engine::Vector3 p;
        if (at == std::string::npos) return p;
        std::sscanf(line.c_str() + at + marker.size(), "(%f, %f, %f)", &p.x, &p.y, &p.z);
        return p;
    }
};

TEST_F(ProvingGravityAbility, ItsPressStandsThePlayerOnTheCanopysUndersideAndTheNextBringsHimDown) {
    playStation(content::kGravityAbilityEnd);
    expectInOrder({
        "under the canopy: the player's feet at",
        "press F14: gravity upside down",
        "on the canopy's underside:",
        "press F14: the world's gravity back",
        "back on the ground:",
        "back on the strip",
    });
    const std::string under = lineWith("under the canopy:");
    EXPECT_NEAR(pointAfter(under, "his gravity ").y, -1, 0.01f) << under;

    // Upside down against the underside, 4 m up: his up and his gravity point the other way.
    const std::string above = lineWith("on the canopy's underside:");
    EXPECT_NEAR(pointAfter(above, "feet at ").y, 4, 0.15f) << above;
    EXPECT_NEAR(pointAfter(above, "his up ").y, -1, 0.05f) << above;
    EXPECT_NEAR(pointAfter(above, "his gravity ").y, 1, 0.01f) << above;

    const std::string back = lineWith("back on the ground:");
    EXPECT_NEAR(pointAfter(back, "feet at ").y, 0, 0.1f) << back;
    EXPECT_NEAR(pointAfter(back, "his up ").y, 1, 0.05f) << back;
    EXPECT_NEAR(pointAfter(back, "his gravity ").y, -1, 0.01f) << back;
    expectOnStrip(player->transform().position());
}

}  // namespace
