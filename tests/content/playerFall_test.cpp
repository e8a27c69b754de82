// A fall hurts the player in a level with no damage area of its own: dropped from a height onto
// the compound's ground, he lands, and his health loses what the fall took; a step down costs
// nothing.
#include <string>

#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/character/controller/playerController.h"
#include "src/combat/health/health.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::Vector3;

struct FallCase {
    const char* name;
    float height;
    bool hurts;
};

class PlayerFall : public testing_support::PlayedByHand,
                   public ::testing::WithParamInterface<FallCase> {
  protected:
    PlayerFall() : PlayedByHand(content::kCompoundLevel, {"no area"}) {}
};

TEST_P(PlayerFall, ALandingFromHighUpTakesHealth) {
    auto* motor = part<playerController>();
    health* life = part<health>();
    const float before = life->healthAmount;
    const Vector3 at = player->transform().position();
    player->transform().setPosition(Vector3(at.x, GetParam().height, at.z));
    step(10);
    ASSERT_FALSE(motor->isPlayerOnGround());
    for (int i = 0; i < 600 && !motor->isPlayerOnGround(); ++i) step(1);
    ASSERT_TRUE(motor->isPlayerOnGround());
    step(5);
    if (GetParam().hurts) {
        EXPECT_GT(motor->lastFallDamageAmount, 0);
        EXPECT_FLOAT_EQ(life->healthAmount, before - motor->lastFallDamageAmount);
    } else {
        EXPECT_FLOAT_EQ(life->healthAmount, before);
    }
}

const FallCase kFalls[] = {{"FromTwentyMetres", 20, true}, {"FromTwoMetres", 2, false}};

void PrintTo(const FallCase& c, std::ostream* os) {
    *os << c.name;
}

INSTANTIATE_TEST_SUITE_P(Heights, PlayerFall, ::testing::ValuesIn(kFalls),
                         [](const ::testing::TestParamInfo<FallCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
