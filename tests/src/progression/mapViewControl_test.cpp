// The map view moved by hand: a mouse drag on the open map's picture pans the flat view by at
// most one step per frame whatever the pointer's travel, the recentre move brings the view back
// over the player, closing the map puts it back on him, and a map camera follows the player at
// its rate while the map is closed; the icon legend built from its row template.
#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "src/progression/map/glossaryElement.h"
#include "src/progression/map/mapUISystem.h"
#include "tests/src/progression/mapObjectsScene.h"

namespace {

using engine::Vector2;

class MapViewControl : public map_testing::MapObjectsScene {
  protected:
    // The map picture: a window with an image a pointer can press, at the screen's centre.
    engine::RectTransform& picture() {
        SceneObject& canvas = object("Map Canvas");
        canvas.addComponent<engine::RectTransform>();
        canvas.addComponent<engine::Canvas>();
        SceneObject& window = object("Map Window", &canvas.transform());
        auto& rect = window.addComponent<engine::RectTransform>();
        rect.sizeDelta = Vector2(600, 400);
        window.addComponent<engine::Image>();
        map->mapWindow = &rect;
        return rect;
    }
    static Vector2 centreOf(const engine::RectTransform& rect) {
        const auto corners = rect.worldCorners();
        const Vector3 c = (corners[0] + corners[2]) * 0.5f;
        return Vector2(c.x, c.y);
    }
};

TEST_F(MapViewControl, ADragPansOneStepPerFrameAndTheRecentreAndTheCloseBringItBack) {
    hero->transform().setPosition(Vector3(5, 0, 5));
    engine::RectTransform& window = picture();
    map->openOrCloseMap(true);
    ASSERT_TRUE(map->isMapOpened());
    step(70);  // the open size is reached
    const float step1 = map->mouseDragMapSpeed * map->currentCameraSize / map->zoomWhenOpen;

    engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
    const Vector2 at = centreOf(window);
    input.moveMouse(at);
    input.pressMouseButton(0);
    step(1);
    EXPECT_TRUE(map->movingMap);
    // 200 px right and 50 px up in one frame: one step, along the pointer's direction, away
    // from it (the map follows the finger).
    input.moveMouse(at + Vector2(200, 50));
    step(1);
    const Vector3 d = Vector3(200, 0, 50).normalized() * -step1;
    EXPECT_NEAR(map->mapViewOffset.x, d.x, 1e-3f);
    EXPECT_NEAR(map->mapViewOffset.z, d.z, 1e-3f);
    EXPECT_FLOAT_EQ(map->mapViewOffset.y, 0);
    EXPECT_NEAR(map->mapCentre().x, 5 + d.x, 1e-3f);
    input.releaseMouseButton(0);
    step(1);
    EXPECT_FALSE(map->movingMap);
    // A pointer that moves with no drag running pans nothing.
    const Vector3 panned = map->mapViewOffset;
    input.moveMouse(at + Vector2(-300, 0));
    step(2);
    EXPECT_EQ(map->mapViewOffset, panned);

    map->recenterCameraPosition();
    step(70);
    EXPECT_LT(map->mapViewOffset.magnitude(), 0.1f);

    // Pan again, then close: the closed map's view sits on the player.
    input.moveMouse(at);
    input.pressMouseButton(0);
    step(1);
    input.moveMouse(at + Vector2(0, -80));
    step(1);
    input.releaseMouseButton(0);
    step(1);
    EXPECT_GT(map->mapViewOffset.magnitude(), 1.0f);
    map->openOrCloseMap(false);
    step(1);
    EXPECT_EQ(map->mapViewOffset, Vector3());
    EXPECT_EQ(map->mapCentre(), hero->transform().position());
}

TEST_F(MapViewControl, AMapCameraFollowsThePlayerAtItsRateWhileTheMapIsClosed) {
    SceneObject& camera = object("Map Camera");
    map->mapCamera = &camera;
    map->playerIconMovementSpeed = 6;
    hero->transform().setPosition(Vector3(10, 0, 0));
    step(1);
    // One frame moves the camera part of the way toward the held-height point over the player.
    const Vector3 after1 = camera.transform().position();
    const float f = 6 * engine::Time::deltaTime();
    EXPECT_NEAR(after1.x, 10 * f, 1e-3f);
    EXPECT_NEAR(after1.y, map->cameraOffset.y * f, 1e-3f);
    step(120);
    EXPECT_NEAR(camera.transform().position().x, 10, 0.01f);
    EXPECT_NEAR(camera.transform().position().y, map->cameraOffset.y, 0.05f);
    // The icons are placed around the camera's point.
    EXPECT_NEAR(map->mapCentre().x, 10, 0.01f);
}

// The legend: one row per icon type from the row template, with the type's name and switch;
// a switch turned off hides that type's icons, and the menu and legend are hidden again.
TEST_F(MapViewControl, TheLegendHasARowAndASwitchPerIconType) {
    mapUISystem* panel = map->mainMapUISystem.get();
    SceneObject& menu = object("Map Menu");
    SceneObject& legend = object("Legend", &menu.transform());
    SceneObject& rows = object("Legend Rows", &legend.transform());
    SceneObject& row = object("Row Template", &rows.transform());
    row.addComponent<glossaryElement>();
    row.addComponent<engine::RectTransform>();
    object("Name", &row.transform()).addComponent<engine::Text>();
    object("Switch", &row.transform()).addComponent<engine::Slider>();
    object("Picture", &row.transform()).addComponent<engine::RawImage>();
    auto& scroller = objectWith<engine::Scrollbar>("Legend Scroller");
    panel->mapMenu = &menu;
    panel->mapIndexWindow = &legend;
    panel->mapIndexWindowContent = &rows;
    panel->mapIndexWindowScroller = &scroller;
    map->buildMapIndexWindow();

    ASSERT_EQ(map->glossaryList.size(), 4u);
    const char* types[] = {"Objective", "Door", "Mark", "Beacon"};
    for (size_t i = 0; i < 4; ++i) {
        const auto& record = map->glossaryList[i];
        EXPECT_EQ(record.typeName, types[i]);
        ASSERT_NE(record.textName.get(), nullptr);
        EXPECT_EQ(record.textName->text, types[i]);
        EXPECT_NE(record.slider.get(), nullptr);
        SceneObject& built = rows.transform().getChild(static_cast<int>(i) + 1)->sceneObject();
        EXPECT_EQ(built.name(), types[i]);
        EXPECT_EQ(built.getComponent<glossaryElement>()->glossaryInfo.typeName, types[i]);
    }
    EXPECT_FALSE(row.activeSelf());
    EXPECT_FALSE(legend.activeSelf());
    EXPECT_FALSE(menu.activeSelf());
    EXPECT_EQ(scroller.value(), 1);

    // The door's switch off: the door's icon goes off, the others stay.
    mapObject("Gate", "Door", Vector3(2, 0, 2)).createMapIconInfo();
    mapObject("Goal", "Objective", Vector3(3, 0, 3)).createMapIconInfo();
    step(1);
    engine::Slider* doorSwitch = map->glossaryList[1].slider.get();
    doorSwitch->setValueWithoutNotify(0);
    map->enableOrDisableMapIconType(doorSwitch);
    for (const auto& entry : map->mapObjects)
        EXPECT_EQ(entry->isActivated, entry->typeName != "Door") << entry->name;
}

}  // namespace
