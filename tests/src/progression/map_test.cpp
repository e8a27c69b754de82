// The map: ear-clipping triangulation, map parts revealed and hidden, the map creator's shown
// building and floor, the player map's building list, floor choice and world-to-map mapping,
// and the map window drawing the parts, the player and the markers.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/transform.h"
#include "engine/render/mesh.h"
#include "engine/render/meshFilter.h"
#include "src/progression/map/QRN_Triangulator_Utils.h"
#include "src/progression/map/mapCreator.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/map/mapTileBuilder.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/map/mapWindowPanel.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Both squares have the same corners, listed in opposite directions. The indices refer to the
// caller's order, so the counter-clockwise square comes out with descending runs such as 3, 2, 1,
// that is (0,1), (1,1), (1,0), which turns clockwise. The exact index order is compared, so
// clipping the ears in another order would fail here even if the triangles still covered the
// square.
TEST(Triangulator, SquaresGiveClockwiseTrianglesWhateverTheirWinding) {
    const std::vector<Vector2> ccw = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const std::vector<Vector2> cw = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    EXPECT_EQ(QRN_Triangulator_Utils(ccw).Triangulate(), (std::vector<int>{3, 2, 1, 1, 0, 3}));
    EXPECT_EQ(QRN_Triangulator_Utils(cw).Triangulate(), (std::vector<int>{0, 1, 2, 2, 3, 0}));
    // The area is signed: positive for counter-clockwise corners and negative for clockwise ones,
    // which is how the winding can be told.
    EXPECT_FLOAT_EQ(QRN_Triangulator_Utils(ccw).Area(), 1);
    EXPECT_FLOAT_EQ(QRN_Triangulator_Utils(cw).Area(), -1);
}

// Two points, or four points on one line, enclose nothing. The result is an empty list, so a
// caller has to be ready for a part without triangles.
TEST(Triangulator, DegeneratePolygonsGiveNoTriangles) {
    EXPECT_TRUE(QRN_Triangulator_Utils({{0, 0}, {1, 1}}).Triangulate().empty());
    EXPECT_TRUE(QRN_Triangulator_Utils({{0, 0}, {1, 0}, {2, 0}, {3, 0}}).Triangulate().empty());
    // An L-shaped room of six corners: four triangles.
    const std::vector<Vector2> l = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    // A simple polygon of n corners gives n - 2 triangles, here 6 - 2 = 4, with three indices
    // each. The inner corner (1,1) bends inward, so it also checks that an ear is not cut across
    // the notch.
    EXPECT_EQ(QRN_Triangulator_Utils(l).Triangulate().size(), 12u);
}

// An enabled floor with its name, number and object; its parts are found when the map is built.
mapCreator::floorInfo floorEntry(const char* name, int number, engine::SceneObject* object) {
    mapCreator::floorInfo info;
    info.Name = name;
    info.floorNumber = number;
    info.floor = object;
    return info;
}

// The model is built by steps, in order: buildModel, then part for each room, then
// updateFloorPartsList for the floors that got parts, then a step to run the first frame. Tests
// that need no creator skip these, and the pointers below stay null.
class MapScene : public testing_support::SceneFixture {
  protected:
    mapCreator* creator = nullptr;
    engine::SceneObject* floorObject = nullptr;
    engine::SceneObject* upperFloor = nullptr;

    mapTileBuilder& part(engine::SceneObject& floor, const char* name, float x0, float z0, float x1,
                         float z1, bool revealed = true) {
        engine::SceneObject& p = object(name, &floor.transform());
        auto& tile = p.addComponent<mapTileBuilder>();
        tile.mapPartEnabled = revealed;
        // Parts lie in their own XY plane, turned to lie flat.
        p.transform().setRotation(engine::Quaternion::euler(90, 0, 0));
        // The corners follow the outline in order, since the polygon is made from them in that
        // order. They are placed after the part is turned; turning it afterwards would swing them
        // out of the ground plane.
        const Vector3 corners[] = {{x0, 0, z0}, {x1, 0, z0}, {x1, 0, z1}, {x0, 0, z1}};
        for (const Vector3& c : corners) {
            engine::SceneObject& corner = object("Corner", &p.transform());
            corner.transform().setPosition(c);
            tile.verticesPosition.push_back(&corner.transform());
        }
        return tile;
    }

