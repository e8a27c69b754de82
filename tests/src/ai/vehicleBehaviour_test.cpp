// The vehicle driving behaviour's search: free vehicles nearest first, the first one the
// navigation mesh reaches, the range limit counted inclusively, boarding once within reach.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "engine/navigation/navMeshAgent.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/behaviors/handleVehicleAIBehavior.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/vehicles/manager/vehicleHUDManager.h"
#include "tests/engine/navigation/navLevel.h"

namespace {

using engine::Vector3;

// On the navigation test level without its link: the far floor (x 12..20) is cut off from the
// main floor. The character stands by the gap.
class VehicleBehaviour : public nav_test::NavFixture {
  protected:
    engine::SceneObject* body = nullptr;
    AINavMesh* nav = nullptr;
    findObjectivesSystem* core = nullptr;
    handleVehicleAIBehavior* behaviour = nullptr;
    engine::SceneObject *across = nullptr, *reachable = nullptr;
    int noVehicle = 0;

    void SetUp() override {
        useLevel(nav_test::level(false));
        across = &vehicle("Car Across The Gap", Vector3(13, 0, 0));
        reachable = &vehicle("Car On The Floor", Vector3(-5, 0, 4));
        body = &object("Driver");
        body->transform().setPosition(Vector3(9, 0, 0));
        auto& agentObject = object("Driver Agent");
        agentObject.transform().setPosition(body->transform().position());
        auto& agent = agentObject.addComponent<engine::NavMeshAgent>();
        nav = &body->addComponent<AINavMesh>();
        nav->agent = &agent;
        core = &body->addComponent<findObjectivesSystem>();
        core->setEnabled(false);
        behaviour = &body->addComponent<handleVehicleAIBehavior>();
        behaviour->mainFindObjectivesSystem = core;
        behaviour->mainAINavmeshManager = nav;
        behaviour->AITransform = &body->transform();
        behaviour->useEventOnNoVehicleToPickFromScene = true;
        behaviour->eventOnNoVehicleToPickFromScene.addListener([this] { ++noVehicle; });
        step();
    }

    engine::SceneObject& vehicle(const char* name, Vector3 at) {
        auto& v = object(name);
        v.transform().setPosition(at);
        v.addComponent<vehicleHUDManager>();
        return v;
    }
};

TEST_F(VehicleBehaviour, TheNearestReachableFreeVehicleIsChosenAndBoardedWithinReach) {
    behaviour->activateAIBehavior();
    step();
    ASSERT_TRUE(behaviour->searchingVehicle);
    EXPECT_EQ(behaviour->currentVehicleToGet.get(), &reachable->transform())
        << "the nearer car is across the gap";
    EXPECT_TRUE(core->searchingObject);
    EXPECT_EQ(noVehicle, 0);
    // Boarding waits until the character is nearer than 3.5 m.
    body->transform().setPosition(reachable->transform().position() + Vector3(3.5f, 0, 0));
    behaviour->updateSystem();
    EXPECT_TRUE(behaviour->searchingVehicle);
    body->transform().setPosition(reachable->transform().position() + Vector3(3.4f, 0, 0));
    behaviour->updateSystem();
    EXPECT_FALSE(behaviour->searchingVehicle);
    EXPECT_TRUE(behaviour->characterOnVehicle);
    EXPECT_FALSE(core->searchingObject);
    EXPECT_FALSE(behaviour->isUpdateRunning());
}

TEST_F(VehicleBehaviour, TheRangeCountsInclusivelyAndNothingInRangeCancels) {
    behaviour->useMaxDistanceToGetVehicle = true;
    behaviour->maxDistanceToGetVehicle =
        Vector3::distance(body->transform().position(), reachable->transform().position());
    behaviour->checkToFindVehicle();
    EXPECT_EQ(behaviour->currentVehicleToGet.get(), &reachable->transform());

    behaviour->searchingVehicle = false;
    behaviour->currentVehicleToGet = nullptr;
    behaviour->maxDistanceToGetVehicle = 5;  // only the car across the gap
    behaviour->checkToFindVehicle();
    EXPECT_FALSE(behaviour->searchingVehicle);
    EXPECT_EQ(noVehicle, 1);
}

// The chosen car is destroyed on the way: the search ends with the character still on foot.
TEST_F(VehicleBehaviour, ACarGoneOnTheWayEndsTheSearchOnFoot) {
    behaviour->activateAIBehavior();
    step();
    ASSERT_TRUE(behaviour->searchingVehicle);
    engine::SceneObject::destroy(*reachable);
    step(2);
    EXPECT_FALSE(behaviour->searchingVehicle);
    EXPECT_FALSE(behaviour->characterOnVehicle);
    EXPECT_FALSE(core->searchingObject);
    EXPECT_FALSE(behaviour->isUpdateRunning());
}

// Activating twice keeps one update task: once deactivated, nothing searches again.
TEST_F(VehicleBehaviour, ActivatingTwiceKeepsOneUpdateTask) {
    behaviour->stopBehaviorUpdateOnVehicleReached = false;
    behaviour->activateAIBehavior();
    behaviour->activateAIBehavior();
    behaviour->deactivateAIBehavior();
    behaviour->searchingVehicle = false;
    behaviour->currentVehicleToGet = nullptr;
    step(3);
    EXPECT_FALSE(behaviour->searchingVehicle);
    EXPECT_FALSE(behaviour->isUpdateRunning());
}

}  // namespace
