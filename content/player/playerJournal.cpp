/*
 * Formats parts of the player's state as single-line strings, reading his components and changing
 * nothing. A missing component gives a fixed phrase, so callers can write the result without
 * checking first.
 */
#include "content/player/playerJournal.h"

#include <cstdio>

#include "engine/core/sceneObject.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/progression/missions/objectiveLogSystem.h"

namespace content {

using engine::SceneObject;
using engine::Vector3;

std::string placeText(const Vector3& p) {
    // snprintf cuts off what exceeds 63 characters and still ends the string; (12.34, 0, -5.06)
    // gives "(12.3, 0.0, -5.1)".
    char text[64];
    std::snprintf(text, sizeof text, "(%.1f, %.1f, %.1f)", p.x, p.y, p.z);
    return text;
}

std::string inventoryText(const SceneObject& player) {
    const auto* inventory = player.getComponent<inventoryManager>();
    if (!inventory) return "no inventory";
    std::string text;
    for (const inventoryInfo& item : inventory->inventoryList) {
        // Entries with nothing left are passed over, so a list of only such entries reads "empty".
        if (item.amount <= 0) continue;
        text += (text.empty() ? "" : ", ") + item.Name + " x" + std::to_string(item.amount);
    }
    return text.empty() ? "empty" : text;
}

std::string missionsText(const SceneObject& player) {
    const auto* log = player.getComponent<objectiveLogSystem>();
    if (!log || log->objectiveSlotInfoList.empty()) return "no missions";
    std::string text;
    for (const auto& slot : log->objectiveSlotInfoList) {
        int done = 0;
        for (bool flag : slot.subObjectiveCompleteList) done += flag ? 1 : 0;
        // Complete wins over running when both flags are set. The flags true, false, true in a
        // running mission give "(running, 2/3 done)".
        text += (text.empty() ? "" : ", ") + slot.objectiveName + " (" +
                (slot.missionComplete    ? "complete"
                 : slot.missionInProcess ? "running"
                                         : "not started") +
                ", " + std::to_string(done) + "/" +
                std::to_string(slot.subObjectiveCompleteList.size()) + " done)";
    }
    return text;
}

std::string slotName(int slot) {
    return "slot " + std::to_string(slot + 1);
}

}  // namespace content
