/*
 * Fires a per-faction event when a target is detected or lost. Overloads taking an object turn it
 * into its faction name and pass that to the overloads taking a name, which find the entry and
 * invoke its add or remove event. Nothing fires while checks are off, for an empty name, or for a
 * missing or disabled entry.
 */
#include "src/ai/eventOnTargetDetectedFaction.h"

#include "engine/core/debug.h"
#include "src/core/utils/QRN_Utils.h"

// Returns the first entry with exactly this name, so a later duplicate never fires, even when the
// first one is disabled.
eventOnTargetDetectedFaction::eventOnTargetInfo* eventOnTargetDetectedFaction::findEntry(
    const std::string& factionName) {
    for (eventOnTargetInfo& entry : eventOnTargetInfoList)
        if (entry.Name == factionName) return &entry;
    return nullptr;
}

void eventOnTargetDetectedFaction::checkTargetDetected(SceneObject* newTarget) {
    if (!checkTargetsEnabled || !newTarget) return;
    checkTargetDetected(QRN_Utils::getCharacterFactionName(newTarget));
}

void eventOnTargetDetectedFaction::checkTargetDetected(const std::string& targetFactioName) {
    if (!checkTargetsEnabled || targetFactioName.empty()) return;
    eventOnTargetInfo* entry = findEntry(targetFactioName);
    if (!entry || !entry->infoEnabled) return;
    if (showDebugPrint) Debug::log("checkTargetDetected " + targetFactioName, this);
    entry->eventOnAddTarget.invoke();
}

void eventOnTargetDetectedFaction::removeTargetDetected(SceneObject* newTarget) {
    if (!checkTargetsEnabled || !newTarget) return;
    removeTargetDetected(QRN_Utils::getCharacterFactionName(newTarget));
}

void eventOnTargetDetectedFaction::removeTargetDetected(const std::string& targetFactioName) {
    if (!checkTargetsEnabled || targetFactioName.empty()) return;
    eventOnTargetInfo* entry = findEntry(targetFactioName);
    if (!entry || !entry->infoEnabled) return;
    if (showDebugPrint) Debug::log("removeTargetDetected " + targetFactioName, this);
    entry->eventOnRemoveTarget.invoke();
}
