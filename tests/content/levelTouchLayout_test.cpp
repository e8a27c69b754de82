// Every level played on a touch platform shows the touch layout: the movement stick, the camera
// pad and the level's buttons (fire and pause), the pause action bound to its button and the
// player's router showing and hiding the layout with the control scheme.
#include <string>

#include "content/levels/harbour/harbourLevel.h"
#include "content/scenes/levelActions.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/io/application.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/input/touch/touchButtonListener.h"
#include "tests/support/demoLevelFixture.h"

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

}  // namespace
