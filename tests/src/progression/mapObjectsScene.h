// A scene for the map's object tests: a map creator with one building of two floors, a player
// with a map and its panel, and icon types with icon templates.
#pragma once

#include <tuple>

#include "engine/core/transform.h"
#include "engine/ui/rectTransform.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/map/mapWindowPanel.h"
#include "tests/support/sceneFixture.h"

namespace map_testing {

using engine::SceneObject;
using engine::Vector3;

// A building of two floors (heights 0 and 4, numbers 0 and 1) with one part on the ground
// floor, a player with a map and its panel, and icon types with icon templates.
class MapObjectsScene : public testing_support::SceneFixture {
  protected:
    // These point at objects created during SetUp. They are null until it has run, and the fixture
    // frees none of them itself.
    mapCreator* creator = nullptr;
    mapSystem* map = nullptr;
    SceneObject* hero = nullptr;
    SceneObject* ground = nullptr;
    SceneObject* upper = nullptr;
    SceneObject* buildingRoot = nullptr;
    mapTileBuilder* hall = nullptr;

    // The template needs a RectTransform because the map places its icons as interface elements
    // inside the map window.
    SceneObject& iconTemplate(const char* name) {
        SceneObject& t = SceneObject::createTemplate(name);
        t.addComponent<engine::RectTransform>();
        return t;
    }

    void SetUp() override {
        SceneObject& c = object("Map Creator");
        creator = &c.addComponent<mapCreator>();
        // Map objects refer to these entries by type name; a name outside the list gets no icon,
        // which a test relies on.
        for (const char* type : {"Objective", "Door", "Mark", "Beacon"}) {
            mapIconType entry;
            entry.typeName = type;
            entry.icon = &iconTemplate((std::string(type) + " Icon").c_str());
            creator->mapIconTypes->push_back(entry);
        }
        buildingRoot = &object("Warehouse Map", &c.transform());
        SceneObject& content = object("Building Content", &buildingRoot->transform());
        ground = &object("Floor-000", &content.transform());
        upper = &object("Floor-001", &content.transform());
        // The heights matter to the tests: with floors at 0 and 4, an object at 2 is equally far
        // from both and one at 3.5 is nearer the upper.
        upper->transform().setPosition(Vector3(0, 4, 0));
        SceneObject& partObject = object("Hall", &ground->transform());
        hall = &partObject.addComponent<mapTileBuilder>();
        // The part starts unrevealed, so that icons belonging to it have a reason to hide.
        hall->mapPartEnabled = false;
        mapCreator::buildingInfo building;
        building.Name = "Warehouse";
        building.buildingMapParent = &buildingRoot->transform();
        building.buildingFloorsParent = &content.transform();
        building.isCurrentMap = true;
        // List order sets the floor index. Here it equals the floor number, 0 for the ground and 1
        // for the roof.
        for (auto [name, number, floor] :
             {std::tuple{"Ground", 0, ground}, std::tuple{"Roof", 1, upper}}) {
            mapCreator::floorInfo f;
            f.Name = name;
            f.floorNumber = number;
            f.floor = floor;
            building.buildingFloorsList.push_back(f);
        }
        // The creator stores a copy, so the building has to be complete by now.
        creator->buildingList.push_back(building);
        // Both arguments are indexes, building 0 and floor 0, so the building must already be in
        // the list. The hall thereby becomes part 0 of the ground floor.
        creator->updateFloorPartsList(0, 0);

        hero = &object("Hero");
        map = &hero->addComponent<mapSystem>();
        // The panel is handed over before the map is asked to connect to it below.
        map->mainMapUISystem = hero->addComponent<mapWindowPanel>().getMenuPanel();
        map->mapCreatorManager = creator;
        map->mapIconTypes = creator->mapIconTypes;
        map->checkAssignMapUISystem();
        map->player = hero;
        map->mapEnabled = true;
        map->searchBuildingListIfNotAssigned = true;
        map->showWarningMessages = true;
        // Puts the map in the creator's reach, so that objects registered through the creator
        // arrive on it.
        map->checkMapSystemAddedOnMapCreator();
        step(1);
        // Initialisation happens during the frame just stepped; without it the map would not be
        // ready for any registration.
        ASSERT_TRUE(map->mapInitialized);
    }

    // The component registers on its first frame, not here, so a test can still change its fields
    // until the next step.
    mapObjectInformation& mapObject(const char* name, const char* type, Vector3 at = Vector3()) {
        SceneObject& o = object(name);
        o.transform().setPosition(at);
        auto& info = o.addComponent<mapObjectInformation>();
        info.typeName = type;
        return info;
    }
};

}  // namespace map_testing
