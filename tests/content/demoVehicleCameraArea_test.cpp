// The vehicle camera show of the outskirts run for fixed frames: the player gets into the camera
// car, the look turns the chase view and it swings back, the change-camera key gives the
// driver's view and the zoom, back to the chase view, a crash jolts the driver's seat, and the
// player gets out with its own view back, rides a motorbike west through a bend with the keys,
// brakes, gets off and ends on the strip.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "content/levels/outskirts/demoVehicleCamera.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoVehicleCameraArea : public testing_support::DemoLevelFixture {
  protected:
    DemoVehicleCameraArea() : DemoLevelFixture(content::kOutskirtsLevel) {}
};

// The first number in `line` after `after`.
float numberAfter(const std::string& line, const std::string& after) {
    const std::size_t at = line.find(after);
    return at == std::string::npos ? -1 : std::strtof(line.c_str() + at + after.size(), nullptr);
}

TEST_F(DemoVehicleCameraArea,
       TheChaseViewTurnsAndSwingsBackTheDriversViewAndACrashThatJoltsTheSeat) {
    // Searches find active objects only.
    EXPECT_EQ(engine::SceneObject::find("Camera Car"), nullptr) << "switched off before its window";
    while (content::levelTime() < content::kVehicleCameraStart - 0.5f) step(1);
    player->transform().setPosition({14, 0.02f, -2.5f});
    step(1);
    const engine::SceneObject* car = engine::SceneObject::find("Camera Car");
    ASSERT_NE(car, nullptr);
    playerCamera* rig = player->getComponent<playerController>()->playerCameraManager.get();
    ASSERT_NE(rig, nullptr);
    const engine::Transform& lens = rig->getMainCamera()->transform();
    std::string viewWhileDriving;
    while (content::levelTime() < content::kVehicleCameraEnd) {
        step(1);
        if (viewWhileDriving.empty() && lineOf("the look turns", "vehicle camera") >= 0) {
            const engine::Transform* at = &lens;
            while (at->parent()) at = at->parent();
            viewWhileDriving = at->sceneObject().name();
        }
    }
    std::string shown;
    for (const std::string& line : lines)
        if (line.find("vehicle camera: ") != std::string::npos) {
            shown += line + "\n";
            std::printf("%s\n", line.c_str());
        }
    const std::vector<std::string> order = {
        "at the car's door: the use key",
        "got in: the vehicle camera's Third Person view, the camera 6.6 m behind",
        "the look turns the chase view",
        "let go, the chase view swings back behind the car",
        "the change-camera key: the First Person view, a first-person view: yes",
        "the zoom key narrows the view to",
        "the change-camera key again: back to the Third Person view",
        "the crash into the wall jolts the driver's seat",
        "the crash damages the car: health",
        "got out, the view back in the player's own camera: yes",
        "at the motorbike: the use key",
        "on the motorbike, its engine on: the stick rides it west",
        "the gearbox shifts up to gear 2",
        "the bend leans the bike",
        "stopped at",
        "got off the motorbike",
    };
    int at = 0;
    for (const std::string& text : order) {
        const int found = lineOf(text, "vehicle camera", at);
        ASSERT_GE(found, 0) << "missing, in order: " << text << "\n" << shown;
        at = found;
    }
    EXPECT_EQ(viewWhileDriving, "Camera Car Camera");
    EXPECT_GT(numberAfter(lines[lineOf("the look turns")], "chase view "), 15);
    EXPECT_LT(numberAfter(lines[lineOf("swings back")], "behind the car: "), 3);
    EXPECT_LT(numberAfter(lines[lineOf("the zoom key")], "view to "), 40);
    EXPECT_LT(numberAfter(lines[lineOf("the crash damages")], "health "), 99);
    EXPECT_NE(lines[lineOf("the crash damages")].find("the damage shakes the camera"),
              std::string::npos);
    // The ride: through the bend upright, braked to a stop.
    EXPECT_GT(numberAfter(lines[lineOf("the bend leans")], "leans the bike "), 1);
    EXPECT_LT(numberAfter(lines[lineOf("the bend leans")], "tips at most "), 25);
    EXPECT_GT(numberAfter(lines[lineOf("the bend leans")], "the brake key at "), 15);
    EXPECT_LT(numberAfter(lines[lineOf("stopped at")], "stopped at "), 1.5f);
    EXPECT_LT(lineOf("time is up", "vehicle camera"), 0);
    expectOnStrip(player->transform().position());
    EXPECT_FALSE(car->activeSelf()) << "switched off after its window";
}

}  // namespace
