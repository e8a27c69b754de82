/*
 * Fades the canvases marked HudCanvas while a player menu is open or the on-screen elements are
 * off, then gives them back their look. Each late update compares the hub's state with the last
 * one seen. Standing aside saves and zeroes each canvas group, again on later frames for new
 * canvases; the return writes the saved values back and empties the list.
 */
#include "content/ui/hudCanvas.h"

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/ui/canvasGroup.h"
#include "src/ui/pause/menuPause.h"

namespace content {

void markHudCanvas(engine::SceneObject& canvasRoot) {
    if (!canvasRoot.getComponent<HudCanvas>()) canvasRoot.addComponent<HudCanvas>();
}

bool hudStandsAside(const menuPause& hub) {
    return hub.playerMenuActive || !hub.dynamicElementsOnScreenActive;
}

void HudUnderPlayerMenus::lateUpdate() {
    const menuPause* pause = hub.get();
    const bool aside = pause && hudStandsAside(*pause);
    if (aside == aside_) {
        // A HUD canvas made while the HUD stands aside (a station's prompt, a new line) fades
        // with the rest.
        if (aside) fade();
        return;
    }
    aside_ = aside;
    if (aside)
        fade();
    else
        showAgain();
}

void HudUnderPlayerMenus::fade() {
    for (HudCanvas* mark : engine::findObjectsOfType<HudCanvas>(true)) {
        engine::SceneObject& root = mark->sceneObject();
        auto* group = root.getComponent<engine::CanvasGroup>();
        if (!group) group = &root.addComponent<engine::CanvasGroup>();
        bool known = false;
        // A group already listed must not be saved again: one at alpha 0.8 would be stored a
        // second time as 0, and showAgain, writing in list order, would leave it at 0.
        for (const Faded& f : faded_) known = known || f.group.get() == group;
        if (known) continue;
        faded_.push_back(
            {engine::Ref<engine::CanvasGroup>(group), group->alpha, group->blocksRaycasts});
        group->alpha = 0;
        group->blocksRaycasts = false;
    }
}

void HudUnderPlayerMenus::showAgain() {
    for (const Faded& f : faded_)
        if (engine::CanvasGroup* group = f.group.get()) {
            group->alpha = f.alpha;
            group->blocksRaycasts = f.blocksRaycasts;
        }
    faded_.clear();
}

void hideHudUnderPlayerMenus(engine::SceneObject& holder, menuPause& hub) {
    holder.addComponent<HudUnderPlayerMenus>().hub = &hub;
}

}  // namespace content
