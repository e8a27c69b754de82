// The proving ground's watchtower played through the input layer: walking in through its door
// makes the tower the map's building, the map key opens the map on the floor the player stands
// on, and the map's floor keys step through the tower's floors one at a time (each floor its
// own rooms on the map, and the icon of the supplies dropped down the well only on the floor
// they fell to), stopping at the top; walking out gives the map back the ground. The
// floor keys share the camera's arrow keys: they do nothing while the map is closed, and the
// open map holds the camera's lock-on.
#include <gtest/gtest.h>

#include "content/levels/proving/northEastGround/provingMapFloors.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapObjectInformation.h"
#include "src/progression/map/mapSystem.h"
#include "tests/content/provingStation.h"

namespace {

class ProvingMapFloors : public testing_support::ProvingStationFixture {
  protected:
    ProvingMapFloors() : ProvingStationFixture("map floors") {}

    static engine::ScriptedInput& hands() { return engine::InputSystem::current()->scripted(); }
    void tap(engine::KeyCode key) {
        hands().pressKey(key);
        step(1);
        hands().releaseKey(key);
        step(10);
    }
};

TEST_F(ProvingMapFloors, TheFloorKeysStepThroughTheTowersFloorsOnTheOpenMap) {
    playStation(content::kMapFloorsEnd);
    expectInOrder({
        "before the door: the map's building is Proving",
        "inside: the map's building is Watchtower",
        "press E at the Hatch Lever",
        "the supplies drop down the well to the ground floor",
        "the map opens: \"WATCHTOWER - GROUND FLOOR\", 3 parts shown, the supplies' icon shown",
        "press Up, the next floor",
        "the map shows \"WATCHTOWER - FIRST FLOOR\", 2 parts shown, the supplies' icon hidden",
        "the view's lock-on is off",
        "the map shows \"WATCHTOWER - TOP FLOOR\", 1 parts shown, the supplies' icon hidden",
        "press Up on the top floor",
        "the map shows \"WATCHTOWER - TOP FLOOR\", 1 parts shown",
        "press Down, the floor below",
        "the map shows \"WATCHTOWER - FIRST FLOOR\", 2 parts shown",
        "the map closes",
        "outside: the map's building is Proving",
        "back on the strip",
    });
    expectOnStrip(player->transform().position());
    // The well's ground-floor trigger moved the supplies' map entry to the tower's ground floor
    // (they were put on its top floor by their height).
    engine::SceneObject* supplies = engine::SceneObject::find("Supplies");
    ASSERT_NE(supplies, nullptr);
    auto* info = supplies->getComponent<mapObjectInformation>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->getFloorIndex(), 0);

    // With the map closed the floor keys are the camera's: back in the tower the map's floor
    // stays where it is, and once the map is open the same key steps it.
    auto* map = player->getComponent<mapSystem>();
    mapCreator* creator = mapCreator::Instance();
    ASSERT_NE(map, nullptr);
    ASSERT_NE(creator, nullptr);
    const int tower = creator->getBuldingIndexByName("Watchtower");
    ASSERT_GE(tower, 0);
    creator->changeCurrentBuilding(tower, player);
    ASSERT_EQ(map->currentFloorIndex, 0);
    tap(content::kNextFloorKey);
    EXPECT_FALSE(map->mapOpened);
    EXPECT_EQ(map->currentFloorIndex, 0);
    tap(engine::KeyCode::M);
    ASSERT_TRUE(map->mapOpened);
    tap(content::kNextFloorKey);
    EXPECT_EQ(map->currentFloorIndex, 1);
    tap(content::kPreviousFloorKey);
    EXPECT_EQ(map->currentFloorIndex, 0);
}

}  // namespace
