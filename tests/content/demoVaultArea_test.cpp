// The vault area of the compound, run in its level after the level's other areas: the switch
// unlocks the hologram door, its panel opens it, the padlock opens on its combination typed
// with the digit keys and frees the lift, the console shows and turns the vault's camera, the
// lift carries the player up and down, a tile puzzle is solved after a wrong first press, and
// the pilot walks back to the strip.
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoVault.h"
#include "content/scenes/levelKit.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/character/controller/playerController.h"
#include "src/devices/doors/doorSystem.h"
#include "src/devices/terminals/padlockSystem.h"
#include "src/devices/terminals/securityCamera.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoVaultArea : public testing_support::DemoLevelFixture {
  protected:
    DemoVaultArea() : DemoLevelFixture(content::kCompoundLevel) {}
};

TEST_F(DemoVaultArea, ThePilotWorksTheVaultsDevicesAndReturnsToTheStrip) {
    while (lineOf("vault: back on the strip") < 0 && content::levelTime() < content::kVaultEnd + 20)
        step(1);

    const std::vector<std::string> expected = {
        "vault: press E at the Vault Switch",
        "vault: the vault door's panel is unlocked",
        "vault: press E at the Vault Door Panel",
        "vault: the vault door is open",
        "vault: press E at the Vault Padlock",
        "vault: press 9 on the padlock",
        "vault: the padlock is open: 908",
        "vault: press E at the Security Console",
        "vault: the console shows the vault camera's view",
        "vault: hold D to turn the camera",
        "vault: press E to leave the console",
        "vault: press E at the Lift Button",
        "vault: the lift carried the player to the upper floor",
        "vault: press E to ride down",
        "vault: the lift is back down",
        "vault: press E at the Green Tile",
        "vault: the tiles start over",
        "vault: press E at the Blue Tile",
        "vault: press E at the Red Tile",
        "vault: the tile puzzle is solved",
        "vault: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }

    engine::SceneObject* door = engine::SceneObject::find("Vault Door");
    ASSERT_NE(door, nullptr);
    EXPECT_FALSE(door->getComponent<doorSystem>()->locked);
    EXPECT_TRUE(door->getComponent<doorSystem>()->isDoorOpened());
    engine::SceneObject* mount = engine::SceneObject::find("Vault Camera");
    ASSERT_NE(mount, nullptr);
    auto* watched = mount->getComponent<securityCamera>();
    EXPECT_GT(watched->lookAngle.x, 10.0f);  // turned by the held D key
    EXPECT_FALSE(watched->activated);        // nobody watches it any more
    // The save rebuild area builds the level again from its slot: find the player anew.
    engine::SceneObject* runner = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(runner, nullptr);
    auto* motor = runner->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_TRUE(motor->canMove);
    EXPECT_FALSE(motor->usingDevice);
    EXPECT_EQ(runner->transform().parent(), nullptr);
    expectOnStrip(runner->transform().position());
}

}  // namespace
