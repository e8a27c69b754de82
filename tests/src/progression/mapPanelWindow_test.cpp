// The map's menu panel reached through the pause manager by name, the map window's move
// between its HUD and full-map places, the closed map's turn, icons placed through the map
// camera's projection, and the player's model in the 3-D view.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/rectTransform.h"
#include "src/progression/map/mapUISystem.h"
#include "src/progression/map/mapWindowPanel.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/progression/mapObjectsScene.h"

namespace {

using engine::SceneObject;
using engine::Vector2;
using engine::Vector3;
using map_testing::MapObjectsScene;

TEST_F(MapObjectsScene, ThePauseManagerHoldsTheMapsPanelByNameAndOpensIt) {
    SceneObject& walker = object("Walker");
    auto& hub = walker.addComponent<menuPause>();
    walker.addComponent<mapWindowPanel>();
    auto& own = walker.addComponent<mapSystem>();
    own.player = &walker;
    own.mapEnabled = true;
    own.mapCreatorManager = creator;
    own.searchBuildingListIfNotAssigned = true;
    step(1);
    ASSERT_TRUE(own.mainMapUISystemAssigned) << "found under its name, not set in scene data";
    ingameMenuPanel* byName = hub.getIngameMenuPanelByName("Map System");
    EXPECT_EQ(own.mainMapUISystem.get(), byName);
    EXPECT_EQ(own.mainMapUISystem->pauseManager.get(), &hub);

    // The pause manager's own by-name opening opens the menu and with it the map.
    hub.openPlayerOpenMenuByName("Map System");
    EXPECT_TRUE(own.mainMapUISystem->menuOpened);
    EXPECT_TRUE(own.isMapOpened());
    EXPECT_TRUE(hub.ingameMenuInfoList.back().menuOpened);
    own.inputOpenOrCloseMapMenu();
    EXPECT_FALSE(own.isMapOpened());
    // While the pause manager holds its menus, the map key does nothing.
    hub.openOrClosePlayerOpenMenuByNamePaused = true;
    own.inputOpenOrCloseMapMenu();
    EXPECT_FALSE(own.isMapOpened());
}

TEST_F(MapObjectsScene, WithoutAMiniMapTheWindowShowsOnlyWithTheFullMapInItsPlace) {
    mapUISystem* panel = map->mainMapUISystem.get();
    engine::RectTransform* window = map->mapWindow.get();
    ASSERT_TRUE(panel && window);
    map->setMiniMapWindowEnabledInGameStateAndUpdateState(false);
    panel->mapWindowTargetPosition->sizeDelta = Vector2(500, 300);
    map->openOrCloseMap(true);
    EXPECT_TRUE(window->sceneObject().activeSelf());
    EXPECT_EQ(window->sizeDelta, Vector2(500, 300));
    EXPECT_EQ(map->mapRender->sizeDelta, Vector2(500, 300));
    EXPECT_EQ(window->parent(), &panel->mapMenu->transform());
    map->openOrCloseMap(false);
    EXPECT_FALSE(window->sceneObject().activeSelf());
    EXPECT_EQ(window->parent(), panel->mapMenu->transform().parent());
}

TEST_F(MapObjectsScene, AMapWithoutALevelMapShowsNoWindowAndAnOffMiniMapStaysOff) {
    creator->sceneObject().setActive(false);
    SceneObject& walker = object("Walker");
    mapUISystem* panel = walker.addComponent<mapWindowPanel>().getMenuPanel();
    auto& own = walker.addComponent<mapSystem>();
    own.player = &walker;
    own.mapEnabled = true;
    own.mainMapUISystem = panel;
    own.mapCreatorManager = nullptr;
    step(2);
    EXPECT_FALSE(own.mapEnabled) << "no map creator: the map switches off";
    EXPECT_FALSE(panel->mapWindow->sceneObject().activeSelf());

    // The mini-map switched off is not shown again by a request to show it.
    map->setMiniMapWindowEnabledInGameStateAndUpdateState(false);
    map->enableOrDisableMiniMap(true);
    EXPECT_FALSE(map->mapWindow->sceneObject().activeSelf());
    map->setMiniMapWindowEnabledInGameStateAndUpdateState(true);
    EXPECT_TRUE(map->mapWindow->sceneObject().activeSelf());
    map->enableOrDisableMiniMap(false);
    EXPECT_FALSE(map->mapWindow->sceneObject().activeSelf());
}

TEST_F(MapObjectsScene, TheMiniMapWindowSlidesToTheFullMapsPlaceInAboutASecond) {
    mapUISystem* panel = map->mainMapUISystem.get();
    engine::RectTransform* window = map->mapWindow.get();
    ASSERT_TRUE(panel && window);
    EXPECT_TRUE(window->sceneObject().activeSelf()) << "the mini-map is on the HUD";
    const Vector2 hudSize = window->sizeDelta;
    panel->mapWindowTargetPosition->sizeDelta = hudSize * 2;
    map->openOrCloseMap(true);
    step(10);
    EXPECT_GT(window->sizeDelta.x, hudSize.x);
    EXPECT_LT(window->sizeDelta.x, hudSize.x * 2);
    step(60);
    EXPECT_NEAR(window->sizeDelta.x, hudSize.x * 2, 1e-3f);
    map->openOrCloseMap(false);
    step(70);
    EXPECT_NEAR(window->sizeDelta.x, hudSize.x, 1e-3f);
}

TEST_F(MapObjectsScene, TheClosedMapTurnsWithThePlayerOrItsIconDoes) {
    SceneObject& camera = object("Map Camera");
    map->mapCamera = &camera;
    hero->transform().setRotation(engine::Quaternion::euler(0, 90, 0));
    step(1);
    // Not turning: the camera stays level and the player's icon shows his heading.
    EXPECT_NEAR(map->playerMapIcon->localEulerAngles().z, 270, 1e-2f);
    EXPECT_NEAR(camera.transform().localEulerAngles().y, 0, 1e-3f);
    map->rotateMap = true;
    step(1);
    EXPECT_NEAR(camera.transform().localEulerAngles().y, 90, 1e-2f);
    // Smoothly: part of the way each frame, the icon kept straight.
    map->smoothRotationMap = true;
    map->rotationSpeed = 5;
    hero->transform().setRotation(engine::Quaternion::euler(0, 180, 0));
    step(1);
    const float y = camera.transform().localEulerAngles().y;
    EXPECT_GT(y, 90.5f);
    EXPECT_LT(y, 179.5f);
    EXPECT_NEAR(map->playerMapIcon->localEulerAngles().z, 0, 1e-3f);
    // The rotation switch off puts the camera level at once.
    map->enableOrDisableMapRotation(0);
    EXPECT_FALSE(map->rotateMap);
    EXPECT_NEAR(camera.transform().localEulerAngles().y, 0, 1e-3f);
}

TEST_F(MapObjectsScene, WithAMapCameraIconsArePlacedThroughItsProjection) {
    // An orthographic camera 20 m above the origin looking down, 10 m half height, square.
    SceneObject& rig = object("Map Camera");
    rig.transform().setPosition(Vector3(0, 20, 0));
    rig.transform().setRotation(engine::Quaternion::euler(90, 0, 0));
    auto& camera = rig.addComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10;
    camera.setAspect(1);
    map->mainMapCamera = &camera;
    map->mapWindow->sizeDelta = Vector2(200, 200);
    map->changeIconSizeSpeed = 1000;
    mapObjectInformation& east = mapObject("East Post", "Objective", Vector3(5, 0, 0));
    mapObjectInformation& north = mapObject("North Post", "Objective", Vector3(0, 0, 10));
    step(2);
    const auto at = [&](mapObjectInformation& o) {
        return map->getMapObjectEntry(&o.sceneObject())->mapIcon->anchoredPosition;
    };
    // A quarter of the view to the right is a quarter of the window; the view's top edge is
    // the window's.
    EXPECT_NEAR(at(east).x, 50, 1e-2f);
    EXPECT_NEAR(at(east).y, 0, 1e-2f);
    EXPECT_NEAR(at(north).x, 0, 1e-2f);
    EXPECT_NEAR(at(north).y, 100, 1e-2f);
    EXPECT_NEAR(map->playerMapIcon->anchoredPosition.x, 0, 1e-2f) << "the player at the centre";
}

TEST_F(MapObjectsScene, ThePlayersModelStandsInForHimInTheThreeDViewOnly) {
    SceneObject& model = object("Player Model");
    model.setActive(false);
    auto& camera = object("Map Camera").addComponent<engine::Camera>();
    map->mapCamera = &camera.sceneObject();
    map->mainMapCamera = &camera;
    map->map3dEnabled = true;
    map->use3dMeshForPlayer = true;
    map->player3dMesh = &model;
    hero->transform().setPosition(Vector3(3, 0, 4));
    map->openOrCloseMap(true);
    map->set2dOr3ddMapView(false);
    EXPECT_TRUE(model.activeSelf());
    step(1);
    EXPECT_EQ(model.transform().position(), Vector3(3, 0, 4));
    map->openOrCloseMap(false);
    EXPECT_FALSE(model.activeSelf());
}

}  // namespace
