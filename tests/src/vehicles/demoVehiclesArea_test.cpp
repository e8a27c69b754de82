// The vehicles area of the demo level run for fixed frames: the player walks to the car, gets
// in with the use key (the car offered by its devices user), sees through the car's camera while
// driving a lap (accelerating, steering, skidding, braking), gets out beside it with its view
// back in its own rig, and is on the open strip south of the course when the window closes.
#include <algorithm>
#include <string>
#include <vector>

#include "content/game/demoLevel.h"
#include "content/levels/outskirts/demoVehicles.h"
#include "engine/animation/animator.h"
#include "engine/animation/humanBodyBones.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoVehiclesArea : public testing_support::DemoLevelFixture {
  protected:
    DemoVehiclesArea() : DemoLevelFixture(content::kOutskirtsLevel) {}
    static int lineOf(const std::string& text) {
        return DemoLevelFixture::lineOf(text, "vehicles");
    }
};

// The object at the top of `t`'s parents.
const engine::SceneObject* rootOf(const engine::Transform& t) {
    const engine::Transform* at = &t;
    while (at->parent()) at = at->parent();
    return &at->sceneObject();
}

TEST_F(DemoVehiclesArea, ThePlayerDrivesALapAndWalksBackToTheStrip) {
    playerCamera* rig = player->getComponent<playerController>()->playerCameraManager.get();
    ASSERT_NE(rig, nullptr);
    const engine::Transform& lens = rig->getMainCamera()->transform();
    const engine::SceneObject* car = engine::SceneObject::find("Car");
    ASSERT_NE(car, nullptr);
    std::string viewWhileDriving, viewAfter;
    float lensToCar = 0;
    // Until the area's window on the level's clock closes (the level is built again later, by
    // the pause menu's load).
    while (content::levelTime() < content::kVehiclesEnd + 1) {
        step(1);
        if (viewWhileDriving.empty() && lineOf("accelerate") >= 0 && lineOf("got out") < 0) {
            step(40);  // past the half-second glide into the car's view
            viewWhileDriving = rootOf(lens)->name();
            lensToCar = engine::Vector3::distance(lens.position(), car->transform().position());
        }
        if (viewAfter.empty() && lineOf("got out") >= 0) {
            step(40);
            viewAfter = rootOf(lens)->name();
            EXPECT_LT(lens.localPosition().magnitude(), 0.01f);  // settled in its holder
        }
    }
    for (const char* stage :
         {"the car is offered: the use key", "got in the car as its driver, the engine runs: yes",
          "accelerate", "steer", "brake", "stopped", "got out next to the car"})
        EXPECT_GE(lineOf(stage), 0) << stage;
    // In order: in, drive, out.
    EXPECT_LT(lineOf("got in"), lineOf("accelerate"));
    EXPECT_LT(lineOf("brake"), lineOf("got out"));
    // Skids were laid during the lap.
    const std::string stopped = lines[std::max(0, lineOf("stopped"))];
    EXPECT_EQ(stopped.find("skid marks laid: 0"), std::string::npos) << stopped;
    // The driver saw through the car's chase camera, and has its own view back after.
    EXPECT_EQ(viewWhileDriving, "Car Camera");
    EXPECT_GT(lensToCar, 4.0f);
    EXPECT_EQ(viewAfter, rootOf(rig->transform())->name());
    // Back on the open strip south of the course, on its own feet, when the window has closed.
    const engine::Vector3 at = player->transform().position();
    expectOnStrip(at);
    EXPECT_EQ(player->transform().parent(), nullptr);
}

// Seated at the wheel: in the animator's driving state, the hips down on the seat rather than a
// standing height above it, both hands on the steering wheel's rim; standing again once out.
TEST_F(DemoVehiclesArea, TheDriverSitsInTheSeatWithHisHandsOnTheWheel) {
    const engine::SceneObject* car = engine::SceneObject::find("Car");
    ASSERT_NE(car, nullptr);
    const engine::Transform* seat = car->transform().find("Driver Seat");
    const engine::Transform* wheel = car->transform().find("Steering Wheel");
    ASSERT_TRUE(seat && wheel);
    while (lineOf("accelerate") < 0 && engine::Time::time() < content::kVehiclesEnd) step(1);
    step(60);  // into the seat and the pose
    engine::Animator* animator = player->getComponent<engine::Animator>();
    ASSERT_NE(animator, nullptr);
    const engine::Transform* hips = animator->getBoneTransform(engine::HumanBodyBones::Hips);
    const engine::Transform* left = animator->getBoneTransform(engine::HumanBodyBones::LeftHand);
    const engine::Transform* right = animator->getBoneTransform(engine::HumanBodyBones::RightHand);
    ASSERT_TRUE(hips && left && right);
    EXPECT_TRUE(animator->getCurrentAnimatorStateInfo(0).isName("Driving"));
    const float seatedHips = hips->position().y - seat->position().y;
    EXPECT_LT(seatedHips, 0.5f) << "hips above the seat";
    const engine::Transform* leftGrip = wheel->find("Left Hand Grip");
    const engine::Transform* rightGrip = wheel->find("Right Hand Grip");
    ASSERT_TRUE(leftGrip && rightGrip);
    EXPECT_LT(engine::Vector3::distance(left->position(), leftGrip->position()), 0.12f);
    EXPECT_LT(engine::Vector3::distance(right->position(), rightGrip->position()), 0.12f);

    while (lineOf("got out") < 0 && engine::Time::time() < content::kVehiclesEnd) step(1);
    step(60);
    EXPECT_FALSE(animator->getCurrentAnimatorStateInfo(0).isName("Driving"));
    EXPECT_GT(hips->position().y - player->transform().position().y, 0.85f) << "standing";
}

}  // namespace
