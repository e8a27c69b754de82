// The proving ground's turret robot, played by the pilot through the use key: the button raises
// both guns and the machine gun fires at the target until the button lowers them again.
#include <string>

#include "content/levels/proving/strip/provingTurret.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/combat/health/health.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTurret : public ProvingStationFixture {
  protected:
    ProvingTurret() : ProvingStationFixture("turret") {}
};

TEST_F(ProvingTurret, ItsButtonRaisesTheGunsThatShootTheTargetAndLowersThemAgain) {
    playStation(content::kTurretEnd);
    expectInOrder({
        "the robot's guns hang lowered: machine gun at 55 degrees, cannon at 55; the target has "
        "300 health",
        "press E at the Turret Button",
        "the machine gun opens fire",
        "the guns are raised: machine gun at 0 degrees, cannon at 0",
        "press E at the Turret Button",
        "the machine gun stops",
        "the guns are lowered: machine gun at 55 degrees, cannon at 55",
        "back on the strip",
    });
    engine::SceneObject* target = engine::SceneObject::find("Turret Target");
    ASSERT_NE(target, nullptr);
    const float left = target->getComponent<health>()->getCurrentHealthAmount();
    EXPECT_LT(left, 300);
    // The gun stopped with the lowering: the target kept what it had then.
    const std::string lowered = lineWith("the guns are lowered:");
    EXPECT_NE(lowered.find("the target has " + std::to_string(static_cast<int>(left)) + " health"),
              std::string::npos)
        << lowered;
    expectOnStrip(player->transform().position());
}

}  // namespace
