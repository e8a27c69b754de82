// A mission's map markers on the player's map: its steps' markers one at a time (or all of them
// some time after the start), the whole mission's markers while it runs, and what a stop and a
// completion take off.
#include <gtest/gtest.h>

#include <vector>

#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/missions/objectiveEventSystem.h"
#include "tests/src/progression/mapObjectsScene.h"

namespace {

using engine::SceneObject;

class MissionMarkers : public map_testing::MapObjectsScene {
  protected:
    objectiveEventSystem* mission = nullptr;
    std::vector<mapObjectInformation*> targets;
    mapObjectInformation* camp = nullptr;

    // A mission of three steps A, B, C, each with a marker, and a camp marker for the whole
    // mission; none of the markers registers by itself.
    void SetUp() override {
        MapObjectsScene::SetUp();
        const auto marker = [&](const char* name, const char* type) {
            mapObjectInformation& info = mapObject(name, type);
            info.activateAtStart = false;
            info.removeComponentWhenObjectiveReached = false;
            return &info;
        };
        mission = &object("Mission").addComponent<objectiveEventSystem>();
        for (const char* name : {"A", "B", "C"}) {
            objectiveEventSystem::objectiveInfo entry;
            entry.Name = name;
            entry.useMapObjectInformation = true;
            entry.currentMapObjectInformation = marker(name, "Objective");
            targets.push_back(entry.currentMapObjectInformation.get());
            mission->objectiveInfoList.push_back(entry);
        }
        camp = marker("Camp", "Beacon");
        mission->useExtraListMapObjectInformation = true;
        mission->extraListMapObjectInformation = {camp};
        mission->searchPlayerOnSceneIfNotAssigned = false;
        mission->setCurrentPlayer(hero);
        step(1);
    }

    // Which of A, B, C and the camp are on the map.
    std::vector<bool> onMap() {
        step(1);
        std::vector<bool> shown;
        for (mapObjectInformation* info : targets)
            shown.push_back(map->getMapObjectEntry(&info->sceneObject()) != nullptr);
        shown.push_back(map->getMapObjectEntry(&camp->sceneObject()) != nullptr);
        return shown;
    }
};

TEST_F(MissionMarkers, StepsShowTheirMarkersOneAtATimeAndAStopTakesAllOff) {
    mission->startObjective();
    EXPECT_EQ(onMap(), (std::vector<bool>{true, false, false, true}));
    mission->addSubObjectiveComplete("A");
    EXPECT_EQ(onMap(), (std::vector<bool>{true, true, false, true}));
    // The entry after the one done in the list comes on, whatever is done already.
    mission->addSubObjectiveComplete("B");
    EXPECT_EQ(onMap(), (std::vector<bool>{true, true, true, true}));
    mission->stopObjective();
    EXPECT_EQ(onMap(), (std::vector<bool>{false, false, false, false}));
}

TEST_F(MissionMarkers, CompletionTakesOffOnlyTheWholeMissionsMarkers) {
    mission->startObjective();
    for (const char* name : {"A", "B", "C"}) mission->addSubObjectiveComplete(name);
    ASSERT_TRUE(mission->isObjectiveComplete());
    EXPECT_EQ(onMap(), (std::vector<bool>{true, true, true, false}));
}

TEST_F(MissionMarkers, EveryStepsMarkerComesOnItsDelayAfterTheStart) {
    mission->enableAllMapObjectInformationOnTime = true;
    mission->timeToEnableAllMapObjectInformation = 2;
    mission->useExtraListMapObjectInformation = false;
    mission->startObjective();
    EXPECT_EQ(onMap(), (std::vector<bool>{true, false, false, false}));
    step(60);
    EXPECT_EQ(onMap(), (std::vector<bool>{true, false, false, false}));
    step(61);
    EXPECT_EQ(onMap(), (std::vector<bool>{true, true, true, false}));
    EXPECT_EQ(mission->lastTimeObjectiveInProcess, 0);
}

}  // namespace
