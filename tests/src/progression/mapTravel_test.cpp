// The map's zones, quick travel and marks: a zone revealed at once, a station found by walking
// into it and travelled to from the full map (and the refusals), icons held at the window's
// border, and marks placed and removed.
#include <gtest/gtest.h>

#include "engine/core/instantiate.h"
#include "engine/physics/boxCollider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "src/character/controller/playerController.h"
#include "src/progression/map/mapZoneUnlocker.h"
#include "src/progression/map/quickTravelStationSystem.h"
#include "tests/src/progression/mapObjectsScene.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using map_testing::MapObjectsScene;

// The zone's floor switch and its choice of parts are separate conditions. The same message is
// sent twice with just floorEnabled changed in between, so the second result can be put down to
// that switch.
TEST_F(MapObjectsScene, AZoneRevealsItsChosenPartsAndTheirIcons) {
    SceneObject& second = object("Store", &ground->transform());
    auto& store = second.addComponent<mapTileBuilder>();
    store.mapPartEnabled = false;
    // Store was added under the ground floor after the scene was set up, so the floor's part list
    // is refreshed. Store then has index 1, the number the chest names as its part and
    // mapPartsList[1] refers to below.
    creator->updateFloorPartsList(0, 0);
    mapObjectInformation& chest = mapObject("Chest", "Objective");
    chest.belongToMapPart = true;
    chest.mapPartIndex = 1;
    step(3);
    ASSERT_FALSE(map->getMapObjectEntry(&chest.sceneObject())->isActivated);

    auto& zone = objectWith<mapZoneUnlocker>("Map Pickup");
    zone.searchBuildingList();
    ASSERT_EQ(zone.buildingList[0].buildingFloorsList[0].mapPartsList.size(), 2u);
    zone.buildingList[0].buildingFloorsList[0].mapPartsList[1].mapPartEnabled = true;
    // A floor that takes no part reveals nothing, whatever its parts say.
    zone.buildingList[0].buildingFloorsList[0].floorEnabled = false;
    zone.sceneObject().sendMessage("unlockMapZone");
    EXPECT_FALSE(store.mapPartEnabled);
    zone.buildingList[0].buildingFloorsList[0].floorEnabled = true;
    zone.sceneObject().sendMessage("unlockMapZone");
    EXPECT_TRUE(store.mapPartEnabled);
    EXPECT_FALSE(hall->mapPartEnabled);
    EXPECT_TRUE(map->getMapObjectEntry(&chest.sceneObject())->isActivated);

    // The range tool: 1.5 rounds to 2 and 3.5 to 4, so parts 2 and 3.
    auto& floorChoice = zone.buildingList[0].buildingFloorsList[0];
    // Five entries leave room to see both ends of the range. The added ones have no map part
    // behind them; just the flags the range tool writes are checked.
    floorChoice.mapPartsList.resize(5);
    zone.initialIndex = 1.5f;
    zone.finalIndex = 3.5f;
    // The last index is not included, so entry 4 stays off. Entry 1 was still on from the unlock
    // above, so the loop also shows that entries outside the range are cleared.
    zone.enableOrDisableMapPartsRange(true, 0, 0);
    for (size_t p = 0; p < 5; ++p)
        EXPECT_EQ(floorChoice.mapPartsList[p].mapPartEnabled, p == 2 || p == 3) << p;
}

// A station on the upper floor over a platform 2 m below its landing point.
class QuickTravelScene : public MapObjectsScene {
  protected:
    quickTravelStationSystem* station = nullptr;
    int teleports = 0;

    void SetUp() override {
        MapObjectsScene::SetUp();
        SceneObject& platform = object("Platform");
        platform.transform().setPosition(Vector3(40, 4, 0));
        // Centred at height 4 and 0.2 thick, so its top is at 4.1, the base of the expected
        // landing height.
        platform.addComponent<engine::BoxCollider>().setSize(Vector3(4, 0.2f, 4));
        SceneObject& s = object("Station");
        s.transform().setPosition(Vector3(40, 6, 0));
        auto& info = s.addComponent<mapObjectInformation>();
        info.typeName = "Beacon";
        // Keeps the station out of map->mapObjects until it is entered, the state the travel test
        // starts from.
        info.activateAtStart = false;
        info.floorIndex = 1;
        station = &s.addComponent<quickTravelStationSystem>();
        station->quickTravelTransform = &s.transform();
        // With every layer bit set, the platform is not filtered out by its layer when the landing
        // height is found.
        station->layer.value = ~0;
        station->callEventOnTeleport = true;
        station->eventOnTeleport.addListener([this] { ++teleports; });
        hero->setTag("Player");
        hero->addComponent<engine::BoxCollider>();
        step(2);
    }

    // What a press on the station's beacon icon does.
    void selectStationIcon() {
        // Icons are selected by their place in mapObjects, so the index is looked up on each call.
        // With no entry for the station the loop selects nothing, which is the case before it is
        // found.
        for (size_t i = 0; i < map->mapObjects.size(); ++i)
            if (map->mapObjects[i]->mapObject.get() == &station->sceneObject())
                map->getMapObjectInfo(static_cast<int>(i));
    }
};

