// The devices area of the demo level run for fixed frames: the pilot uses the terminal (the
// camera flies to its screen and back), unlocks the storehouse door with the key it picked up,
// opens the hall door into the back room and returns to the open strip, all through the use key.
#include <algorithm>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/compound/demoDevices.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/character/controller/playerController.h"
#include "src/devices/doors/doorSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoDevicesArea : public testing_support::DemoLevelFixture {
  protected:
    DemoDevicesArea() : DemoLevelFixture(content::kCompoundLevel) {}
};

TEST_F(DemoDevicesArea, ThePilotUsesTheTerminalAndBothDoorsAndReturnsToTheStrip) {
    engine::Camera* camera = engine::Camera::main();
    ASSERT_NE(camera, nullptr);
    engine::Transform* cameraParent = camera->transform().parent();
    const engine::Vector3 cameraHome = camera->transform().position();

    // Earlier areas may run late: the area's own last line ends the run.
    while (lineOf("devices: back on the strip") < 0 &&
           engine::Time::time() < content::kDevicesEnd + 20)
        step(1);

    const std::vector<std::string> expected = {
        "devices: prompt \"[E] Log in Terminal\"",
        "devices: press E at the Terminal",
        "devices: the camera looks at the terminal's screen",
        "devices: press E to leave the terminal",
        "devices: the camera is back and the player has control",
        "devices: prompt \"[E] Unlock Storehouse Door\"",
        "devices: press E at the Storehouse Door",
        "devices: the Storehouse Door is unlocked and open",
        "devices: prompt \"[E] Open Hall Door\"",
        "devices: press E at the Hall Door",
        "devices: the Hall Door is open",
        "devices: back on the strip",
    };
    int previous = -1;
    for (const std::string& line : expected) {
        SCOPED_TRACE(line);
        const int at = lineOf(line);
        ASSERT_GE(at, 0);
        EXPECT_GT(at, previous);
        previous = at;
    }

    // The camera is home again (on its rig, or at its own pose when it hangs at the scene root),
    // the player has its control and stands on the strip.
    EXPECT_EQ(camera->transform().parent(), cameraParent);
    if (!cameraParent) {
        EXPECT_EQ(camera->transform().position(), cameraHome);
    }
    auto* motor = player->getComponent<playerController>();
    ASSERT_NE(motor, nullptr);
    EXPECT_TRUE(motor->canMove);
    EXPECT_FALSE(motor->usingDevice);
    const engine::Vector3 at = player->transform().position();
    EXPECT_GT(at.z, -4.5f);
    EXPECT_LT(at.x, 17.0f);

    // Both doors stay open; the storehouse door is no longer locked.
    engine::SceneObject* store = engine::SceneObject::find("Storehouse Door");
    engine::SceneObject* hall = engine::SceneObject::find("Hall Door");
    ASSERT_NE(store, nullptr);
    ASSERT_NE(hall, nullptr);
    EXPECT_FALSE(store->getComponent<doorSystem>()->locked);
    EXPECT_TRUE(store->getComponent<doorSystem>()->isDoorOpened());
    EXPECT_TRUE(hall->getComponent<doorSystem>()->isDoorOpened());
}

}  // namespace
