// A level played on a touch platform: the fire button tapped while the game is paused does not
// fire once the game resumes. The level's pause menu switches the touch buttons off through the
// touch layout's editor while paused, and back on as the game resumes.
#include <string>

#include "content/levels/harbour/harbourLevel.h"
#include "content/scenes/levelActions.h"
#include "content/ui/controlsMenuCanvas.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/rectTransform.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/editControlPosition.h"
#include "src/input/touch/touchButtonListener.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

// Counts the frames the router invokes the fire entry, bound beside the weapons manager's
// handler as scene data binds handlers.
class FireCounter : public engine::Behaviour {
  public:
    int fired = 0;
    void inputCount() { ++fired; }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table = engine::MessageTable(Behaviour::messageTable())
                                                      .add("inputCount", &FireCounter::inputCount);
        return &table;
    }
};

class LevelTouchPause : public testing_support::DemoLevelFixture {
  protected:
    LevelTouchPause() : DemoLevelFixture(content::kHarbourLevel) {}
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
    // A finger down on the middle of `target`, and up two frames later.
    void tap(engine::SceneObject& target, int finger, int heldFrames = 2) {
        auto* rect = target.getComponent<engine::RectTransform>();
        ASSERT_NE(rect, nullptr);
        const auto corners = rect->worldCorners();
        const engine::Vector2 at((corners[0].x + corners[2].x) / 2,
                                 (corners[0].y + corners[2].y) / 2);
        engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
        input.touchDown(finger, at);
        step(heldFrames);
        input.touchUp(finger, at);
        step(2);
    }
};

TEST_F(LevelTouchPause, AFireTapWhilePausedDoesNotFireAfterTheGameResumes) {
    step(40);  // past the router's first wait
    auto* hub = player->getComponent<menuPause>();
    ASSERT_NE(hub, nullptr);
    ASSERT_NE(hub->editControlPositionManager.get(), nullptr) << "the level gives the pause menu "
                                                                 "the touch layout's editor";
    engine::SceneObject* root = engine::SceneObject::find("Touch Controls");
    ASSERT_NE(root, nullptr);
    engine::SceneObject* fireButton = childNamed(*root, "Fire Button");
    engine::SceneObject* pauseButton = childNamed(*root, "Pause Button");
    ASSERT_TRUE(fireButton && pauseButton);
    auto* fire = fireButton->getComponent<touchButtonListener>();

    // Every frame the router invokes the fire entry is counted.
    auto* router = player->getComponent<playerInputManager>();
    auto& counter = player->addComponent<FireCounter>();
    ASSERT_TRUE(router->bindInputHandler("Weapons", "Fire", counter, "inputCount"));
    const int& fired = counter.fired;

    // A tap on the fire button fires while the game runs.
    tap(*fireButton, 5);
    ASSERT_EQ(fired, 1);

    tap(*pauseButton, 1);
    ASSERT_TRUE(hub->gamePaused);
    EXPECT_FALSE(fire->enabled()) << "the buttons are off while paused";
    tap(*fireButton, 2);
    EXPECT_FALSE(fire->pressedDown);
    EXPECT_FALSE(fire->pressed);

    ASSERT_NE(hub->pauseMenu.get(), nullptr);
    engine::SceneObject* resume = childNamed(*hub->pauseMenu.get(), "Resume Button");
    ASSERT_NE(resume, nullptr);
    // Resume, and as the finger lifts off Resume another lands on the camera pad: a finger
    // landing is what a press waiting in the fire button's flag would be reported with.
    auto* resumeRect = resume->getComponent<engine::RectTransform>();
    const auto corners = resumeRect->worldCorners();
    const engine::Vector2 onResume((corners[0].x + corners[2].x) / 2,
                                   (corners[0].y + corners[2].y) / 2);
    engine::ScriptedInput& input = engine::InputSystem::current()->scripted();
    // On the camera pad's half, clear of every button (the map button lies lower right).
    const engine::Vector2 kOnTheCameraPad(1000, 600);
    input.touchDown(3, onResume);
    step(2);
    input.touchUp(3, onResume);
    input.touchDown(6, kOnTheCameraPad);
    step(2);
    input.touchUp(6, kOnTheCameraPad);
    ASSERT_FALSE(hub->gamePaused);
    EXPECT_TRUE(fire->enabled());
    step(30);
    EXPECT_EQ(fired, 1);

    // The button fires again once the game runs.
    tap(*fireButton, 4);
    EXPECT_EQ(fired, 2);
}

// The pause button tapped, the next tap lands on the pause menu: its Options row opens the
// options screen at the first tap, and Back takes the player to the pause menu again.
TEST_F(LevelTouchPause, TheFirstTapAfterThePauseButtonLandsOnThePauseMenu) {
    // One finger for every tap, as a window's mouse is.
    constexpr int kMouseFinger = 0;
    step(40);  // past the router's first wait
    auto* hub = player->getComponent<menuPause>();
    ASSERT_NE(hub, nullptr);
    engine::SceneObject* root = engine::SceneObject::find("Touch Controls");
    ASSERT_NE(root, nullptr);
    engine::SceneObject* pauseButton = childNamed(*root, "Pause Button");
    ASSERT_NE(pauseButton, nullptr);
    tap(*pauseButton, kMouseFinger);
    ASSERT_TRUE(hub->gamePaused);
    ASSERT_NE(hub->pauseMenu.get(), nullptr);
    engine::SceneObject* optionsRow = childNamed(*hub->pauseMenu.get(), "Pause Options Button");
    ASSERT_NE(optionsRow, nullptr);
    engine::SceneObject* optionsMenu = nullptr;
    for (const menuPause::submenuInfo& screen : hub->submeneInfoList)
        if (screen.Name == content::kPauseOptionsMenuName)
            optionsMenu = screen.menuGameObject.get();
    ASSERT_NE(optionsMenu, nullptr);
    tap(*optionsRow, kMouseFinger, 1);
    EXPECT_TRUE(optionsMenu->activeInHierarchy()) << "the first tap on Options opens it";
    engine::SceneObject* back = childNamed(*optionsMenu, "Options Back Button");
    ASSERT_NE(back, nullptr);
    tap(*back, kMouseFinger);
    EXPECT_FALSE(optionsMenu->activeInHierarchy());
    EXPECT_TRUE(hub->pauseMenu->activeInHierarchy()) << "Back gives the pause menu again";
}

}  // namespace
