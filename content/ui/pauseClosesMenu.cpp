/*
 * Ties a player's menu to the pause hub by name, so that a pause runs the menu's close callback.
 * When the hub already exists, the menu is listed at once; otherwise its name and callback wait in
 * a component on the player, whose `start()` passes them to the same `list()`. The callback given
 * for a name is used only when the hub holds no panel under that name.
 */
#include "content/ui/pauseClosesMenu.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/sceneObject.h"
#include "src/ui/pause/menuPause.h"

namespace content {
namespace {

// The menus waiting for the hub, which the level builder makes after most of them: they are
// listed as the level starts.
class PauseClosesMenus : public engine::Behaviour {
  public:
    struct Menu {
        std::string name;
        std::function<void()> close;
    };
    std::vector<Menu> waiting;

    void start() override {
        if (menuPause* hub = sceneObject().getComponent<menuPause>())
            for (Menu& menu : waiting) list(*hub, menu.name, std::move(menu.close));
        // Emptied with or without a hub: if none was found, the waiting callbacks are dropped
        // unlisted.
        waiting.clear();
    }

    static void list(menuPause& hub, const std::string& name, std::function<void()> close) {
        auto& entries = hub.ingameMenuInfoList;
        auto entry =
            std::find_if(entries.begin(), entries.end(),
                         [&](const menuPause::ingameMenuInfo& e) { return e.Name == name; });
        if (entry == entries.end()) {
            menuPause::ingameMenuInfo made;
            made.Name = name;
            entries.push_back(std::move(made));
            // `push_back` may move the vector's storage, which leaves the old iterator invalid, so
            // it is taken again from the new end.
            entry = entries.end() - 1;
        }
        // A panel the hub holds is closed by the hub itself.
        if (entry->mainIngameMenuPanelAssigned && entry->mainIngameMenuPanel) {
            entry->closeMenuIfGamePaused = true;
            return;
        }
        // The flag doubles as the mark of a listed menu: a second call with the same name keeps
        // the first callback and drops its own, so one pause doesn't close the menu twice.
        if (entry->closeMenuIfGamePaused) return;  // listed before
        entry->closeMenuIfGamePaused = true;
        entry->closeMenuEvent.addListener(std::move(close));
    }
};

}  // namespace

void closeMenuOnPause(engine::SceneObject& player, const std::string& name,
                      std::function<void()> close) {
    if (menuPause* hub = player.getComponent<menuPause>()) {
        PauseClosesMenus::list(*hub, name, std::move(close));
        return;
    }
    auto* waiting = player.getComponent<PauseClosesMenus>();
    if (!waiting) waiting = &player.addComponent<PauseClosesMenus>();
    waiting->waiting.push_back({name, std::move(close)});
}

void reportMenuOpenToPause(engine::SceneObject& player, const std::string& name, bool open) {
    if (menuPause* hub = player.getComponent<menuPause>())
        hub->setIngameMenuOpenedState(name, open, false);
}

}  // namespace content
