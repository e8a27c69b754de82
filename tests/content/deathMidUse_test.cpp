// A death by damage in the middle of a use, played by hand: of the player's menus (the inventory,
// the experience, the skills and the aspect menu open) and of a device's screen (the lift's floor
// panel, the keypad terminal). The use is over as he falls, and Get Up clicked on the death
// screen gives him his legs, the view, the hidden cursor and his keys back (the menu's key opens
// it again, the use key uses the device again). One level build walks each table of uses.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "content/player/playerAppearance.h"
#include "content/player/playerProgression.h"
#include "content/player/playerSkillsMenu.h"
#include "content/scenes/levelNames.h"
#include "engine/core/sceneObject.h"
#include "engine/input/inputSystem.h"
#include "engine/input/keyCode.h"
#include "engine/input/scriptedInput.h"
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
using engine::Vector3;

void killByABlow(SceneObject* player) {
    health* life = player->getComponent<playerComponentsManager>()->getHealth();
    SceneObject& club = SceneObject::create("Bandit's Club");
    applyDamage::checkHealth(&club, player, life->getCurrentHealthAmount() + 50, Vector3(0, 0, 1),
                             player->transform().position() + Vector3(0, 1, 0), &club, false, false,
                             true, true, false, false, -1, -1);
}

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

        killByABlow(player);
        step(2);
        ASSERT_TRUE(life->isDead());
        for (int i = 0; i < 60 * 10 && !hub->dead; ++i) step(1);
        ASSERT_TRUE(hub->dead) << "no death screen";
        EXPECT_FALSE(use.open()) << "the use goes on over the death screen";
        EXPECT_TRUE(menuPause::isCursorVisible()) << "no cursor to click Get Up with";
        // The menu's key tried while he lies dead opens nothing, then or after.
        tap(use.key);
        step(5);
        EXPECT_FALSE(use.open()) << "the menu's key opens it over the death screen";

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

// A device's screen in use when the blow falls: the lift's floor panel and the keypad terminal
// of the proving ground.
class DeathAtADeviceScreen : public testing_support::PlayedByHand {
  protected:
    DeathAtADeviceScreen() : PlayedByHand(content::kProvingLevel, {"lift", "keypad terminal"}) {}
    bool usingDevice() { return part<playerController>()->isUsingDevice(); }
    // How far the forward key held for half a second takes him.
    float walked() {
        const Vector3 from = player->transform().position();
        auto& keys = engine::InputSystem::current()->scripted();
        keys.pressKey(KeyCode::W);
        step(30);
        keys.releaseKey(KeyCode::W);
        step(10);
        const Vector3 to = player->transform().position();
        return std::hypot(to.x - from.x, to.z - from.z);
    }
};

TEST_F(DeathAtADeviceScreen, GetUpEndsTheUseAndGivesBackLegsViewCursorAndKeys) {
    struct Screen {
        const char* name;
        Vector3 stand;
    };
    const Screen screens[] = {{"the lift's floor panel", Vector3(14, 0, 7)},
                              {"the keypad terminal", Vector3(-31.6f, 0, 6.3f)}};
    auto* hub = part<menuPause>();
    playerCamera* view = part<playerComponentsManager>()->getPlayerCamera();
    health* life = part<playerComponentsManager>()->getHealth();
    for (const Screen& screen : screens) {
        SCOPED_TRACE(screen.name);
        player->transform().setPosition(screen.stand);
        step(30);
        tap(KeyCode::E);
        step(40);
        ASSERT_TRUE(usingDevice());
        ASSERT_TRUE(menuPause::isCursorVisible());

        killByABlow(player);
        step(2);
        ASSERT_TRUE(life->isDead());
        for (int i = 0; i < 60 * 10 && !hub->dead; ++i) step(1);
        ASSERT_TRUE(hub->dead) << "no death screen";
        EXPECT_FALSE(usingDevice()) << "the use goes on over the death screen";
        EXPECT_TRUE(menuPause::isCursorVisible()) << "no cursor to click Get Up with";

        click("Get Up Button");
        step(60 * 4);
        ASSERT_FALSE(life->isDead());
        EXPECT_FALSE(hub->dead);
        EXPECT_FALSE(usingDevice());
        EXPECT_TRUE(view->cameraCanBeUsedActive()) << "Get Up leaves him without the view";
        EXPECT_FALSE(menuPause::isCursorVisible()) << "the cursor stays after Get Up";
        EXPECT_TRUE(menuPause::isCursorLocked());
        EXPECT_GT(walked(), 0.3f) << "Get Up leaves him without his legs";
        // His keys: the use key uses the device again, and leaves it.
        player->transform().setPosition(screen.stand);
        step(30);
        tap(KeyCode::E);
        step(40);
        EXPECT_TRUE(usingDevice()) << "the use key no longer uses the device";
        tap(KeyCode::Escape);  // leaves the screen as the use key does
        step(40);
        ASSERT_FALSE(usingDevice());
        ASSERT_FALSE(hub->gamePaused);
    }
}

}  // namespace
