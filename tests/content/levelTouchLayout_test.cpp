// Every level played on a touch platform shows the touch layout: the movement stick, the camera
// pad and the level's buttons, each bound to the action its key fires (the pause among them), the
// player's router showing and hiding the layout with the control scheme, and a layout the player
// arranged and saved in one level still applied in the next.
#include <cstdio>
#include <string>

#include "content/levels/compound/compoundLevel.h"
#include "content/levels/course/courseLevel.h"
#include "content/levels/depot/depotLevel.h"
#include "content/levels/harbour/harbourLevel.h"
#include "content/levels/outskirts/outskirtsLevel.h"
#include "content/scenes/demoPilot.h"
#include "content/scenes/demoTouchLayout.h"
#include "content/scenes/levelActions.h"
#include "content/scenes/levelNames.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/io/files.h"
#include "engine/io/jsonRecord.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rectTransform.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/editControlPosition.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

class LevelTouchLayout : public testing_support::DemoLevelFixture {
  protected:
    LevelTouchLayout() : DemoLevelFixture(content::kHarbourLevel) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        DemoLevelFixture::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }

    static engine::SceneObject* childNamed(engine::SceneObject& root, const std::string& name) {
        for (engine::Transform* child : root.transform().children()) {
            if (child->sceneObject().name() == name) return &child->sceneObject();
            if (engine::SceneObject* deeper = childNamed(child->sceneObject(), name)) return deeper;
        }
        return nullptr;
    }
};

TEST_F(LevelTouchLayout, AnotherLevelThanTheCourseHasTheSticksAndItsButtons) {
    step(2);
    engine::SceneObject* root = engine::SceneObject::find("Touch Controls");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(root->activeInHierarchy());
    for (const char* name : {"Movement Stick", "Camera Pad", "Fire Button", "Pause Button"}) {
        SCOPED_TRACE(name);
        engine::SceneObject* part = childNamed(*root, name);
        ASSERT_NE(part, nullptr);
        EXPECT_TRUE(part->activeInHierarchy());
    }

    // The pause action reads the pause button.
    inputManager& table = content::levelActionTable();
    EXPECT_TRUE(table.usingTouchControls);
    const touchButtonListener* pause =
        childNamed(*root, "Pause Button")->getComponent<touchButtonListener>();
    bool bound = false;
    for (const inputManager::multiAxes& group : table.multiAxesList)
        for (const inputManager::Axes& action : group.axes)
            if (group.axesName == "Menus" && action.Name == "Pause") {
                ASSERT_GE(action.currentTouchButtonIndex, 0);
                ASSERT_LT(action.currentTouchButtonIndex,
                          static_cast<int>(table.touchButtonList.size()));
                EXPECT_EQ(table.touchButtonList[action.currentTouchButtonIndex].get(), pause);
                bound = true;
            }
    EXPECT_TRUE(bound);

    auto* router = player->getComponent<playerInputManager>();
    ASSERT_NE(router, nullptr);
    EXPECT_EQ(router->getTouchPanel(), root);
    EXPECT_NE(router->getTouchMovementControl(), nullptr);
    EXPECT_NE(router->getTouchCameraControl(), nullptr);
}

// The buttons a phone player has in every level, and the actions of the level's table each fires
// as their keys do.
struct ButtonAction {
    const char* button;
    const char* group;
    const char* action;
};
constexpr ButtonAction kLevelButtons[] = {
    {"Fire Button", "Weapons", "Fire"},
    {"Fire Button", "Melee", "Attack"},
    {"Aim Button", "Weapons", "Aim"},
    {"Reload Button", "Weapons", "Reload"},
    {"Draw Button", "Weapons", "Draw"},
    {"Weapon Button", "Weapons", "Next Weapon"},
    {"Jump Button", "Movement", "Jump"},
    {"Run Button", "Movement", "Run"},
    {"Crouch Button", "Movement", "Crouch"},
    {"View Button", "Movement", "Change View"},
    {"Use Button", "Devices", "Activate Device"},
    {"Grab Button", "Melee", "Grab"},
    {"Sword Button", "Melee", "Draw Weapon"},
    {"Power Button", "Powers", "Fire Power"},
    {"Inventory Button", "Inventory", "Open Inventory"},
    {"Map Button", "Map", "Open Map"},
    {"Pause Button", "Menus", "Pause"},
    {"Experience Button", "Experience", "Open Experience Menu"},
    {"Skills Button", "Skills", "Open Skills Menu"},
    {"Aspect Button", "Wardrobe", "Aspect Menu"},
};

class EveryLevelsTouchButtons : public testing_support::DemoLevelFixture,
                                public testing::WithParamInterface<const char*> {
  protected:
    EveryLevelsTouchButtons() : DemoLevelFixture(GetParam()) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        DemoLevelFixture::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
};

