// A companion who follows the player rides with him: the player gets into a car with the use
// key and drives off, and when he stops the companion catches up with the car
// and takes its free seat.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/characters/aiCharacterTemplate.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/levelBuilder.h"
#include "content/scenes/levelNames.h"
#include "content/vehicles/carTemplate.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/behaviors/AIFireWeaponsSystemBrain.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/controllers/carController.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "src/vehicles/riders/IKDrivingSystem.h"
#include "tests/support/demoLevelFixture.h"

namespace {

using engine::Vector3;

// The compound's ground and the player alone: none of its areas.
class CompanionRidesAlong : public testing_support::DemoLevelFixture {
  protected:
    CompanionRidesAlong() : DemoLevelFixture(content::kCompoundLevel) {
        content::setLevelAreasOnly({"no area"});
    }
    ~CompanionRidesAlong() override { content::setLevelAreasOnly({}); }

    void tap(engine::KeyCode key) {
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(key);
        step(1);
        keys.releaseKey(key);
        step(1);
    }
};

TEST_F(CompanionRidesAlong, TheCompanionCatchesUpWithTheStoppedCarAndGetsIn) {
    // The player plays by hand.
    player->getComponent<content::DemoPilot>()->setEnabled(false);
    const Vector3 at = player->transform().position();
    content::CarParts car =
        content::buildCar(at + Vector3(2.5f, 0.8f, 0), engine::Quaternion::identity(), nullptr);
    auto* devices = player->getComponent<usingDevicesSystem>();
    ASSERT_NE(devices, nullptr);
    // As the levels' car areas do: the player's devices user lists vehicles.
    std::vector<std::string> tags = devices->tagsForDevices;
    tags.push_back("vehicle");
    devices->setTagsForDevices(tags);

    content::aiCharacterParts rook =
        content::buildAICharacter("Rook", "Player", 0, at + Vector3(-3, 0, -2), 0);
    rook.brain->attackEnabled = false;
    rook.core->addPlayerAsPartner(player);
    step(60);

    // In at the driver's door, then five seconds forward and a stop.
    tap(engine::KeyCode::E);
    step(30);
    auto* motor = player->getComponent<playerController>();
    ASSERT_TRUE(motor->isPlayerDriving());
    auto& keys = engine::InputSystem::current()->scripted();
    keys.pressKey(engine::KeyCode::W);
    step(300);
    keys.releaseKey(engine::KeyCode::W);
    const Vector3 drivenTo = car.root->transform().position();
    ASSERT_GT((drivenTo - at).magnitude(), 12.0f);
    keys.pressKey(engine::KeyCode::S);
    for (int i = 0; i < 600 && car.car->mainRigidbody->velocity().magnitude() > 0.3f; ++i) step(1);
    keys.releaseKey(engine::KeyCode::S);

    for (int i = 0; i < 1200 && !rook.core->isCharacterOnVehicle(); ++i) step(1);
    EXPECT_TRUE(rook.core->isCharacterOnVehicle());
    auto* rookMotor = rook.body->getComponent<playerController>();
    EXPECT_TRUE(rookMotor->isPlayerDriving());
    EXPECT_EQ(rookMotor->getCurrentVehicle(), car.root);
    EXPECT_TRUE(car.rider->isPassengerAboard(rook.body));
    EXPECT_TRUE(motor->isPlayerDriving());
}

}  // namespace