TEST_F(QuickTravelScene, AStationFoundOnFootTakesThePlayerToItsLandingPoint) {
    // Not found yet: no beacon to select, and the travel button does nothing.
    selectStationIcon();
    // The map is opened first so that the refusal comes from the lack of a selected station. A
    // refused travel leaves the hero and the open map as they were, while a completed one closes
    // the map.
    map->openOrCloseMap(true);
    map->activateQuickTravel();
    EXPECT_EQ(hero->transform().position(), Vector3());
    EXPECT_TRUE(map->isMapOpened());
    map->openOrCloseMap(false);

    station->onTriggerEnter(*hero->getComponent<engine::BoxCollider>());
    EXPECT_TRUE(station->stationActivated);
    ASSERT_TRUE(map->getMapObjectEntry(&station->sceneObject()));
    station->onTriggerEnter(*hero->getComponent<engine::BoxCollider>());
    EXPECT_EQ(map->mapObjects.size(), 1u) << "a second entry changes nothing";

    map->openOrCloseMap(true);
    selectStationIcon();
    EXPECT_EQ(map->currentQuickTravelStation.get(), &station->sceneObject());
    EXPECT_EQ(map->quickTravelButtonImage->color, map->originalQuickTravelColor);
    map->activateQuickTravel();
    // The height comes from the surface under the landing point, not from the point's own 6:
    // centre 4, plus half the thickness 0.1, plus 0.3 gives 4.4.
    const Vector3 at = hero->transform().position();
    EXPECT_NEAR(at.x, 40, 1e-4);
    EXPECT_NEAR(at.y, 4.1f + 0.3f, 1e-3) << "0.3 above the platform's top";
    EXPECT_FALSE(map->isMapOpened());
    EXPECT_FALSE(map->currentQuickTravelStation);
    EXPECT_EQ(map->quickTravelButtonImage->color, map->disabledQuickTravelColor);
    EXPECT_EQ(map->currentFloorIndex, 1) << "the map shows the station's floor";

    // The event fires on the first travel only.
    map->openOrCloseMap(true);
    // The first travel cleared the selected station, so the icon is selected again; otherwise this
    // travel would be refused and the count would prove nothing.
    selectStationIcon();
    map->activateQuickTravel();
    EXPECT_EQ(teleports, 1);
}

// One flag is set at a time, so each refusal has a single cause. The last call, with both cleared,
// shows that the same input does open the map.
TEST_F(QuickTravelScene, TheMapDoesNotOpenWhileThePlayerUsesADeviceOrTheGameIsPaused) {
    auto& controller = hero->addComponent<playerController>();
    controller.usingDevice = true;
    map->inputOpenOrCloseMapMenu();
    EXPECT_FALSE(map->isMapOpened());
    controller.usingDevice = false;
    controller.gamePaused = true;
    map->inputOpenOrCloseMapMenu();
    EXPECT_FALSE(map->isMapOpened());
    controller.gamePaused = false;
    map->inputOpenOrCloseMapMenu();
    EXPECT_TRUE(map->isMapOpened());
}

TEST_F(MapObjectsScene, IconsOutsideTheWindowAreHeldAtItsBorderWhenAsked) {
    // The border is the window's own rectangle.
    map->mapWindow->sizeDelta = Vector2(200, 200);
    map->borderOffScreen = 10;
    map->iconSize = 12;
    map->offScreenIconSize = 8;
    // Fast enough for the icons to reach their new size within the three frames stepped below.
    map->changeIconSizeSpeed = 1000;
    mapObjectInformation& far = mapObject("Far", "Objective", Vector3(500, 0, 500));
    mapObjectInformation& near = mapObject("Near", "Objective", Vector3(5, 0, 5));
    step(3);
    engine::RectTransform* farIcon = map->getMapObjectEntry(&far.sceneObject())->mapIcon.get();
    engine::RectTransform* nearIcon = map->getMapObjectEntry(&near.sceneObject())->mapIcon.get();
    // The scale here is 6 map units per world unit, so 500 becomes 3000 and the near object's 5
    // becomes 30.
    EXPECT_EQ(farIcon->anchoredPosition, Vector2(3000, 3000)) << "unclamped by default";
    EXPECT_EQ(farIcon->sizeDelta, Vector2(12, 12));
    map->showOffScreenIcons = true;
    step(3);
    // Half the window is 100, less the border of 10, so both axes are held at 90 and the icon
    // takes the off-screen size. The near icon at 30 is inside that limit and keeps its place and
    // full size.
    EXPECT_EQ(farIcon->anchoredPosition, Vector2(90, 90));
    EXPECT_EQ(farIcon->sizeDelta, Vector2(8, 8));
    EXPECT_EQ(nearIcon->anchoredPosition, Vector2(30, 30));
    EXPECT_EQ(nearIcon->sizeDelta, Vector2(12, 12));

    // The legend's switch hides a type; switching it on again leaves hidden parts hidden.
    map->getMapObjectEntry(&near.sceneObject())->mapPartOwnerFound = false;
    map->enableOrDisableMapIconTypeByName(false, "Objective");
    step(2);
    EXPECT_FALSE(farIcon->sceneObject().activeSelf());
    map->enableOrDisableMapIconTypeByName(true, "Objective");
    step(2);
    EXPECT_TRUE(farIcon->sceneObject().activeSelf());
    EXPECT_FALSE(nearIcon->sceneObject().activeSelf());
}

