// The vehicles area of the demo level run for fixed frames: the player walks to the car, gets
// in with the use key, drives a lap (accelerating, steering, skidding, braking) and gets out
// beside it. Earlier areas may run late, so the test follows the area's own journal lines.
#include <algorithm>
#include <string>
#include <vector>

#include "content/scenes/demoLevel.h"
#include "content/scenes/demoVehicles.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoVehiclesArea : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;

    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene("DemoLevel");
        step(1);
    }
    int lineOf(const std::string& text) const {
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (lines[i].find("vehicles: ") != std::string::npos &&
                lines[i].find(text) != std::string::npos)
                return static_cast<int>(i);
        return -1;
    }
};

TEST_F(DemoVehiclesArea, ThePlayerDrivesALapAndGetsOutBesideTheCar) {
    while (engine::Time::time() < content::kVehiclesEnd + 5 && lineOf("got out") < 0) step(1);
    for (const char* stage : {"got in the car as its driver, the engine runs: yes", "accelerate",
                              "steer", "brake", "stopped", "got out next to the car"})
        EXPECT_GE(lineOf(stage), 0) << stage;
    // In order: in, drive, out.
    EXPECT_LT(lineOf("got in"), lineOf("accelerate"));
    EXPECT_LT(lineOf("brake"), lineOf("got out"));
    // Skids were laid during the lap.
    const std::string stopped = lines[std::max(0, lineOf("stopped"))];
    EXPECT_EQ(stopped.find("skid marks laid: 0"), std::string::npos) << stopped;
    // Out beside the car, within the area.
    engine::SceneObject* player = engine::SceneObject::findWithTag("Player");
    ASSERT_NE(player, nullptr);
    const engine::Vector3 at = player->transform().position();
    EXPECT_GE(at.x, 22.0f);
    EXPECT_LE(at.x, 48.0f);
    EXPECT_GE(at.z, 28.0f);
    EXPECT_LE(at.z, 48.0f);
    EXPECT_EQ(player->transform().parent(), nullptr);
}

}  // namespace
