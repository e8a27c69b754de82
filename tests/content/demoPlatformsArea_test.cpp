// The platforms area of the harbour, played alone: the teleporter sends the player onto the
// tower, the bridge falls away behind him and comes back, the zipline carries him down to the
// west, the jump pad throws him along its arc, and the pilot walks back to the strip.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/harbour/demoPlatforms.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/rigidbody.h"
#include "src/character/controller/playerController.h"
#include "src/devices/platforms/fallingPlatform.h"
#include "src/devices/zipline.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoPlatformsArea : public testing_support::DemoLevelFixture {
  protected:
    DemoPlatformsArea() : DemoLevelFixture(content::kHarbourLevel) {}
};

TEST_F(DemoPlatformsArea, ThePilotRidesTheTeleporterZiplineAndJumpPadAndReturns) {
    // Before its window the area is switched off.
    EXPECT_EQ(engine::SceneObject::find("Platforms Area"), nullptr);
    runUntil(content::kPlatformsStart + 0.1f);
    engine::Ref<engine::SceneObject> area = engine::SceneObject::find("Platforms Area");
    ASSERT_NE(area.get(), nullptr);

    while (lineOf("platforms: back on the strip") < 0 &&
           content::levelTime() < content::kPlatformsEnd)
        step(1);

    const std::vector<std::string> expected = {
        "platforms: the teleporter sends the player onto the tower",
        "platforms: press E at the Zipline",
        "platforms: the zipline carries the player",
        "platforms: the zipline lets go at the far end",
        "platforms: the jump pad throws the player toward its target",
        "platforms: the player lands",
        "platforms: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }
    // The bridge falls a while after the first step on it, so its lines interleave with the rest.
    EXPECT_GT(lineOf("platforms: the falling bridge is back in place"),
              lineOf("platforms: the falling bridge drops"));
    EXPECT_GE(lineOf("platforms: the falling bridge drops"), 0);
    EXPECT_LT(lineOf("gave up"), 0);

    engine::SceneObject* bridge = engine::SceneObject::find("Falling Bridge");
    ASSERT_NE(bridge, nullptr);
    EXPECT_NEAR(bridge->transform().position().y, 3.9f, 0.02f);
    engine::SceneObject* line = engine::SceneObject::find("Zipline");
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->getComponent<zipline>()->usingZipline);
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    auto* motor = runner->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_TRUE(motor->enabled());
    EXPECT_FALSE(motor->usingDevice);
    EXPECT_EQ(runner->transform().parent(), nullptr);
    expectOnStrip(runner->transform().position());

    // After its window the area is switched off again.
    while (content::levelTime() < content::kPlatformsEnd + 1) step(30);
    EXPECT_FALSE(area->activeSelf());
}

TEST_F(DemoPlatformsArea, ASecondUseFarDownTheCableLetsGoAndThrowsThePlayerOn) {
    engine::SceneObject* line = nullptr;
    zipline* ride = nullptr;
    while (content::levelTime() < content::kPlatformsEnd && !(ride && ride->usingZipline)) {
        step(1);
        line = engine::SceneObject::find("Zipline");
        ride = line ? line->getComponent<zipline>() : nullptr;
    }
    ASSERT_TRUE(ride && ride->usingZipline);
    const engine::Vector3 start = line->transform().position();
    const auto flatFromStart = [&] {
        engine::Vector3 d = player->transform().position() - start;
        d.y = 0;
        return d.magnitude();
    };
    // Well past the distance the player's device user selects devices within.
    while (ride->usingZipline && flatFromStart() < 6) step(1);
    ASSERT_TRUE(ride->usingZipline);
    const float alongAtPress = flatFromStart();

    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(engine::KeyCode::E);
    step(1);
    keys.releaseKey(engine::KeyCode::E);
    step(2);

    EXPECT_FALSE(ride->usingZipline);
    EXPECT_EQ(player->transform().parent(), nullptr);
    auto* motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_TRUE(motor->enabled());
    EXPECT_FALSE(motor->usingDevice);
    // Thrown on down the line (to the west), well short of its far end.
    const engine::Rigidbody* body = player->getComponent<engine::Rigidbody>();
    ASSERT_NE(body, nullptr);
    EXPECT_LT(body->velocity().x, -4.0f);
    EXPECT_LT(alongAtPress, 12.0f);
}

}  // namespace
