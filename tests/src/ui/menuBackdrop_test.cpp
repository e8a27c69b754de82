// The blurred backdrop behind menus, the fades of in-game panels and dragging a panel: what the
// player sees blend in and out, at once when time stands still.
#include <gtest/gtest.h>

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/render/material.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "engine/ui/image.h"
#include "engine/ui/rectTransform.h"
#include "src/ui/pause/ingameMenuPanel.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/sceneFixture.h"

namespace {

using engine::SceneObject;
using engine::Time;

// Wires a pause hub to a backdrop that waits, hidden, under its own resting parent. The tests open
// and close menus through the hub and read back three things: the backdrop's parent, the blur
// material's _Size and the tint's alpha. The engine steps in frames of a sixtieth of a second, so
// a frame count divided by 60 gives the seconds a fade has had.
class MenuBackdrop : public testing_support::SceneFixture {
  protected:
    menuPause* hub = nullptr;
    SceneObject* backdrop = nullptr;
    SceneObject* rest = nullptr;
    SceneObject* pauseScreen = nullptr;
    engine::Image* tint = nullptr;
    engine::Material* blur = nullptr;

    void SetUp() override {
        Time::setTimeScale(1);
        Time::setFixedDeltaTime(0.02f);
        SceneObject& player = object("Player");
        hub = &player.addComponent<menuPause>();
        hub->menuPauseEnabled = true;
        hub->fadeScreenActive = false;
        rest = &object("Backdrop Rest");
        backdrop = &object("Blur Backdrop", &rest->transform());
        // Starts hidden, so that finding it active after a pause shows the hub switched it on.
        backdrop->setActive(false);
        tint = &backdrop->addComponent<engine::Image>();
        tint->color = engine::Color(0, 0, 0, 0);
        blur = engine::Material::create(nullptr);
        // A non-zero start value is needed here: with 0 the first check of the pause test would
        // pass even if the hub never cleared the material.
        blur->setFloat("_Size", 3);  // left over from an earlier scene
        pauseScreen = &object("Pause Screen");
        // The title gives the pause screen a child before the backdrop arrives. Without it the
        // backdrop would be child 0 wherever it was inserted, and the test of its place behind the
        // menu would prove nothing.
        object("Pause Title", &pauseScreen->transform());
        hub->blurUIPanel = backdrop;
        hub->blurUIPanelImage = tint;
        hub->blurUIPanelMaterial = blur;
        hub->blurUIPanelParent = &rest->transform();
        hub->pauseMenuParent = &pauseScreen->transform();
        hub->useBlurUIPanelOnPause = true;
        // The hub's references are all set before this first frame runs.
        step(1);
    }
};

TEST_F(MenuBackdrop, pauseShowsTheBackdropAtFullStrengthAtOnceAndResumeHidesIt) {
    EXPECT_FLOAT_EQ(blur->getFloat("_Size"), 0);  // the hub starts clear
    hub->pause();                                 // time scale 0
    step(1);
    EXPECT_TRUE(backdrop->activeSelf());
    EXPECT_EQ(backdrop->transform().parent(), &pauseScreen->transform());
    // Canvas children draw in sibling order, so the first child lies behind the ones after it.
    EXPECT_EQ(pauseScreen->transform().getChild(0), &backdrop->transform());  // behind the menu
    // One frame at 10 per second would give about 0.17. The full 4.4 shows that the hub skips the
    // fade while the time scale is 0.
    EXPECT_FLOAT_EQ(blur->getFloat("_Size"), 4.4f);
    EXPECT_NEAR(tint->color.a, 120.0f / 255, 1e-5);

    hub->pauseGame();  // resume: back to time scale 1, the backdrop fades out
    // The backdrop goes back to its resting parent at once but stays active there until its fade
    // ends, so the fade does not depend on the pause screen staying open.
    EXPECT_EQ(backdrop->transform().parent(), &rest->transform());
    // The blur needs 4.4 / 10 = 0.44 s, less than the 0.5 s given. The tint falls by 5/255 in that
    // time, from 120/255 to about 115/255, and this slower fade keeps the backdrop active.
    step(30);  // half a second: the blur (10 per second) is gone, the tint (10/255 a second) not
    EXPECT_FLOAT_EQ(blur->getFloat("_Size"), 0);
    EXPECT_GT(tint->color.a, 0);
    EXPECT_TRUE(backdrop->activeSelf());
    // Twelve more seconds take away up to 120/255, more than the 115/255 or so that is left, so
    // the tint reaches 0 and the backdrop is switched off.
    step(60 * 12);
    EXPECT_FLOAT_EQ(tint->color.a, 0);
    EXPECT_FALSE(backdrop->activeSelf());
}

TEST_F(MenuBackdrop, atRegularSpeedTheBlurRisesTenPerSecond) {
    hub->useBlurUIPanelOnPlayerMenu = true;
    // The last argument asks for the backdrop, and the second is the menu it should be placed
    // under. Time runs at scale 1 here, so the blur rises gradually.
    hub->openOrClosePlayerMenu(true, &pauseScreen->transform(), true);
    step(15);  // a quarter of a second
    // 15 frames at 10 per second give 2.5. The tolerance of 0.25 allows a frame and a half of
    // difference in when the fade starts.
    EXPECT_NEAR(blur->getFloat("_Size"), 2.5f, 0.25f);
    step(15);
    // 30 frames would give 5, so the value has stopped at its limit of 4.4.
    EXPECT_FLOAT_EQ(blur->getFloat("_Size"), 4.4f);
    // A menu that does not ask for the backdrop, or a switched-off backdrop, changes nothing.
    hub->openOrClosePlayerMenu(false, nullptr, false);
    hub->setBlurPanelEnabledState(false);
    hub->openOrClosePlayerMenu(false, nullptr, true);
    // A second is more than the 0.44 s a fade-out of the blur takes, so an unchanged 4.4 means
    // neither close call started one.
    step(60);
    EXPECT_FLOAT_EQ(blur->getFloat("_Size"), 4.4f);
    EXPECT_TRUE(hub->blurUIPanelActive);
}

// Registers one in-game menu, "Map", with the hub. The hub fades the view's canvas group when the
// menu's state changes, while the panel component on the parent object handles dragging, canvas
// order and sub-panels.
class PanelFades : public testing_support::SceneFixture {
  protected:
    menuPause* hub = nullptr;
    ingameMenuPanel* panel = nullptr;
    engine::CanvasGroup* group = nullptr;
    SceneObject* view = nullptr;