    void buildModel() {
        engine::SceneObject& c = object("Map Creator");
        creator = &c.addComponent<mapCreator>();
        engine::SceneObject& content = object("Building Content", &c.transform());
        floorObject = &object("Floor-000", &content.transform());
        upperFloor = &object("Floor-001", &content.transform());
        upperFloor->transform().setPosition(Vector3(0, 4, 0));
        mapCreator::buildingInfo building;
        building.Name = "Warehouse";
        building.buildingFloorsParent = &content.transform();
        building.buildingFloorsList.push_back(floorEntry("Ground", 0, floorObject));
        building.buildingFloorsList.push_back(floorEntry("Roof", 1, upperFloor));
        // The list takes a copy, so the record is filled in first; later changes go through
        // creator->buildingList. Its buildingMapParent is left unset, and the test that needs it
        // sets it.
        creator->buildingList.push_back(building);
    }
};

TEST_F(MapScene, PartsBuildOnTheFirstFrameAndRevealTogetherOnce) {
    buildModel();
    mapTileBuilder& hall = part(*floorObject, "Hall", 0, 0, 4, 4, false);
    mapTileBuilder& office = part(*floorObject, "Office", 4, 0, 6, 2, false);
    mapTileBuilder& yard = part(*floorObject, "Yard", 0, 4, 6, 8, false);
    yard.useOtherColorIfMapPartDisabled = true;
    yard.colorIfMapPartDisabled = engine::Color(0.2f, 0.2f, 0.2f, 1);
    hall.extraMapPartsToActive = {&office.sceneObject()};
    // Hall and office name each other, so revealing one leads back to itself. The reveal has to
    // stop at a part that is already revealed, or it would not end.
    office.extraMapPartsToActive = {&hall.sceneObject()};
    creator->updateFloorPartsList(0, 0);
    step(1);
    // The triangles are built for an unrevealed part too: four corners make two triangles, so six
    // indices. Revealing it later just changes whether it is drawn.
    EXPECT_EQ(hall.tileTriangles.size(), 6u);
    EXPECT_FALSE(hall.tileVisible);
    EXPECT_TRUE(yard.tileVisible);  // drawn in its unrevealed colour
    EXPECT_FLOAT_EQ(yard.tileColor.r, 0.2f);

    office.enableMapPart();
    EXPECT_TRUE(hall.mapPartEnabled && hall.tileVisible);
    EXPECT_TRUE(office.mapPartEnabled && office.tileVisible);
    // The current part is the one the reveal was asked of, not hall, which was revealed along with
    // it.
    EXPECT_EQ(creator->currentMapPartIndex, office.mapPartIndex);
    yard.enableMapPart();
    EXPECT_FLOAT_EQ(yard.tileColor.r, 1);
    // By the engine message that reveal triggers send.
    hall.disableMapPart();
    hall.sceneObject().sendMessage("enableMapPart");
    EXPECT_TRUE(hall.mapPartEnabled);
}

TEST_F(MapScene, APartsThreeDMeshRaisesItsPolygonAndShowsWithIt) {
    buildModel();
    // A mesh needs both this switch on the creator and generate3dMapPartMesh on the part. The
    // plain room has the first without the second and so gets none.
    creator->generate3dMeshesActive = true;
    mapTileBuilder& hall = part(*floorObject, "Hall", 0, 0, 4, 2, false);
    hall.mapManager = creator;
    hall.generate3dMapPartMesh = true;
    hall.mapPart3dHeight = 3;
    mapTileBuilder& plain = part(*floorObject, "Plain", 4, 0, 6, 2);
    plain.mapManager = creator;
    creator->updateFloorPartsList(0, 0);
    step(1);

    EXPECT_FALSE(plain.mapPart3dMeshCreated) << "only parts that ask for one get a mesh";
    ASSERT_TRUE(hall.mapPart3dMeshCreated);
    engine::SceneObject* mesh3d = hall.mapPart3dGameObject.get();
    ASSERT_TRUE(mesh3d);
    EXPECT_EQ(mesh3d->name(), "Hall - 3d Mesh");
    // The mesh object sits at the middle of the corners: x is (0 + 4) / 2 = 2 and z is (0 + 2) / 2
    // = 1.
    EXPECT_EQ(mesh3d->transform().position(), Vector3(2, 0, 1));
    EXPECT_FALSE(mesh3d->activeSelf()) << "hidden with its unrevealed part";
    const engine::Mesh* mesh = mesh3d->getComponent<engine::MeshFilter>()->sharedMesh();
    ASSERT_TRUE(mesh);
    ASSERT_EQ(mesh->vertices().size(), 8u);
    // Two cap triangles each, two per wall: 12 triangles.
    EXPECT_EQ(mesh->triangles().size(), 36u);
    // The vertices are the four bottom corners followed by the four top ones, so vertex i + 4
    // stands right above vertex i, higher by mapPart3dHeight.
    for (size_t i = 0; i < 4; ++i) {
        const Vector3 bottom = mesh->vertices()[i], top = mesh->vertices()[i + 4];
        EXPECT_EQ(top, bottom + Vector3(0, 3, 0));
        EXPECT_FLOAT_EQ(bottom.y, 0);
        // The bottom cap faces down and the top cap up.
        EXPECT_LT(mesh->normals()[i].y, 0) << i;
        EXPECT_GT(mesh->normals()[i + 4].y, 0) << i;
    }

    hall.enableMapPart();
    EXPECT_TRUE(mesh3d->activeSelf());
    // Building it again replaces the old mesh object.
    const engine::Ref<engine::SceneObject> oldMesh(mesh3d);
    hall.generateMapPart3dMesh(1);
    step(1);
    EXPECT_FALSE(oldMesh);
    ASSERT_TRUE(hall.mapPart3dGameObject);
    EXPECT_NE(hall.mapPart3dGameObject.get(), mesh3d);
}

