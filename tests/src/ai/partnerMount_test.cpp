// Partner following with a rideable creature: a mount for one rider counts as full, so the
// companion follows it on foot at the mount's radius; a mount for more riders is boarded once
// the companion has caught up.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/devices/usingDevicesSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"
#include "tests/engine/navigation/navLevel.h"

namespace {

using engine::Vector3;

// Sets a companion on a navigation level beside a player who is already riding, with a mount of
// two seats of which the player holds one. Both tests start from this state and differ only in
// whether the mount is limited to one rider.
class PartnerMount : public nav_test::NavFixture {
  protected:
    engine::SceneObject* body = nullptr;
    AINavMesh* nav = nullptr;
    findObjectivesSystem* finder = nullptr;
    usingDevicesSystem* devices = nullptr;
    playerController* playerMotor = nullptr;
    engine::SceneObject* wolf = nullptr;
    QRNSimpleRiderSystem* saddle = nullptr;

    void SetUp() override {
        useLevel();
        body = &object("Companion");
        body->transform().setPosition(Vector3(-6, 0, 0));
        auto& registry = body->addComponent<playerComponentsManager>();
        auto& motor = body->addComponent<playerController>();
        // The controller is here for its fields, such as canGetOnVehicles; disabled, it runs no
        // updates of its own.
        motor.setEnabled(false);
        motor.canGetOnVehicles = true;
        devices = &body->addComponent<usingDevicesSystem>();
        devices->setEnabled(false);
        // The finder is given no direct pointer to the device system; it is registered here, on
        // the same body.
        registry.mainUsingDevicesSystem = devices;
        auto& agentObject = object("Companion Agent");
        // The agent sits on an object of its own, not under the body, so it has to be placed at
        // the body's position by hand.
        agentObject.transform().setPosition(body->transform().position());
        nav = &body->addComponent<AINavMesh>();
        nav->agent = &agentObject.addComponent<engine::NavMeshAgent>();
        finder = &body->addComponent<findObjectivesSystem>();
        finder->AINavMeshManager = nav;
        finder->playerControllerManager = &motor;
        finder->fovRadius = 0.5f;
        finder->minDistanceToShoot = 10;
        engine::SceneObject& player = object("Player");
        player.transform().setPosition(Vector3(-4, 0, 0));
        playerMotor = &player.addComponent<playerController>();
        playerMotor->setEnabled(false);
        wolf = &object("Wolf");
        wolf->transform().setPosition(Vector3(-4, 0, 2));
        engine::SceneObject& riderObject = object("Wolf Rider", &wolf->transform());
        saddle = &riderObject.addComponent<QRNSimpleRiderSystem>();
        saddle->vehicleRadius = 1.5f;
        saddle->vehicleGameObject = wolf;
        // Two seats, one taken by the partner.
        saddle->IKVehiclePassengersList.resize(2);
        saddle->passengerGameObjectList.push_back(&player);
        step();
        finder->addPlayerAsPartner(&player);
        // Riding is written by hand because the player's controller is disabled; driving and
        // currentVehicle are set together to describe a mounted partner.
        playerMotor->driving = true;
        playerMotor->currentVehicle = wolf;
        // Moves the companion from 2 m to 0.5 m from the player (x -4.5 against -4), so it has
        // already caught up when a test begins.
        body->transform().setPosition(Vector3(-4.5f, 0, 0));
    }
};

// vehicleOnlyForOnePlayer keeps its default here, so the free second seat doesn't help: the finder
// records the wolf as its vehicle but stays off it. The distance grows from 10 to 10 + 1.5 = 11.5.
TEST_F(PartnerMount, AMountForOneRiderIsFollowedOnFootAtItsRadius) {
    step(5);
    EXPECT_FALSE(finder->isCharacterOnVehicle());
    EXPECT_EQ(finder->currentVehicle.get(), wolf);
    EXPECT_FLOAT_EQ(finder->minDistanceToShoot, 11.5f) << "the mount's radius is added";
}

TEST_F(PartnerMount, AMountForMoreRidersIsBoardedOnceCaughtUp) {
    saddle->vehicleOnlyForOnePlayer = false;
    step(5);
    EXPECT_TRUE(finder->isCharacterOnVehicle());
    EXPECT_EQ(devices->currentVehicle.get(), wolf);
    // Both seats taken: the next companion would find it full.
    saddle->passengerGameObjectList.push_back(body);
    // Two passengers against two seats, the second one added to the list by hand.
    EXPECT_TRUE(saddle->isVehicleFull());
}

}  // namespace
