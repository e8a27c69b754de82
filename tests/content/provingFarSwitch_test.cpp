// The proving ground's far switch, played by the pilot through the power keys: the lever high
// on its post is out of the use key's reach, the power fired at the post below it does nothing,
// fired at the lever it pulls it from afar (the gate opens), and fired again pulls it back.
#include <string>

#include "content/levels/proving/powerGround/provingFarSwitch.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/doors/simpleSwitch.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingFarSwitch : public ProvingStationFixture {
  protected:
    ProvingFarSwitch() : ProvingStationFixture("far switch") {}

    static doorSystem* gate() {
        auto gates = engine::findObjectsOfType<doorSystem>();
        return gates.size() == 1 ? gates[0] : nullptr;
    }
    static simpleSwitch* lever() {
        auto levers = engine::findObjectsOfType<simpleSwitch>();
        return levers.size() == 1 ? levers[0] : nullptr;
    }
};

TEST_F(ProvingFarSwitch, ThePowerPullsTheLeverOutOfReachAndNothingThroughThePost) {
    playStation(content::kFarSwitchEnd);
    expectInOrder({
        "the gate is shut, the lever 3.9 m up its post",
        "the use key reaches nothing here",
        "press N, next power",
        "press U, aim the power",
        "press B: the power at the post",
        "after the shot at the post: the gate is shut",
        "press B: the power at the lever",
        "the gate slides open",
        "after the first shot at the lever: the gate is open",
        "press B: the power at the lever again",
        "the gate is shut again",
        "after the second shot at the lever: the gate is shut",
        "back on the strip",
    });
    ASSERT_NE(lever(), nullptr);
    ASSERT_NE(gate(), nullptr);
    EXPECT_FALSE(lever()->switchTurnedOn);
    EXPECT_TRUE(gate()->isDoorClosed());
    expectOnStrip(player->transform().position());
}

// Used from afar, the lever does not stay the use key's device: back on the strip, the use key
// pulls nothing.
TEST_F(ProvingFarSwitch, TheUseKeyDoesNotReachTheLeverOnceThePowerHasUsedIt) {
    playStation(content::kFarSwitchEnd);
    ASSERT_GE(lineOf("far switch: back on the strip"), 0);
    ASSERT_NE(lever(), nullptr);
    engine::ScriptedInput& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(engine::KeyCode::E);
    step(1);
    keys.releaseKey(engine::KeyCode::E);
    step(60);
    EXPECT_FALSE(lever()->switchTurnedOn);
    EXPECT_TRUE(gate()->isDoorClosed());
}

}  // namespace