TEST_F(MapObjectsScene, MarksAreNumberedByHowManyThereAreAndGoWithTheirIcons) {
    SceneObject& markTemplate = SceneObject::createTemplate("Mark");
    markTemplate.addComponent<mapObjectInformation>().typeName = "Mark";
    map->markPrefab = &markTemplate;
    for (int i = 0; i < 3; ++i) map->placeMark();
    ASSERT_EQ(map->markList.size(), 3u);
    ASSERT_EQ(map->mapObjects.size(), 3u);
    // The reference turns empty once the mark's object is destroyed, so it can still be tested
    // after the removal.
    const engine::Ref<SceneObject> first(map->markList[0].mapObject.get());
    EXPECT_EQ(first->name(), "Mark_1");
    // Selecting an icon that belongs to a mark also makes it currentMark, which is what removeMark
    // acts on.
    map->getMapObjectInfo(0);
    ASSERT_EQ(map->currentMark, map->mapObjects[0]);
    map->removeMark();
    step(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(map->markList.size(), 2u);
    EXPECT_EQ(map->mapObjects.size(), 2u);
    EXPECT_FALSE(map->currentMark);
    map->placeMark();
    // The number is the count after adding: two marks are left, so the new one is 3 although
    // Mark_3 still exists. Names are therefore not unique and cannot identify a mark.
    EXPECT_EQ(map->markList.back().mapObject->name(), "Mark_3");
    EXPECT_EQ(map->markList[1].mapObject->name(), "Mark_3") << "the number is taken again";
    // Without a selected mark nothing is removed.
    map->removeMark();
    EXPECT_EQ(map->markList.size(), 3u);
}

}  // namespace

namespace {

using map_testing::MapObjectsScene;

TEST_F(MapObjectsScene, TheThreeDViewShowsTheFloorsMeshesAndClosingGoesBackToTheFlatViewAtOnce) {
    // A part's 3-D mesh goes under its floor's 3-D parent, hidden while the last part is in.
    SceneObject& mesh = object("Hall - 3d Mesh");
    creator->addMapPart3dMeshToFloorParent(&mesh, &hall->sceneObject());
    Transform* meshes = creator->buildingList[0].buildingFloorsList[0].mapPart3dMeshesParent.get();
    ASSERT_NE(meshes, nullptr);
    EXPECT_EQ(meshes->sceneObject().name(), "Map Part3d Meshes Parent Ground");
    EXPECT_EQ(meshes->parent(), &buildingRoot->transform());
    EXPECT_EQ(mesh.transform().parent(), meshes);
    EXPECT_FALSE(meshes->sceneObject().activeSelf());
    SceneObject& stray = object("Stray");
    // An object that is no known floor or part is reported in the log by its name.
    creator->addMapPart3dMeshToFloorParent(&mesh, &stray);
    EXPECT_TRUE(log.contains("Map floor or map part Stray not found"));

    auto& camera = object("Map Camera").addComponent<engine::Camera>();
    map->mapCamera = &camera.sceneObject();
    map->mainMapCamera = &camera;
    map->openOrCloseMap(true);
    map->set2dOr3ddMapView(false);
    EXPECT_TRUE(map->mapViewIn2dActive) << "the 3-D view is off";
    map->map3dEnabled = true;
    map->set2dOr3ddMapView(false);
    EXPECT_FALSE(map->mapViewIn2dActive);
    EXPECT_TRUE(meshes->sceneObject().activeSelf());
    EXPECT_FALSE(creator->buildingList[0].buildingFloorsParent->sceneObject().activeSelf());

    // Closing in the 3-D view sets the flat projection for the closed size at once.
    map->openOrCloseMap(false);
    EXPECT_TRUE(map->mapViewIn2dActive);
    EXPECT_FALSE(meshes->sceneObject().activeSelf());
    // The closed zoom is half the height of the view, and the width is that times the aspect.
    const engine::Matrix4x4 flat = engine::Matrix4x4::ortho(
        -map->zoomWhenClose * map->aspect, map->zoomWhenClose * map->aspect, -map->zoomWhenClose,
        map->zoomWhenClose, map->near, map->far);
    EXPECT_TRUE(camera.usesCustomProjection());
    for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(camera.projectionMatrix().m[i], flat.m[i]) << i;

    // The blend of two projections is element by element, its fraction clamped.
    const engine::Matrix4x4 half = mapSystem::MatrixLerp(engine::Matrix4x4(), flat, 0.5f);
    const engine::Matrix4x4 past = mapSystem::MatrixLerp(engine::Matrix4x4(), flat, 3);
    EXPECT_FLOAT_EQ(half.m[0], flat.m[0] * 0.5f);
    // A fraction of 3 is clamped to 1, which gives the second matrix itself.
    EXPECT_FLOAT_EQ(past.m[0], flat.m[0]);
}

}  // namespace
