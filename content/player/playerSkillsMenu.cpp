#include "content/player/playerSkillsMenu.h"

#include "content/scenes/levelActions.h"
#include "content/ui/pauseClosesMenu.h"
#include "content/ui/skillsMenuCanvas.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"

namespace content {
namespace {

// The skills menu's name at the pause hub.
constexpr const char* kSkillsMenuName = "Skills Menu";

// The skills key: opens the menu, or closes it when open.
class SkillsMenuKey : public engine::Behaviour {
  public:
    engine::Ref<playerSkillsUISystem> menu;
    void inputOpenOrCloseSkillsMenu() {
        if (playerSkillsUISystem* m = menu.get()) m->openOrCloseSkillsMenu(!m->skillsMenuOpened);
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputOpenOrCloseSkillsMenu", &SkillsMenuKey::inputOpenOrCloseSkillsMenu);
        return &table;
    }
};

}  // namespace

void addPlayerSkillsMenu(engine::SceneObject& player, std::vector<std::string>& journal) {
    auto* skills = player.getComponent<playerSkillsSystem>();
    auto* experience = player.getComponent<playerExperienceSystem>();
    if (!skills || !experience) return;
    auto& menu = player.addComponent<playerSkillsUISystem>();
    menu.playerSkillsManager = skills;
    menu.playerExperienceManager = experience;
    buildSkillsMenu(menu, *skills);
    menu.assignSkillsToSlots();
    // The menu tells the pause hub nothing itself: its open state is reported, so a pause
    // closes it.
    const engine::Ref<engine::SceneObject> owner(&player);
    menu.eventOnSkillMenuOpened.addListener([owner] {
        if (owner) reportMenuOpenToPause(*owner, kSkillsMenuName, true);
    });
    menu.eventOnSkillMenuClosed.addListener([owner] {
        if (owner) reportMenuOpenToPause(*owner, kSkillsMenuName, false);
    });
    closeMenuOnPause(player, kSkillsMenuName, [m = engine::Ref<playerSkillsUISystem>(&menu)] {
        if (m && m->skillsMenuOpened) m->openOrCloseSkillsMenu(false);
    });

    auto& key = player.addComponent<SkillsMenuKey>();
    key.menu = &menu;
    if (auto* router = player.getComponent<playerInputManager>()) {
        addLevelKeyGroup(*router, "Skills", {{"Open Skills Menu", kSkillsMenuKey}},
                         {{"Open Skills Menu", 0, inputManager::buttonType::getKeyDown}});
        router->bindInputHandler("Skills", "Open Skills Menu", key, "inputOpenOrCloseSkillsMenu");
    }
    journal.push_back("Player skills menu: 2 pages, 3 skills, its key P");
}

}  // namespace content