TEST_P(EveryLevelsTouchButtons, EachButtonIsShownAndBoundToTheActionsOfItsKey) {
    step(2);
    const inputManager& table = content::levelActionTable();
    for (const ButtonAction& b : kLevelButtons) {
        SCOPED_TRACE(std::string(b.button) + " / " + b.group + " / " + b.action);
        const inputManager::Axes* action = content::levelAction(b.group, b.action);
        ASSERT_NE(action, nullptr);
        ASSERT_GT(action->touchButtonPanelIndex, 0);
        ASSERT_GE(action->currentTouchButtonIndex, 0);
        ASSERT_LT(action->currentTouchButtonIndex, table.numberOfTouchControls);
        const touchButtonListener* button =
            table.touchButtonList[static_cast<std::size_t>(action->currentTouchButtonIndex)].get();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->sceneObject().name(), b.button);
        EXPECT_TRUE(button->sceneObject().activeInHierarchy());
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevelsTouchButtons,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel, content::kProvingLevel));

// Every button a level adds to the touch layout has its place there: without one it would stand
// at the screen's centre, over the crosshair (the bounce lab's shield button did).
TEST_P(EveryLevelsTouchButtons, EveryButtonOfTheLevelHasItsPlaceInTheLayout) {
    step(2);
    const inputManager& table = content::levelActionTable();
    std::string placeless;
    for (const inputManager::touchButtonsInfo& panel : table.touchButtonsInfoList)
        for (const auto& button : panel.touchButtonList)
            if (button && !content::levelTouchPlace(button->sceneObject().name()))
                placeless += " '" + button->sceneObject().name() + "'";
    EXPECT_EQ(placeless, "") << "buttons without a place in the touch layout";
}

// The player drags the jump button to a place of his own in the course's layout editor and
// keeps it; in the harbour, whose buttons are the course's, it is there again. The layout file
// goes to a data folder of the test's own: another test program running at the same time must
// not load it.
class SavedTouchLayout : public testing_support::DemoLevelFixture {
  protected:
    const testing_support::TestSaveFolder data{"saved_touch_layout"};
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        DemoLevelFixture::SetUp();
    }
    void TearDown() override {
        if (!layoutFile.empty()) std::remove(layoutFile.c_str());
        DemoLevelFixture::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }
    std::string layoutFile;

    static engine::RectTransform* buttonRect(const char* name) {
        for (const Ref<touchButtonListener>& b : content::levelActionTable().touchButtonList)
            if (b && b->sceneObject().name() == name)
                return b->sceneObject().getComponent<engine::RectTransform>();
        return nullptr;
    }
    static engine::Vector3 at(engine::RectTransform& rect) {
        rect.applyLayout();
        return rect.position();
    }
    static engine::Vector2 middleOf(const engine::SceneObject& o) {
        auto* rect = o.getComponent<engine::RectTransform>();
        rect->applyLayout();
        const auto c = rect->worldCorners();
        return {(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2};
    }
    // A finger down on the middle of the object of that name, and up two frames later.
    void tap(const std::string& name) {
        engine::SceneObject* target = nullptr;
        for (auto* rect : engine::findObjectsOfType<engine::RectTransform>(false))
            if (rect->sceneObject().name() == name && !rect->sceneObject().isTemplate())
                target = &rect->sceneObject();
        ASSERT_NE(target, nullptr) << name << " is not shown";
        const engine::Vector2 on = middleOf(*target);
        engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
        input.touchDown(1, on);
        step(2);
        input.touchUp(1, on);
        step(2);
    }
    // A finger that lands on `from`, slides to `to` and lifts there.
    void drag(engine::Vector2 from, engine::Vector2 to) {
        engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
        input.touchDown(2, from);
        step(2);
        for (int i = 1; i <= 4; ++i) {
            input.touchMove(2, from + (to - from) * (i / 4.0f));
            step(1);
        }
        input.touchUp(2, to);
        step(2);
    }
    static std::string fileText(const std::string& path) {
        return engine::Files::readAll(path).value_or("(no file)");
    }
};

TEST_F(SavedTouchLayout, AButtonMovedAndSavedInOneLevelIsInItsPlaceInTheNext) {
    step(2);
    engine::SceneObject* root = engine::SceneObject::find("Touch Controls");
    ASSERT_NE(root, nullptr);
    auto* editor = root->getComponent<editControlPosition>();
    ASSERT_NE(editor, nullptr);
    layoutFile = editor->layoutFilePath();
    engine::RectTransform *jump = buttonRect("Jump Button"), *fire = buttonRect("Fire Button");
    ASSERT_TRUE(jump && fire);
    const engine::Vector3 fireAt = at(*fire);
    // Dragged to the middle of the screen's upper half, and kept, as the editor keeps it when
    // its edit mode ends.
    const engine::Vector3 moved(0.5f * engine::Screen::width(), 0.7f * engine::Screen::height(), 0);
    ASSERT_GT((at(*jump) - moved).magnitude(), 50.0f);
    editor->activateEdit();
    jump->setPosition(moved);
    editor->activateEdit();
    ASSERT_FALSE(editor->enableButtonEdit);

    engine::SceneManager::loadScene(content::kHarbourLevel);
    step(3);
    jump = buttonRect("Jump Button");
    fire = buttonRect("Fire Button");
    ASSERT_TRUE(jump && fire);
    EXPECT_LT((at(*jump) - moved).magnitude(), 1.0f);
    EXPECT_LT((at(*fire) - fireAt).magnitude(), 1.0f);
}

