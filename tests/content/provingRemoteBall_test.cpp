// The proving ground's remote ball, played by the pilot: the remote control's key with the view
// on the ball takes it over; the stick then rolls the ball, not the player, the run key makes
// it run, the crouch key brakes it and the fire-power key gives it an impulse; the key again
// hands it back, a loose body of its own that rolls on with the speed it had.
#include <string>

#include "content/levels/proving/spellGround/provingRemoteBall.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/powers/remoteControl/overrideController.h"
#include "src/powers/remoteControl/overrideElementControlSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingRemoteBall : public ProvingStationFixture {
  protected:
    ProvingRemoteBall() : ProvingStationFixture("remote ball") {}

    // The number after `label` in the station's line that holds `text`; -1 when missing.
    static float numberIn(const std::string& text, const std::string& label) {
        const std::string line = lineWith("remote ball: " + text);
        const size_t at = line.find(label);
        return at == std::string::npos ? -1.0f : std::stof(line.substr(at + label.size()));
    }
    static float speedAt(const std::string& text) { return numberIn(text, "its speed "); }
};

TEST_F(ProvingRemoteBall, TheStickRunBrakeAndImpulseDriveTheBallUntilTheKeyHandsItBack) {
    playStation(content::kRemoteBallEnd);
    expectInOrder({
        "press Menu at the ball",
        "the ball is under remote control",
        "push the stick forward: the ball at z -12.0, its speed 0.0 m/s",
        "hold Left Shift:",
        "let go of the stick and Left Shift:",
        "hold Left Control:",
        "let go of Left Control:",
        "press B:",
        "after the impulse:",
        "press Menu again: the player still at z -16.5",
        "the remote control ends",
        "let go: the ball rolls loose",
        "back on the strip",
    });
    const float pushed = speedAt("hold Left Shift:");
    const float ran = speedAt("let go of the stick and Left Shift:");
    const float braking = speedAt("hold Left Control:");
    const float braked = speedAt("let go of Left Control:");
    const float beforeImpulse = speedAt("press B:");
    const float afterImpulse = speedAt("after the impulse:");
    EXPECT_GT(pushed, 1);
    EXPECT_GT(ran, pushed * 1.5f);
    EXPECT_LT(braked, braking / 3);
    EXPECT_GT(afterImpulse, beforeImpulse + 3);
    // Rolled north along the view, and on past the hand-back.
    EXPECT_GT(numberIn("after the impulse:", "the ball at z "), -4);
    EXPECT_GT(speedAt("let go:"), 0.5f);

    auto* registry = player->getComponent<playerComponentsManager>();
    ASSERT_NE(registry, nullptr);
    ASSERT_NE(registry->getOverrideElementControlSystem(), nullptr);
    EXPECT_FALSE(registry->getOverrideElementControlSystem()->isUsingOverride());
    // The controller rides in the ball again, still, and the ball has its body back.
    engine::SceneObject* ball = engine::SceneObject::find("Remote Ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_NE(ball->getComponent<engine::Rigidbody>(), nullptr);
    auto* controller = ball->getComponentInChildren<overrideController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_FALSE(controller->controllerEnabled);
    expectOnStrip(player->transform().position());
}

}  // namespace
