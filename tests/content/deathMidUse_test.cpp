// A death by damage in the middle of a use of the player's menus (the inventory, the experience,
// the skills and the aspect menu open), played by hand: the menu is over as he falls, and Get Up
// clicked on the death screen gives him his legs, the view, the hidden cursor and his keys back
// (the menu's key opens it again). One level build walks every menu.
#include <functional>
#include <string>
#include <vector>

#include "content/player/playerAppearance.h"
#include "content/player/playerProgression.h"
#include "content/player/playerSkillsMenu.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/input/keyCode.h"
#include "engine/math/vector3.h"
#include "src/camera/playerCamera.h"
#include "src/character/appearance/characterAspectCustomizationUISystem.h"
#include "src/character/appearance/inventoryCharacterCustomizationSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/combat/health/health.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/content/playedByHand.h"

namespace {

using engine::KeyCode;
using engine::SceneObject;

class DeathMidUse : public testing_support::PlayedByHand {
  protected:
    DeathMidUse() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}

    struct Use {
        const char* name;
        KeyCode key;
        std::function<bool()> open;
    };
    std::vector<Use> uses() {
        auto* inventory = part<inventoryManager>();
        auto* experience = part<playerExperienceSystem>();
        auto* skills = part<playerSkillsUISystem>();
        auto* aspect = part<inventoryCharacterCustomizationSystem>()
                           ->mainCharacterAspectCustomizationUISystem.get();
        return {
            {"the inventory", KeyCode::I, [=] { return inventory->isInventoryMenuOpened(); }},
            {"the experience menu", content::kExperienceMenuKey,
             [=] { return experience->experienceMenuOpened; }},
            {"the skills menu", content::kSkillsMenuKey, [=] { return skills->skillsMenuOpened; }},
            {"the aspect menu", content::kAspectMenuKey, [=] { return aspect->menuPanelOpened; }},
        };
    }
    void killByABlow() {
        health* life = part<playerComponentsManager>()->getHealth();
        SceneObject& club = SceneObject::create("Bandit's Club");
        applyDamage::checkHealth(&club, player, life->getCurrentHealthAmount() + 50,
                                 engine::Vector3(0, 0, 1),
                                 player->transform().position() + engine::Vector3(0, 1, 0), &club,
                                 false, false, true, true, false, false, -1, -1);
    }
};

TEST_F(DeathMidUse, GetUpEndsTheUseAndGivesBackLegsViewCursorAndKeys) {
    auto* hub = part<menuPause>();
    auto* motor = part<playerController>();
    playerCamera* view = part<playerComponentsManager>()->getPlayerCamera();
    health* life = part<playerComponentsManager>()->getHealth();
    for (const Use& use : uses()) {
        SCOPED_TRACE(use.name);
        tap(use.key);
        step(5);
        ASSERT_TRUE(use.open());

        killByABlow();
        step(2);
        ASSERT_TRUE(life->isDead());
        for (int i = 0; i < 60 * 10 && !hub->dead; ++i) step(1);
        ASSERT_TRUE(hub->dead) << "no death screen";
        EXPECT_FALSE(use.open()) << "the use goes on over the death screen";
        EXPECT_TRUE(menuPause::isCursorVisible()) << "no cursor to click Get Up with";

        click("Get Up Button");
        step(60 * 4);
        ASSERT_FALSE(life->isDead());
        EXPECT_FALSE(hub->dead);
        EXPECT_FALSE(use.open());
        EXPECT_FALSE(hub->playerMenuActive);
        EXPECT_FALSE(hub->usingSubMenu);
        EXPECT_TRUE(motor->canPlayerMove()) << "Get Up leaves him without his legs";
        EXPECT_TRUE(view->cameraCanBeUsedActive()) << "Get Up leaves him without the view";
        EXPECT_FALSE(menuPause::isCursorVisible()) << "the cursor stays after Get Up";
        EXPECT_TRUE(menuPause::isCursorLocked());
        // His keys: the menu's key opens it again, and closes it.
        tap(use.key);
        step(5);
        EXPECT_TRUE(use.open()) << "the menu's key no longer opens it";
        tap(use.key);
        step(5);
        ASSERT_FALSE(use.open());
    }
}

}  // namespace