TEST_F(MapScene, ThePlayerMapTakesTheBuildingsAndTheFloorNearestItsHeight) {
    buildModel();
    part(*floorObject, "Hall", 0, 0, 4, 4);
    creator->updateFloorPartsList(0, 0);
    engine::SceneObject& hero = object("Hero");
    // The hero is 3.5 above the ground floor but just 0.5 below the upper one at 4, so the closest
    // floor is index 1.
    hero.transform().setPosition(Vector3(2, 3.5f, 2));
    auto& map = hero.addComponent<mapSystem>();
    map.mapEnabled = true;
    // The map's own building list is left empty, so with this set it is filled from the creator on
    // the first frame.
    map.searchBuildingListIfNotAssigned = true;
    map.player = &hero;
    step(1);
    ASSERT_TRUE(map.mapInitialized);
    EXPECT_EQ(map.currentBuildingName, "Warehouse");
    ASSERT_EQ(map.floors->size(), 2u);
    // The current floors are the building's own list.
    EXPECT_EQ(map.floors.get(), map.buildingList[0].floors.get());
    EXPECT_EQ(map.getClosestFloorToPlayer(), 1);
    ASSERT_EQ(creator->mapSystemInfoList.size(), 1u);
    EXPECT_EQ(creator->mapSystemInfoList[0].Name, "Player 1");

    // Floor stepping stays within the list and shows only the current floor.
    map.checkNextFloor();
    // Whichever floor was current before, this second call is made on the top floor, index 1 of
    // two, and has to leave it there.
    map.checkNextFloor();
    EXPECT_EQ(map.currentFloorIndex, 1);
    EXPECT_EQ(map.currentFloorNumber, 1);
    EXPECT_FALSE(floorObject->activeSelf());
    EXPECT_TRUE(upperFloor->activeSelf());
}

// The change-floor and change-building triggers reach the creator by the names their event
// entries send: the player first, then the floor or building to show.
TEST_F(MapScene, TheTriggersEntriesReachTheCreatorByName) {
    buildModel();
    part(*floorObject, "Hall", 0, 0, 4, 4);
    part(*upperFloor, "Roof Deck", 0, 0, 4, 4);
    creator->updateFloorPartsList(0, 0);
    creator->updateFloorPartsList(0, 1);
    engine::SceneObject& root = object("Warehouse", &creator->transform());
    // The building message below carries this object, and the creator matches it against
    // buildingMapParent to find the building.
    creator->buildingList[0].buildingMapParent = &root.transform();
    engine::SceneObject& hero = object("Hero");
    auto& map = hero.addComponent<mapSystem>();
    map.mapEnabled = true;
    map.searchBuildingListIfNotAssigned = true;
    map.player = &hero;
    step(1);
    ASSERT_TRUE(map.mapInitialized);
    ASSERT_EQ(map.currentFloorIndex, 0);

    creator->sceneObject().sendMessage("getPlayerGameObject", &hero);
    // The message holds just the floor, so the player has to be sent before it; that is how the
    // creator knows whose map to change.
    creator->sceneObject().sendMessage("changeCurrentFloor", upperFloor);
    EXPECT_EQ(map.currentFloorIndex, 1);
    EXPECT_FALSE(floorObject->activeSelf());
    EXPECT_TRUE(upperFloor->activeSelf());
    // The building's trigger takes the floor nearest the player again: he stands on the ground.
    creator->sceneObject().sendMessage("changeCurrentBuilding", &root);
    EXPECT_EQ(map.currentBuildingName, "Warehouse");
    EXPECT_EQ(map.currentFloorIndex, 0);
}

TEST_F(MapScene, AMapWithoutACreatorOrFloorsStaysOff) {
    auto& map = objectWith<mapSystem>("Hero");
    map.mapEnabled = true;
    // Without this the warning checked at the end would not be logged.
    map.showWarningMessages = true;
    step(1);
    EXPECT_FALSE(map.mapEnabled);
    EXPECT_TRUE(map.mapNotConfiguredProperlyResult);
    // A failed setup is remembered in mapNotConfiguredProperlyResult, so asking for the map again
    // does not switch it on.
    map.setMapEnabledStateAndUpdateState(true);
    EXPECT_FALSE(map.mapEnabled);
    EXPECT_TRUE(
        log.contains("WARNING: Map Creator hasn't been found, The map manager is disabled, "
                     "along with the map window. Drag and drop the Map System (in the Map "
                     "Prefabs folder) to create the level map"));
}

