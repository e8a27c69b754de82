// The map's first frame shows the building and floor the map was authored on: the named
// building's floor of that number alone is shown; a building name the map creator does not know
// is warned about and changes nothing.
#include <gtest/gtest.h>

#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

class MapFirstFrame : public testing_support::SceneFixture {
  protected:
    mapCreator* creator = nullptr;
    engine::SceneObject* ground = nullptr;
    engine::SceneObject* roof = nullptr;

    void SetUp() override {
        engine::SceneObject& c = object("Map Creator");
        creator = &c.addComponent<mapCreator>();
        for (const char* name : {"Warehouse", "Tower"}) {
            engine::SceneObject& content = object(name, &c.transform());
            mapCreator::buildingInfo building;
            building.Name = name;
            building.buildingFloorsParent = &content.transform();
            for (int n = 0; n < 2; ++n) {
                engine::SceneObject& f = object(n ? "Floor-001" : "Floor-000", &content.transform());
                mapCreator::floorInfo info;
                info.Name = n ? "Roof" : "Ground";
                info.floorNumber = n;
                info.floor = &f;
                building.buildingFloorsList.push_back(info);
                if (std::string(name) == "Tower") (n ? roof : ground) = &f;
            }
            creator->buildingList.push_back(building);
        }
    }
};

TEST_F(MapFirstFrame, TheMapLeftOnAFloorShowsItOnItsFirstFrame) {
    struct Case {
        const char* building;
        bool shown;
    };
    for (const Case& c : {Case{"Tower", true}, Case{"Nowhere", false}}) {
        SCOPED_TRACE(c.building);
        ground->setActive(true);
        roof->setActive(true);
        engine::SceneObject& hero = object("Hero");
        auto& map = hero.addComponent<mapSystem>();
        map.mapEnabled = true;
        // The floors the map was authored with, those of the building it was left in.
        map.floors->push_back({"Ground", 0, &ground->transform()});
        map.floors->push_back({"Roof", 1, &roof->transform()});
        map.showWarningMessages = true;
        map.player = &hero;
        map.currentBuildingName = c.building;
        map.currentFloorNumber = 1;
        step(1);
        ASSERT_TRUE(map.floorsConfiguredByTriggers);
        if (c.shown) {
            EXPECT_EQ(map.currentBuildingIndex, 1);
            EXPECT_FALSE(ground->activeSelf());
            EXPECT_TRUE(roof->activeSelf());
        } else {
            EXPECT_TRUE(ground->activeSelf() && roof->activeSelf());
            EXPECT_TRUE(log.contains("WARNING: Building with name Nowhere not found, make sure it "
                                     "is correctly configured on map creator"));
        }
        engine::Object::destroy(&hero);
        step(1);
    }
}

}  // namespace
