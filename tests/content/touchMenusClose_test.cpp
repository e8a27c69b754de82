// A phone player opens the player's menus and closes each again without a key: the touch
// layout makes way for an open menu, so each menu holds a Close button of its own, and the
// layout comes back when it closes.
#include <functional>
#include <string>

#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/scriptedInput.h"
#include "engine/io/application.h"
#include "engine/ui/rectTransform.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/map/mapSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::SceneObject;

class TouchMenusClose : public testing_support::PlayedByHand {
  protected:
    TouchMenusClose() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}
    void SetUp() override {
        engine::Application::setPlatform(engine::Platform::Android);
        PlayedByHand::SetUp();
    }
    void TearDown() override {
        PlayedByHand::TearDown();
        engine::Application::setPlatform(engine::Platform::Desktop);
    }

    static bool shown(const char* name) {
        const SceneObject* o = SceneObject::find(name);
        return o && o->activeInHierarchy();
    }
    // A finger's tap on a button, through the UI's pointer events: down on one frame at the
    // button's centre, up on a later one.
    void tapButton(const char* name) {
        const SceneObject* target = SceneObject::find(name);
        ASSERT_TRUE(target && target->activeInHierarchy()) << name << " is not on the screen";
        const auto corners = target->getComponent<engine::RectTransform>()->worldCorners();
        const engine::Vector3 centre = (corners[0] + corners[2]) * 0.5f;
        auto& fingers = engine::InputSystem::current()->scripted();
        fingers.touchDown(kFinger, {centre.x, centre.y});
        step(1);
        fingers.touchUp(kFinger, {centre.x, centre.y});
        step(3);
    }
    static constexpr int kFinger = 0;
};

TEST_F(TouchMenusClose, TheMapOpenedWithItsTouchButtonClosesWithItsCloseButton) {
    mapSystem* map = part<playerComponentsManager>()->getMapSystem();
    ASSERT_NE(map, nullptr);
    tapButton("Map Button");
    step(30);
    ASSERT_TRUE(map->isMapOpened());
    EXPECT_FALSE(shown("Map Button")) << "the touch layout makes way for the map";

    tapButton("Close Map Button");
    step(30);
    EXPECT_FALSE(map->isMapOpened());
    EXPECT_FALSE(shown("Close Map Button"));
    EXPECT_TRUE(shown("Map Button")) << "the touch layout is back";
    // And the map opens again from its button.
    tapButton("Map Button");
    step(30);
    EXPECT_TRUE(map->isMapOpened());
}

// The other menus, each opened on its touch button and closed on its Close button.
TEST_F(TouchMenusClose, EachPlayerMenuOpensOnItsTouchButtonAndClosesOnItsCloseButton) {
    auto* inventory = part<inventoryManager>();
    auto* experience = part<playerExperienceSystem>();
    auto* skills = part<playerSkillsUISystem>();
    auto* aspect = part<inventoryCharacterCustomizationSystem>()
                       ->mainCharacterAspectCustomizationUISystem.get();
    ASSERT_TRUE(inventory && experience && skills && aspect);
    struct MenuCase {
        const char* name;
        std::function<void()> open;
        std::function<bool()> opened;
        const char* closeButton;
    };
    const MenuCase menus[] = {
        {"inventory", [this] { tapButton("Inventory Button"); },
         [=] { return inventory->isInventoryMenuOpened(); }, "Close Button"},
        {"experience", [this] { tapButton("Experience Button"); },
         [=] { return experience->experienceMenuOpened; }, "Close Experience Button"},
        {"skills", [this] { tapButton("Skills Button"); }, [=] { return skills->skillsMenuOpened; },
         "Close Skills Button"},
        {"aspect", [this] { tapButton("Aspect Button"); }, [=] { return aspect->menuPanelOpened; },
         "Close Aspect Button"},
    };
    for (const MenuCase& menu : menus) {
        SCOPED_TRACE(menu.name);
        menu.open();
        step(5);
        ASSERT_TRUE(menu.opened());
        tapButton(menu.closeButton);
        step(5);
        EXPECT_FALSE(menu.opened());
        EXPECT_FALSE(shown(menu.closeButton));
        EXPECT_TRUE(shown("Map Button")) << "the touch layout is back";
        // Its touch button opens it again.
        menu.open();
        step(5);
        EXPECT_TRUE(menu.opened());
        tapButton(menu.closeButton);
        step(5);
        ASSERT_FALSE(menu.opened());
    }
}

}  // namespace