    void SetUp() override {
        Time::setTimeScale(1);
        hub = &objectWith<menuPause>("Player");
        hub->menuPauseEnabled = true;
        hub->fadeScreenActive = false;
        hub->useCanvasGroup = true;
        // Speeds are alpha per second: 2 takes 30 frames from clear to full, and 4 takes 15 frames
        // back.
        hub->fadeOffPanelSpeed = 2;  // opening: half a second
        hub->fadeOnPanelSpeed = 4;   // closing: a quarter
        SceneObject& root = object("Map Panel");
        view = &object("Map View", &root.transform());
        group = &view->addComponent<engine::CanvasGroup>();
        view->setActive(false);
        panel = &root.addComponent<ingameMenuPanel>();
        panel->menuPanelName = "Map";
        panel->setPauseManager(hub);
        menuPause::ingameMenuInfo entry;
        entry.Name = "Map";
        entry.useMenuCanvasGroup = true;
        entry.menuCanvasGroup = group;
        entry.menuPanelGameObject = view;
        entry.mainIngameMenuPanel = panel;
        entry.mainIngameMenuPanelAssigned = true;
        // The list stores a copy, so the entry has to be complete before this line; later changes
        // to the local variable would not reach the hub.
        hub->ingameMenuInfoList.push_back(entry);
        step(1);
    }
};

TEST_F(PanelFades, openingFadesInFromClearAndClosingFadesOutThenHides) {
    hub->setIngameMenuOpenedState("Map", true, false);
    // The test shows the view itself, as the hub call is checked here for the fade alone.
    view->setActive(true);
    EXPECT_LT(group->alpha, 0.05f);  // a group at full alpha starts again from clear
    // 15 frames at 2 per second bring the alpha to 0.5; the next 20 pass the 30-frame mark, where
    // it stops at 1.
    step(15);
    EXPECT_NEAR(group->alpha, 0.5f, 0.05f);
    step(20);
    EXPECT_FLOAT_EQ(group->alpha, 1);

    hub->setIngameMenuOpenedState("Map", false, false);
    // 8 frames at 4 per second take off about 0.53, leaving the alpha near 0.47. The 10 after them
    // pass the 15 frames needed, and the view is hidden once it is clear.
    step(8);
    EXPECT_GT(group->alpha, 0);
    EXPECT_TRUE(view->activeSelf());  // still showing its fade-out
    step(10);
    EXPECT_FLOAT_EQ(group->alpha, 0);
    EXPECT_FALSE(view->activeSelf());
}

TEST_F(PanelFades, aPanelWithoutFadeSpeedTakesItsStateAtOnce) {
    hub->fadeOffPanelSpeed = 0;
    hub->fadeOnPanelSpeed = 0;
    hub->setIngameMenuOpenedState("Map", true, false);
    step(1);
    // Taken as a plain rate, a speed of 0 would leave the group at the clear start of its fade.
    // Zero means a jump to the end value instead.
    EXPECT_FLOAT_EQ(group->alpha, 1);
    hub->setIngameMenuOpenedState("Map", false, false);
    step(2);
    EXPECT_FALSE(view->activeSelf());
}

TEST_F(PanelFades, aDraggedPanelFollowsTheMouseInsideTheScreenAndGoesBackWhenClosed) {
    engine::Screen::setSize(800, 600);
    SceneObject& canvas = object("Canvas");
    SceneObject& mover = object("Panel Mover", &canvas.transform());
    auto& moverRect = mover.addComponent<engine::RectTransform>();
    SceneObject& home = object("Panel Home", &canvas.transform());
    SceneObject& window = object("Map Window", &home.transform());
    auto& windowRect = window.addComponent<engine::RectTransform>();
    panel->movePanelsEnabled = true;
    // The drag moves this rect, not the window: the window becomes its child for the drag and is
    // carried along.
    panel->mainPanelToMoveTransform = &moverRect;
    panel->openOrCloseMenuPanel(true);
    engine::ScriptedInput& input = engine::InputSystem::current()->scripted();

    input.moveMouse(engine::Vector2(300, 200));
    input.pressMouseButton(0);
    // The frame lets the input system take in the pressed button before the drag begins.
    step(1);
    panel->enableMovePanel(&windowRect);
    EXPECT_TRUE(panel->movingPanelActive);
    EXPECT_EQ(window.transform().parent(), &moverRect);
    input.moveMouse(engine::Vector2(900, -50));  // past the right and bottom edges
    step(2);
    // Both axes are limited to 20 px inside an 800 by 600 screen: x = 900 becomes 800 - 20 = 780,
    // and y = -50 becomes 20.
    EXPECT_EQ(moverRect.position(), engine::Vector3(780, 20, 0));  // 20 px inside

    // The mouse button is still down here, so it is the closing, not a release, that ends the drag
    // and returns the window to its former parent.
    panel->openOrCloseMenuPanel(false);  // closing ends the drag
    EXPECT_FALSE(panel->movingPanelActive);
    EXPECT_EQ(window.transform().parent(), &home.transform());
    input.releaseMouseButton(0);
}

TEST_F(PanelFades, openingRaisesThePanelsCanvasAndSubPanelsFollowTheirButtons) {
    auto& canvas = panel->sceneObject().addComponent<Canvas>();
    panel->setSortOrderOnOpenCloseMenu = true;
    panel->sortOrderOnMenuOpened = 30;
    panel->sortOrderOnMenuClosed = 2;
    panel->openOrCloseMenuPanel(true);
    EXPECT_EQ(canvas.sortingOrder, 30);
    panel->openOrCloseMenuPanel(false);
    EXPECT_EQ(canvas.sortingOrder, 2);

    SceneObject& legend = object("Legend");
    SceneObject& hint = object("Legend Hint");
    SceneObject& button = object("Legend Button");
    // In order: the name, the sub-panel, the object shown in its place while it is closed, and the
    // button that toggles it.
    panel->menuPanelInfoList.push_back({"Legend", &legend, &hint, &button});
    panel->toggleMenuPanelActiveState(&button);  // needs the sub-panel switch
    EXPECT_TRUE(legend.activeSelf());
    panel->enableDisablePanelsEnabled = true;
    // The sub-panel was active, so the toggle closes it and shows the hint; the two take opposite
    // states.
    panel->toggleMenuPanelActiveState(&button);
    EXPECT_FALSE(legend.activeSelf());
    EXPECT_TRUE(hint.activeSelf());
    panel->openOrCloseAllMenuPanels(true);
    EXPECT_TRUE(legend.activeSelf());
    EXPECT_FALSE(hint.activeSelf());
    // The hint belongs to the entry, yet the lookup compares buttons, so the open sub-panel is
    // left as it was.
    panel->toggleMenuPanelActiveState(&hint);  // not a button of any sub-panel
    EXPECT_TRUE(legend.activeSelf());
}

}  // namespace