// The phone player arranges his buttons from the pause menu: the options' Touch Layout row
// opens the layout's screen, where a finger drags the jump button; Save keeps it in the layout
// file and the level built again applies the file, which the load leaves as it was. Back leaves
// a drag unkept.
TEST_F(SavedTouchLayout, ThePauseMenusTouchLayoutScreenDragsAButtonAndSavesIt) {
    if (auto* pilot = player->getComponent<content::DemoPilot>()) pilot->setEnabled(false);
    step(40);  // past the router's first wait
    engine::SceneObject* root = engine::SceneObject::find("Touch Controls");
    ASSERT_NE(root, nullptr);
    auto* editor = root->getComponent<editControlPosition>();
    ASSERT_NE(editor, nullptr);
    layoutFile = editor->layoutFilePath();
    std::remove(layoutFile.c_str());
    auto* hub = player->getComponent<menuPause>();
    ASSERT_NE(hub, nullptr);
    engine::RectTransform* jump = buttonRect("Jump Button");
    ASSERT_NE(jump, nullptr);
    const engine::Vector3 jumpAt = at(*jump);

    tap("Pause Button");
    ASSERT_TRUE(hub->gamePaused);
    tap("Pause Options Button");
    tap("Options Touch Layout Button");
    ASSERT_TRUE(editor->enableButtonEdit) << "the screen does not start the edit mode";
    EXPECT_GT(root->getComponent<engine::Canvas>()->sortingOrder, hub->mainCanvas->sortingOrder)
        << "the buttons are drawn under the paused screen";

    // A drag that Back leaves unkept.
    const engine::Vector2 jumpMiddle = middleOf(jump->sceneObject());
    const engine::Vector2 away(0.5f * engine::Screen::width(), 0.55f * engine::Screen::height());
    drag(jumpMiddle, away);
    EXPECT_LT((at(*jump) - engine::Vector3(away.x, away.y, 0)).magnitude(), 1.0f)
        << "the drag does not move the button";
    tap("Touch Layout Back Button");
    EXPECT_FALSE(editor->enableButtonEdit);
    EXPECT_LT((at(*jump) - jumpAt).magnitude(), 1.0f) << "Back keeps the drag";
    EXPECT_EQ(fileText(layoutFile), "(no file)");

    // The same drag, saved.
    tap("Options Touch Layout Button");
    ASSERT_TRUE(editor->enableButtonEdit);
    drag(jumpMiddle, away);
    tap("Touch Layout Save Button");
    EXPECT_FALSE(editor->enableButtonEdit);
    EXPECT_FALSE(jump->sceneObject().getComponent<touchButtonListener>()->enabled())
        << "a button is on while the game is still paused";
    const std::string saved = fileText(layoutFile);
    ASSERT_NE(saved, "(no file)");
    EXPECT_EQ(saved.rfind("{\n    \"saveButtonsPosX\": [", 0), 0u) << saved;
    savedButtons record;
    ASSERT_TRUE(engine::JsonRecord::readInto(record, saved)) << saved;
    const auto& buttons = content::levelActionTable().touchButtonList;
    ASSERT_EQ(record.saveButtonsPosX.size(), buttons.size());
    ASSERT_EQ(record.saveButtonsPosY.size(), buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i)
        if (buttons[i].get() == jump->sceneObject().getComponent<touchButtonListener>()) {
            EXPECT_NEAR(record.saveButtonsPosX[i], away.x / engine::Screen::width(), 1e-3f);
            EXPECT_NEAR(record.saveButtonsPosY[i], away.y / engine::Screen::height(), 1e-3f);
        }
    tap("Options Back Button");
    tap("Resume Button");
    ASSERT_FALSE(hub->gamePaused);
    EXPECT_EQ(root->getComponent<engine::Canvas>()->sortingOrder,
              content::kTouchControlsSortingOrder);

    engine::SceneManager::loadScene(content::kCourseLevel);
    step(3);
    jump = buttonRect("Jump Button");
    ASSERT_NE(jump, nullptr);
    EXPECT_LT((at(*jump) - engine::Vector3(away.x, away.y, 0)).magnitude(), 1.0f);
    EXPECT_EQ(fileText(layoutFile), saved);
}

}  // namespace
