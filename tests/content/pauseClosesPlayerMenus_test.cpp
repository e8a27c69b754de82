// The pause key pressed with one of the player's menus open (the inventory, the experience, the
// skills or the aspect menu, each on a canvas that sorts above the pause screen) closes the menu,
// as it closes the map: the pause screen is what shows, Resume's click lands on Resume and the
// game goes on with the menu closed.
#include <functional>
#include <string>
#include <vector>

#include "content/player/playerAppearance.h"
#include "content/player/playerProgression.h"
#include "content/player/playerSkillsMenu.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/input/keyCode.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

class PauseClosesPlayerMenus : public testing_support::PlayedByHand {
  protected:
    PauseClosesPlayerMenus() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}

    struct Menu {
        const char* name;
        KeyCode key;
        std::function<bool()> opened;
        std::function<SceneObject*()> panel;
    };
    std::vector<Menu> menus() {
        auto* inventory = part<inventoryManager>();
        auto* experience = part<playerExperienceSystem>();
        auto* skills = part<playerSkillsUISystem>();
        auto* aspect = part<inventoryCharacterCustomizationSystem>()
                           ->mainCharacterAspectCustomizationUISystem.get();
        EXPECT_TRUE(inventory && experience && skills && aspect);
        return {
            {"inventory", KeyCode::I, [=] { return inventory->isInventoryMenuOpened(); },
             [=] { return inventory->inventoryPanel.get(); }},
            {"experience", content::kExperienceMenuKey,
             [=] { return experience->experienceMenuOpened; },
             [=] { return experience->experienceMenuGameObject.get(); }},
            {"skills", content::kSkillsMenuKey, [=] { return skills->skillsMenuOpened; },
             [=] { return skills->skillsMenuPanel.get(); }},
            {"aspect", content::kAspectMenuKey, [=] { return aspect->menuPanelOpened; },
             [=] { return aspect->menuPanelObject.get(); }},
        };
    }
    menuPause& hub() const { return *part<menuPause>(); }
    SceneObject* resume() const {
        engine::Transform* row = hub().pauseMenu->transform().find("Resume Button");
        return row ? &row->sceneObject() : nullptr;
    }
};

TEST_F(PauseClosesPlayerMenus, ThePauseKeyClosesTheOpenMenuAndResumesClickLandsOnResume) {
    for (const Menu& menu : menus()) {
        SCOPED_TRACE(menu.name);
        tap(menu.key);
        step(5);
        ASSERT_TRUE(menu.opened());
        ASSERT_TRUE(menu.panel() && menu.panel()->activeInHierarchy());

        tap(KeyCode::Escape);
        ASSERT_TRUE(hub().gamePaused);
        EXPECT_FALSE(menu.opened());
        EXPECT_FALSE(menu.panel()->activeInHierarchy()) << "the menu is drawn over the pause";
        EXPECT_FALSE(hub().playerMenuActive);

        click(resume());
        EXPECT_FALSE(hub().gamePaused) << "Resume's click did not land on Resume";
        step(5);
        EXPECT_FALSE(menu.opened());
        // The menu opens again from its key.
        tap(menu.key);
        step(5);
        EXPECT_TRUE(menu.opened());
        tap(menu.key);
        step(5);
        ASSERT_FALSE(menu.opened());
    }
}

}  // namespace
