/*
 * Hides the root screen canvases in the HUD's band of sorting orders while a player menu is open.
 * The late update acts only when that state changes: opening runs one scan that saves and zeroes
 * each canvas group, closing writes the values back and clears the list.
 */
#include "content/ui/hudUnderPlayerMenus.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvasGroup.h"
#include "src/ui/pause/menuPause.h"

namespace content {

void hudUnderPlayerMenus::lateUpdate() {
    const menuPause* pause = hub.get();
    // A paused game counts as closed, so pausing over an open menu brings the HUD back, as does a
    // null hub.
    const bool open = pause && pause->playerMenuActive && !pause->gamePaused;
    if (open == menuOpen_) return;
    menuOpen_ = open;
    if (open)
        hide();
    else
        showAgain();
}

void hudUnderPlayerMenus::hide() {
    for (engine::Canvas* canvas : engine::findObjectsOfType<engine::Canvas>()) {
        if (!canvas->isRootCanvas() || !canvas->isScreenSpace()) continue;
        // Both ends belong to the band: orders 1 and 9 are hidden, 0 and 10 are left.
        if (canvas->sortingOrder < kHudLowestOrder || canvas->sortingOrder > kHudHighestOrder)
            continue;
        engine::SceneObject& root = canvas->sceneObject();
        auto* group = root.getComponent<engine::CanvasGroup>();
        if (!group) group = &root.addComponent<engine::CanvasGroup>();
        hidden_.push_back(
            {engine::Ref<engine::CanvasGroup>(group), group->alpha, group->blocksRaycasts});
        group->alpha = 0;
        group->blocksRaycasts = false;
    }
}

void hudUnderPlayerMenus::showAgain() {
    for (const Hidden& h : hidden_)
        if (engine::CanvasGroup* group = h.group.get()) {
            group->alpha = h.alpha;
            group->blocksRaycasts = h.blocksRaycasts;
        }
    hidden_.clear();
}

void hideHudUnderPlayerMenus(engine::SceneObject& holder, menuPause& hub) {
    holder.addComponent<hudUnderPlayerMenus>().hub = &hub;
}

}  // namespace content
