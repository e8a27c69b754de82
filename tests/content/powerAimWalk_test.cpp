// Walking with a power aimed, played by hand: facing the camera, the walk key moves the player as
// far as it does without the aim (within 30%, the start and stop blend otherwise), and the other
// walk keys move him back and to either side.
#include <gtest/gtest.h>

#include "content/scenes/levelNames.h"
#include "src/powers/energyPowers/otherPowers.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::Vector3;

class PowerAimWalk : public testing_support::PlayedByHand {
  protected:
    PowerAimWalk() : PlayedByHand(content::kCourseLevel, {"no area"}) {}
    // Where `key` held for 1.5 s takes the player, in his own axes when he set off.
    Vector3 walked(KeyCode key) {
        auto& keys = engine::InputSystem::current()->scripted();
        const engine::Transform& body = player->transform();
        const Vector3 from = body.position();
        const Vector3 forward = body.forward(), right = body.right();
        keys.pressKey(key);
        step(90);
        keys.releaseKey(key);
        const Vector3 by = body.position() - from;
        step(40);
        return Vector3(Vector3::dot(by, right), 0, Vector3::dot(by, forward));
    }
};

TEST_F(PowerAimWalk, TheWalkKeysMoveThePlayerWithAPowerAimedAsWithout) {
    const float plain = walked(KeyCode::W).z;
    ASSERT_GT(plain, 1.0f);
    tap(KeyCode::U);
    ASSERT_TRUE(part<otherPowers>()->isAimingPower());
    step(10);
    EXPECT_GT(walked(KeyCode::W).z, plain * 0.7f) << "forward";
    EXPECT_LT(walked(KeyCode::S).z, -plain * 0.7f) << "back";
    EXPECT_GT(walked(KeyCode::D).x, plain * 0.7f) << "right";
    EXPECT_LT(walked(KeyCode::A).x, -plain * 0.7f) << "left";
    EXPECT_TRUE(part<otherPowers>()->isAimingPower());
}

}  // namespace
