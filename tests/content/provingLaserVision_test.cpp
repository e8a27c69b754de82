// The proving ground's laser vision, played by the pilot through the power keys: held on, the
// beam from the eyes cuts the log it sweeps over, once per sweep, and goes out on the release.
#include <string>

#include "content/levels/proving/strip/provingLaserVision.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/combat/melee/slicing/surfaceToSlice.h"
#include "src/powers/laserVision/laserVisionSystem.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingLaserVision : public ProvingStationFixture {
  protected:
    ProvingLaserVision() : ProvingStationFixture("laser vision") {}
};

TEST_F(ProvingLaserVision, ItsBeamCutsTheLogItSweepsAcrossWhileThePowerIsHeld) {
    playStation(content::kLaserVisionEnd);
    expectInOrder({
        "the log stands whole: the log in 1 piece",
        "press U, aim the power",
        "hold B: laser vision",
        "the laser beam shines from the eyes",
        "after the first sweep: the log in 2 pieces",
        "let go of B",
        "the laser beam is out",
        "after the second sweep: the log in",
        "back on the strip",
    });
    // The second sweep cuts the pieces of the first again; nothing is cut once the beam is out.
    const std::string second = lineWith("after the second sweep:");
    const int pieces = std::stoi(second.substr(second.find("the log in ") + 11));
    EXPECT_GT(pieces, 2) << second;
    int now = 0;
    for (surfaceToSlice* s : engine::findObjectsOfType<surfaceToSlice>())
        if (s->sceneObject().activeInHierarchy()) ++now;
    EXPECT_EQ(now, pieces);
    expectOnStrip(player->transform().position());
}

// A quick tap of the fire-power key, let go on the next frame, switches the vision on and off
// again: the release reaches the power however soon it follows the press.
TEST_F(ProvingLaserVision, ATapOfTheFireKeyLeavesTheBeamOut) {
    playStation(content::kLaserVisionEnd);
    auto* vision = player->getComponent<laserVisionSystem>();
    ASSERT_NE(vision, nullptr);
    engine::ScriptedInput& keys = engine::InputSystem::current()->scripted();
    const auto tap = [&](engine::KeyCode key) {
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(30);
    };
    tap(engine::KeyCode::U);
    keys.pressKey(engine::KeyCode::B);
    step(1);
    EXPECT_TRUE(vision->laserVisionActive);
    keys.releaseKey(engine::KeyCode::B);
    step(30);
    EXPECT_FALSE(vision->laserVisionActive);
}

}  // namespace