TEST_F(MapScene, WorldPositionsMapAroundThePlayerSeenFromAbove) {
    auto& map = objectWith<mapSystem>("Hero");
    map.player = &map.sceneObject();
    // The player stands away from the origin so that a mapping that left out his position would
    // give wrong numbers.
    map.sceneObject().transform().setPosition(Vector3(10, 0, -5));
    map.mapScale = 4;
    struct Case {
        Vector3 world;
        Vector2 expected;
    };
    // Each result is the offset from the player times the scale of 4. For the second case x is (12
    // - 10) * 4 = 8, and the height of 7 has no effect; for the third, y is (-2 + 5) * 4 = 12.
    const Case cases[] = {
        {{10, 0, -5}, {0, 0}},
        {{12, 7, -5}, {8, 0}},
        {{10, 0, -2}, {0, 12}},
        {{5, 0, -10}, {-20, -20}},
    };
    for (const Case& c : cases) {
        const Vector2 p = map.worldToMapPosition(c.world);
        EXPECT_FLOAT_EQ(p.x, c.expected.x);
        EXPECT_FLOAT_EQ(p.y, c.expected.y);
    }
    map.cameraMovement = mapSystem::mapCameraMovement::XY;
    // In the XY mode the map's vertical axis is the world height instead of z: (2 - 0) * 4 = 8.
    EXPECT_FLOAT_EQ(map.worldToMapPosition(Vector3(10, 2, 0)).y, 8);
}

TEST_F(MapScene, TheWindowDrawsRevealedPartsThePlayerAndMarkersWhileOpen) {
    buildModel();
    part(*floorObject, "Hall", 0, 0, 4, 4);
    part(*floorObject, "Cellar", 20, 20, 24, 24, false);
    creator->updateFloorPartsList(0, 0);
    engine::SceneObject& hero = object("Hero");
    hero.transform().setPosition(Vector3(2, 0, 2));
    auto& map = hero.addComponent<mapSystem>();
    map.mapEnabled = true;
    map.searchBuildingListIfNotAssigned = true;
    map.player = &hero;
    map.mapScale = 10;
    auto& panel = hero.addComponent<mapWindowPanel>();
    map.mainMapUISystem = panel.getMenuPanel();
    engine::SceneObject& goal = object("Goal");
    goal.transform().setPosition(Vector3(5, 0, 3));
    engine::SceneObject& far = object("Far Goal");
    // At the hero's own z, so that x alone runs past the window.
    far.transform().setPosition(Vector3(500, 0, 2));
    panel.addMarker("Goal", &goal.transform());
    panel.addMarker("Far Goal", &far.transform());
    std::vector<bool> openings;
    map.eventOnMapOpenedOrClosed.addListener([&](bool state) { openings.push_back(state); });
    step(1);
    map.inputOpenOrCloseMap();
    // The panel works out its parts and icons during a frame, so one is run after opening and
    // again after the hero moves.
    step(1);
    EXPECT_TRUE(map.isMapOpened());
    EXPECT_EQ(panel.shownPartCount(), 1);
    EXPECT_FLOAT_EQ(panel.playerIconPosition().x, 0);
    const auto goalIcon = panel.markerIconPosition("Goal");
    ASSERT_TRUE(goalIcon.has_value());
    // The offset from the hero times the scale of 10: (5 - 2) * 10 = 30 and (3 - 2) * 10 = 10.
    // Once he has moved to x = 4 the same marker is at 10.
    EXPECT_FLOAT_EQ(goalIcon->x, 30);
    EXPECT_FLOAT_EQ(goalIcon->y, 10);
    // A marker beyond the window stays on its border.
    EXPECT_FLOAT_EQ(panel.markerIconPosition("Far Goal")->x, map.mapWindowHalfSize.x);

    hero.transform().setPosition(Vector3(4, 0, 2));
    step(1);
    EXPECT_FLOAT_EQ(panel.markerIconPosition("Goal")->x, 10);
    map.inputOpenOrCloseMap();
    // One event for the opening and one for the closing, each with the new state.
    EXPECT_EQ(openings, (std::vector<bool>{true, false}));
    // A disabled opening switch keeps the map closed.
    map.setOpenMenuEnabled(false);
    map.inputOpenOrCloseMap();
    EXPECT_FALSE(map.isMapOpened());
}

}  // namespace
