// The map's menu panel: it opens and closes the player's map as a named in-game menu, refuses
// to open while the pause manager forbids that menu, forwards its buttons to the map, and moves
// the pressed-icon marker between icons and back to the map window.
#include <gtest/gtest.h>

#include "engine/ui/image.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/text.h"
#include "src/progression/map/mapUISystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/src/progression/mapObjectsScene.h"

namespace {

using engine::SceneObject;
using map_testing::MapObjectsScene;

// Exercises the panel against a live map: the inherited scene builds the creator, the player and
// the map, and the panel is then taken from the map itself, so both ends of a call belong to the
// same pair. The cases call the panel and read the result from the map, the widgets or the scene
// tree, which catches a break in the wiring as well as in the panel. Opening and closing has to
// keep the panel's flag, the map's state and the menu object in agreement. The panel without a map
// has a separate fixture that builds nothing beforehand.
class MapMenuPanel : public MapObjectsScene {
  protected:
    mapUISystem* panel = nullptr;
    void SetUp() override {
        // Has to run first: it creates the map and gives it its panel, and map is still null
        // before it.
        MapObjectsScene::SetUp();
        panel = map->mainMapUISystem.get();
        // A fatal failure during set-up keeps googletest from running the test body, so the tests
        // can use the panel without checking it again.
        ASSERT_NE(panel, nullptr);
    }
};

TEST_F(MapMenuPanel, IsTheMapsNamedMenuAndDrivesTheMapsOpenState) {
    EXPECT_EQ(panel->menuPanelName, "Map System");
    EXPECT_TRUE(panel->mainMapSystemAssigned);
    EXPECT_EQ(panel->mainMapSystem.get(), map);
    // Pointers are compared, not values: map and panel must share one widget, or a change made
    // through one would not show through the other.
    EXPECT_EQ(map->quickTravelButtonImage.get(), panel->getQuickTravelButtonImage());
    EXPECT_EQ(map->mapWindow.get(), panel->getMapWindow());

    panel->openOrCloseMenuPanel(true);
    EXPECT_TRUE(panel->menuOpened);
    EXPECT_TRUE(map->isMapOpened());
    EXPECT_TRUE(panel->mapMenu->activeSelf());
    panel->openOrCloseMenuPanel(false);
    EXPECT_FALSE(panel->menuOpened);
    EXPECT_FALSE(map->isMapOpened());
    EXPECT_FALSE(panel->mapMenu->activeSelf());
}

TEST_F(MapMenuPanel, AForbiddenMenuStaysClosedAndClosingIsAlwaysAllowed) {
    // The entry below carries the same text as the panel's menuPanelName, which ties the ban to
    // this menu.
    auto& hub = objectWith<menuPause>("Pause Manager");
    menuPause::playerMenuInfo entry;
    entry.Name = "Map System";
    entry.menuCanBeUsed = false;
    // The list receives a copy, so the later changes of permission go through element 0 of the
    // list; changing entry after this would have no effect.
    hub.playerMenuInfoList.push_back(entry);
    panel->pauseManager = &hub;

    panel->openOrCloseMenuPanel(true);
    // A refused opening must leave nothing half open, so both panel flags and the map are checked.
    EXPECT_FALSE(panel->menuOpened);
    EXPECT_FALSE(panel->menuPanelOpened);
    EXPECT_FALSE(map->isMapOpened());

    hub.playerMenuInfoList[0].menuCanBeUsed = true;
    panel->openOrCloseMenuPanel(true);
    ASSERT_TRUE(map->isMapOpened());
    // The ban arrives while the map is already open. It applies to opening alone; otherwise the
    // player could not leave the menu.
    hub.playerMenuInfoList[0].menuCanBeUsed = false;
    panel->openOrCloseMenuPanel(false);
    EXPECT_FALSE(panel->menuOpened);
    EXPECT_FALSE(map->isMapOpened());
}

// Without a map the panel is still a menu; its buttons do nothing.
class MapMenuPanelAlone : public testing_support::SceneFixture {};

TEST_F(MapMenuPanelAlone, OpensAsAMenuAndItsButtonsDoNothingWithoutAMap) {
    SceneObject& root = object("Map Panel");
    auto& panel = root.addComponent<mapUISystem>();
    panel.menuPanelObject = &root;
    // No frame is stepped here, so the panel is initialised by hand, after its panel object has
    // been set.
    panel.initializeMenuPanel();
    EXPECT_TRUE(panel.componentsAssigned);
    EXPECT_FALSE(panel.mainMapSystemAssigned);
    panel.openOrCloseMenuPanel(true);
    EXPECT_TRUE(panel.menuOpened);
    EXPECT_TRUE(root.activeSelf());
    // These calls have no result to check: the test passes if they return without a map behind
    // them, the last one with no scrollbar either.
    panel.placeMark();
    panel.activateQuickTravel();
    panel.setZoomByScrollBar(nullptr);
    panel.openOrCloseMenuPanel(false);
    EXPECT_FALSE(root.activeSelf());
}

TEST_F(MapMenuPanel, TheButtonsForwardToTheMap) {
    auto& bar = objectWith<engine::Scrollbar>("Zoom Bar");
    panel->zoomInEnabled();
    EXPECT_TRUE(map->zoomingIn);
    panel->zoomInDisabled();
    EXPECT_FALSE(map->zoomingIn);
    panel->zoomOutEnabled();
    EXPECT_TRUE(map->zoomingOut);
    panel->setUsingScrollbarZoomState(true);
    EXPECT_TRUE(map->usingScrollbarZoom);
    panel->changeMapIndexWindowState();
    EXPECT_TRUE(map->mapIndexEnabled);
    panel->changeMapIndexWindowState();
    EXPECT_FALSE(map->mapIndexEnabled);
    // The starting index is read rather than assumed. One step up and one down must end where they
    // began, which needs a start below the top floor of the two.
    const int floor = map->currentFloorIndex;
    panel->checkNextFloor();
    EXPECT_EQ(map->currentFloorIndex, floor + 1);
    panel->checkPrevoiusFloor();
    EXPECT_EQ(map->currentFloorIndex, floor);
    bar.setValue(0.5f);
    // Covers just the call with a real scrollbar; the resulting zoom is not checked.
    panel->setZoomByScrollBar(&bar);
}

TEST_F(MapMenuPanel, TheSettersChangeTheirWidgets) {
    panel->setMapObjectInfoText("A locked crate", "Crate");
    EXPECT_EQ(panel->mapObjectInfoField->text, "A locked crate");
    EXPECT_EQ(panel->mapObjectNameField->text, "Crate");
    // Removing the information empties both texts, so the details of the last object do not linger
    // in the panel.
    panel->removeMapObjectInfo();
    EXPECT_EQ(panel->mapObjectInfoField->text, "");
    EXPECT_EQ(panel->mapObjectNameField->text, "");
    panel->setCurrentFloorNumberText("2");
    EXPECT_EQ(panel->currentFloorNumberText->text, "2");
    panel->setQuickTravelButtonImageColor(engine::Color(0, 1, 0, 1));
    EXPECT_EQ(panel->quickTravelButtonImage->color, engine::Color(0, 1, 0, 1));
    panel->setRemoveMarkButtonImageColor(engine::Color(1, 0, 0, 1));
    EXPECT_EQ(panel->removeMarkButtonImage->color, engine::Color(1, 0, 0, 1));

    auto& zoom = objectWith<engine::Scrollbar>("Zoom Bar");
    // The panel does not find this bar by itself; it is assigned before the value is set through
    // the panel.
    panel->zoomScrollbar = &zoom;
    panel->setZoomScrollbarValue(0.25f);
    EXPECT_FLOAT_EQ(zoom.value(), 0.25f);
    // No cursor in this panel: tolerated.
    panel->setMapCursorActiveState(true);
    panel->setMapCursorAsLastSibling();
}

// Selecting an icon while the marker is on another moves it; removing first returns it to the
// map window, hidden.
TEST_F(MapMenuPanel, ThePressedIconMarkerMovesBetweenIconsAndBackToTheWindow) {
    SceneObject& first = object("First Icon", &panel->getMapWindow()->transform());
    SceneObject& second = object("Second Icon", &panel->getMapWindow()->transform());
    // The pointer is kept so that the checks follow one and the same marker as its parent changes.
    SceneObject* marker = panel->currenMapIconPressed.get();
    ASSERT_NE(marker, nullptr);
    panel->checkCurrentIconPressed(true, &first.transform());
    EXPECT_EQ(marker->transform().parent(), &first.transform());
    EXPECT_TRUE(marker->activeSelf());
    panel->checkCurrentIconPressed(true, &second.transform());
    EXPECT_EQ(marker->transform().parent(), &second.transform());
    // Changing the parent and hiding go together: the marker must not stay under the second icon,
    // nor remain visible in the window with no icon selected.
    panel->checkCurrentMapIconPressedParent();
    EXPECT_EQ(marker->transform().parent(), panel->getMapWindow());
    EXPECT_FALSE(marker->activeSelf());
    // Deselecting takes no icon, and repeating it on a marker already hidden changes nothing.
    panel->checkCurrentIconPressed(false, nullptr);
    EXPECT_FALSE(marker->activeSelf());
}

}  // namespace
