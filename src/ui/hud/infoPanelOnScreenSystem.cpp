/*
 * Turns trigger contacts into hint panels: an object that passes the layer and tag filters is
 * listed as inside, and its components manager leads to the HUD system that shows or drops the
 * panel. Leaving reverses this for that object alone, and a one-time zone switches itself off once
 * nobody is left inside.
 */
#include "src/ui/hud/infoPanelOnScreenSystem.h"

#include <algorithm>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/ui/hud/playerInfoPanelOnScreenSystem.h"

void infoPanelOnScreenSystem::checkTriggerInfo(Collider& col, bool isEnter) {
    if (!infoPanelEnabled) return;
    SceneObject& other = col.sceneObject();
    if (!layermaskToCheck.contains(other.layer())) return;
    // An empty tag list lets nobody in.
    if (std::find(tagsToCheck.begin(), tagsToCheck.end(), other.tag()) == tagsToCheck.end()) return;
    const auto listed = std::find_if(playerFoundList.begin(), playerFoundList.end(),
                                     [&](const Ref<SceneObject>& p) { return p.get() == &other; });
    if (isEnter) {
        // A repeated enter does not list the same object twice, so a single exit removes it.
        if (listed == playerFoundList.end()) playerFoundList.push_back(&other);
        currentPlayer = &other;
        enableOrdisablePanelInfoFromPlayer(&other, true);
        return;
    }
    if (listed != playerFoundList.end()) playerFoundList.erase(listed);
    enableOrdisablePanelInfoFromPlayer(&other, false);
    if (playerFoundList.empty()) {
        currentPlayer = nullptr;
        if (showPanelInfoOnlyFirstTime) disablePanelText();
    }
}

void infoPanelOnScreenSystem::enableOrdisablePanelInfoFromPlayer(SceneObject* player, bool state) {
    auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
    playerInfoPanelOnScreenSystem* panels =
        registry ? registry->getPlayerInfoPanelOnScreenSystem() : nullptr;
    if (!panels) return;
    // Without a target the zone follows itself. This is set before either call because the panel
    // is dropped by this transform.
    if (!objectToFollow) objectToFollow = &transform();
    if (state)
        panels->getNewPanelInfo(this);
    else
        panels->disablePanelInfo(objectToFollow.get());
}

void infoPanelOnScreenSystem::disablePanelText() {
    // Panels go first, while the zone is still active.
    disablePanelInfoFromAllPlayersRemotely();
    infoPanelEnabled = false;
    sceneObject().setActive(false);
}

void infoPanelOnScreenSystem::disablePanelInfoFromAllPlayersRemotely() {
    // Looping over a copy stays valid even if a panel call changes playerFoundList.
    const std::vector<Ref<SceneObject>> players = playerFoundList;
    for (const Ref<SceneObject>& player : players)
        if (SceneObject* p = player.get()) enableOrdisablePanelInfoFromPlayer(p, false);
}

const engine::MessageTable* infoPanelOnScreenSystem::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("disablePanelText", &infoPanelOnScreenSystem::disablePanelText)
            .add("disablePanelInfoFromAllPlayersRemotely",
                 &infoPanelOnScreenSystem::disablePanelInfoFromAllPlayersRemotely);
    return &table;
}
