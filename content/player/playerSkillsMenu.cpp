#include "content/player/playerSkillsMenu.h"

#include "content/scenes/levelActions.h"
#include "content/ui/localizedFields.h"
#include "content/ui/pauseClosesMenu.h"
#include "content/ui/skillsMenuCanvas.h"
#include "engine/core/behaviour.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/character/controller/playerController.h"
#include "src/input/inputManager.h"
#include "src/input/playerInputManager.h"
#include "src/progression/experience/playerExperienceSystem.h"
#include "src/progression/playerSkillsSystem.h"
#include "src/progression/skills/playerSkillsUISystem.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

// The skills menu's name at the pause hub.
constexpr const char* kSkillsMenuName = "Skills Menu";

// The skills key: opens the menu, or closes it when open. It opens as the inventory does: not
// over another player menu, at a device or while the game is paused.
class SkillsMenuKey : public engine::Behaviour {
  public:
    engine::Ref<playerSkillsUISystem> menu;
    void inputOpenOrCloseSkillsMenu() {
        playerSkillsUISystem* m = menu.get();
        if (!m) return;
        if (!m->skillsMenuOpened) {
            const menuPause* hub = getComponent<menuPause>();
            if (hub && (hub->isGamePaused() || !hub->checkIfMenuCanBeUsedByName(kSkillsMenuName)))
                return;
            if (const auto* controller = getComponent<playerController>())
                if (controller->isPlayerMenuActive() || controller->isUsingDevice()) return;
        }
        m->openOrCloseSkillsMenu(!m->skillsMenuOpened);
    }
    const engine::MessageTable* messageTable() const override {
        static const engine::MessageTable table =
            engine::MessageTable(Behaviour::messageTable())
                .add("inputOpenOrCloseSkillsMenu", &SkillsMenuKey::inputOpenOrCloseSkillsMenu);
        return &table;
    }
};

// The pause hub's player-menu path, as the inventory and the map take it: the pointer frees, the
// camera and the player hold, the HUD and the touch controls make way while the menu is open.
void throughPlayerMenuPath(engine::SceneObject& player, const playerSkillsUISystem& menu,
                           bool open) {
    menuPause* hub = player.getComponent<menuPause>();
    if (!hub) return;
    engine::SceneObject* panel = menu.skillsMenuPanel.get();
    hub->openOrClosePlayerMenu(open, panel ? &panel->transform() : nullptr, true);
    hub->setIngameMenuOpenedState(kSkillsMenuName, open, false);
    hub->enableOrDisablePlayerMenu(open, true, false);
}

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
    // The menu tells the pause hub nothing itself: it opens and closes through the hub's
    // player-menu path, which also lets a pause close it.
    const engine::Ref<engine::SceneObject> owner(&player);
    const engine::Ref<playerSkillsUISystem> shown(&menu);
    menu.eventOnSkillMenuOpened.addListener([owner, shown] {
        if (owner && shown) throughPlayerMenuPath(*owner, *shown, true);
    });
    menu.eventOnSkillMenuClosed.addListener([owner, shown] {
        if (owner && shown) throughPlayerMenuPath(*owner, *shown, false);
    });
    // A change of language while the panel is open writes the skill shown again in the new one:
    // the skills' table has no views of its own to refresh.
    auto* fields = player.getComponent<LocalizedFields>();
    if (!fields) fields = &player.addComponent<LocalizedFields>();
    fields->afterChange(menu, [](engine::Component& c) {
        auto& panel = static_cast<playerSkillsUISystem&>(c);
        if (panel.skillsMenuOpened) panel.updateCurrentSkillInfo();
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
        tieKeysToTheirMenu(*router, "Skills", [m = engine::Ref<playerSkillsUISystem>(&menu)] {
            return m && m->skillsMenuOpened;
        });
    }
    journal.push_back("Player skills menu: 2 pages, 3 skills, its key P");
}

}  // namespace content
