// A fall hurts the player in a level with no damage area of its own: dropped from a height onto
// the compound's ground, he lands, and his health loses what the fall took; a step down costs
// nothing.
#include <string>

#include "content/scenes/levelKit.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/text.h"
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

// The HUD's message says what the landing that hurt took; a fast landing from too short a time in
// the air to hurt (a drop at launch speed from a few metres) counts as a fall but says nothing,
// rather than the last hard landing's amount again.
class HardLandingMessage : public testing_support::PlayedByHand {
  protected:
    HardLandingMessage() : PlayedByHand(content::kCompoundLevel, {"no area"}) {}

    void dropFrom(float height, float downwardSpeed) {
        auto* motor = part<playerController>();
        const Vector3 at = player->transform().position();
        player->transform().setPosition(Vector3(at.x, height, at.z));
        if (auto* body = player->getComponent<engine::Rigidbody>())
            body->setVelocity(Vector3(0, -downwardSpeed, 0));
        step(2);
        ASSERT_FALSE(motor->isPlayerOnGround());
        for (int i = 0; i < 600 && !motor->isPlayerOnGround(); ++i) step(1);
        ASSERT_TRUE(motor->isPlayerOnGround());
        step(3);
    }
    static bool messageShown() {
        const engine::SceneObject* panel = engine::SceneObject::find("Message Panel");
        return panel && panel->activeInHierarchy();
    }
    static std::string messageText() {
        const engine::SceneObject* o = engine::SceneObject::find("Message Panel Text");
        const auto* text = o ? o->getComponent<engine::Text>() : nullptr;
        return text ? text->text : std::string();
    }
};

TEST_F(HardLandingMessage, OnlyALandingThatHurtsSaysSo) {
    auto* motor = part<playerController>();
    health* life = part<health>();
    dropFrom(20, 0);
    if (HasFatalFailure()) return;
    ASSERT_GT(motor->lastFallDamageAmount, 0);
    ASSERT_TRUE(messageShown());
    EXPECT_EQ(messageText(),
              content::format("Hard landing: %.0f health lost", motor->lastFallDamageAmount));
    for (int i = 0; i < 600 && messageShown(); ++i) step(1);
    ASSERT_FALSE(messageShown());

    const float before = life->healthAmount;
    dropFrom(3, 30);
    if (HasFatalFailure()) return;
    ASSERT_GT(motor->currentFallSpeed, motor->minPlayerVelocityToApplyDamageThirdPerson)
        << "the landing did not count as a fall";
    EXPECT_FLOAT_EQ(life->healthAmount, before);
    EXPECT_FALSE(messageShown()) << messageText();
}

}  // namespace
