// The proving ground's hackable turret: it fires at the player in front of it, its panel on
// the back is used with the use key and hacked with the arrow keys, and the hacked turret joins
// the player's side and holds its fire.
#include <string>

#include "content/levels/proving/strip/provingTurretHack.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/turrets/manageAITarget.h"
#include "src/camera/playerCamera.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/electronicDevice.h"
#include "src/devices/terminals/hackTerminal.h"
#include "tests/content/provingStation.h"

namespace {

using testing_support::ProvingStationFixture;

class ProvingTurretHack : public ProvingStationFixture {
  protected:
    ProvingTurretHack() : ProvingStationFixture("turret hack") {}
};

TEST_F(ProvingTurretHack, TheHackedTurretJoinsThePlayersSideAndHoldsItsFire) {
    playStation(content::kTurretHackEnd);
    expectInOrder({
        "the turret's faction is Bandits, tagged Untagged",
        "press E at the Turret Hack Panel",
        "the turret knows it is being hacked",
        "the hack panel shows its row of 4 symbols",
        "press the",
        "the panel is hacked: the turret's faction is Player, tagged friend",
        "press E to leave the panel",
        "in front of it for 3 s more: 0 shots since the hack, his health held",
        "back on the strip",
    });
    // Before the hack the turret fired at him and hurt him.
    const std::string before = lineWith("in front of it for 3 s: the turret fired");
    EXPECT_EQ(before.find("fired 0 shots"), std::string::npos) << before;
    EXPECT_EQ(before.find("health 100.0"), std::string::npos) << before;

    auto eyes = engine::findObjectsOfType<manageAITarget>();
    ASSERT_EQ(eyes.size(), 1u);
    EXPECT_FALSE(eyes[0]->hacking);
    EXPECT_EQ(eyes[0]->sceneObject().tag(), "friend");
    // Hacked and its screen sent back, the panel has turned itself off; its device is left.
    EXPECT_TRUE(engine::findObjectsOfType<hackTerminal>().empty());
    auto devices = engine::findObjectsOfType<electronicDevice>();
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_FALSE(devices[0]->usingDevice);
    expectOnStrip(player->transform().position());
    // The panel's arrow keys are also the camera's lean, lock-on and look-behind keys: they
    // left the view as it was while the panel was in use.
    playerCamera* camera = player->getComponent<playerComponentsManager>()->getPlayerCamera();
    ASSERT_NE(camera, nullptr);
    EXPECT_FALSE(camera->isLeanActive()) << "the hack's arrows leaned the view";
}

}  // namespace
