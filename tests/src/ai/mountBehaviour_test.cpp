// The vehicle driving behaviour with rideable mounts: a ridden mount is not a candidate, and a
// free one is mounted through its rider system once the character is within reach.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/handleVehicleAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/vehicles/riders/QRNSimpleRiderSystem.h"
#include "tests/engine/navigation/navLevel.h"

namespace {

using engine::Vector3;

// Offers a driver two mounts, one taken and one free, and follows the behaviour from choosing a
// mount to sitting on it. SetUp fills the taken mount's passenger data by hand, and the test then
// calls the search and the update itself. The result is read from the behaviour and from each
// mount's rider system.
class MountBehaviour : public nav_test::NavFixture {
  protected:
    engine::SceneObject* body = nullptr;
    findObjectivesSystem* core = nullptr;
    handleVehicleAIBehavior* behaviour = nullptr;
    QRNSimpleRiderSystem *ridden = nullptr, *free = nullptr;

    void SetUp() override {
        useLevel(nav_test::level(false));
        // 3 m from the driver at the origin, against about 7.2 m for the free one, so picking by
        // distance alone would choose the ridden mount.
        ridden = &mount("Ridden Wolf", Vector3(-3, 0, 0));
        free = &mount("Free Wolf", Vector3(-6, 0, 4));
        // Somebody rides the nearer one.
        engine::SceneObject& other = object("Other Rider");
        // Occupancy is spread over three places: the object list, the matching component entry and
        // the current driver. They are filled together so that they agree on the same rider.
        ridden->passengerGameObjectList.push_back(&other);
        ridden->passengerComponentsList.emplace_back();
        ridden->passengerComponentsList.back().currentPassenger = &other;
        ridden->currentPassengerDriverComponents = &other;
        body = &object("Driver");
        body->transform().setPosition(Vector3(0, 0, 0));
        auto& agentObject = object("Driver Agent");
        auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
        auto& nav = body->addComponent<AINavMesh>();
        nav.agent = &agent;
        core = &body->addComponent<findObjectivesSystem>();
        core->setEnabled(false);
        behaviour = &body->addComponent<handleVehicleAIBehavior>();
        behaviour->mainFindObjectivesSystem = core;
        behaviour->mainAINavmeshManager = &nav;
        behaviour->AITransform = &body->transform();
        step();
    }
    QRNSimpleRiderSystem& mount(const char* name, Vector3 at) {
        auto& m = object(name);
        m.transform().setPosition(at);
        auto& rider = m.addComponent<QRNSimpleRiderSystem>();
        // The mount is its own vehicle object, so the rider system points back at the object it
        // sits on.
        rider.vehicleGameObject = &m;
        return rider;
    }
};

TEST_F(MountBehaviour, ARiddenMountIsSkippedAndAFreeOneIsMountedThroughItsRider) {
    behaviour->checkToFindVehicle();
    ASSERT_TRUE(behaviour->searchingVehicle);
    EXPECT_EQ(behaviour->currentVehicleToGet.get(), &free->transform());
    // Puts the driver 1 m from the mount instead of walking it there, so a single update is enough
    // to mount.
    body->transform().setPosition(free->transform().position() + Vector3(1, 0, 0));
    behaviour->updateSystem();
    EXPECT_TRUE(behaviour->characterOnVehicle);
    EXPECT_EQ(free->currentRiderGameObject.get(), body) << "seated as the mount's driver";
    // Stays null because SetUp filled the passenger data and not this field; a value here would
    // mean the behaviour had used the wrong mount.
    EXPECT_EQ(ridden->currentRiderGameObject.get(), nullptr);
}

}  // namespace
