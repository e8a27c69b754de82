/*
 * Holds the trigger back at the start, then turns an accepted entry into a checkpoint: it saves if
 * the flags ask for it, makes itself current in the checkpointSystem and raises its event.
 * checkpointAlreadyFound separates the first entry from later ones.
 */
#include "src/save/checkpoints/checkpointElement.h"

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/save/checkpoints/checkpointSystem.h"
#include "src/save/system/saveGameSystem.h"

void checkpointElement::start() {
    if (!mainCollider) return;
    stopTask(triggerDelay);
    triggerDelay = startTask(delayTrigger());
}

engine::Task checkpointElement::delayTrigger() {
    if (Collider* trigger = mainCollider.get()) trigger->setEnabled(false);
    co_await engine::waitForSeconds(1);
    if (Collider* trigger = mainCollider.get()) trigger->setEnabled(true);
}

void checkpointElement::onTriggerEnter(Collider& other) {
    // The search runs only while no manager is set; its result is kept for later entries.
    if (!checkpointManager) checkpointManager = engine::findObjectOfType<checkpointSystem>();
    checkpointSystem* manager = checkpointManager.get();
    if (!manager || !manager->checkpointSystemEnabled) return;
    if (checkpointAlreadyFound && !saveInEveryTriggerEnter && !saveFirstTimeCheckpointElementFound)
        return;
    SceneObject& entering = other.sceneObject();
    if (std::find(tagToSave.begin(), tagToSave.end(), entering.tag()) == tagToSave.end()) return;
    // With the default flags the first entry saves. A second one does not, but it still makes this
    // checkpoint current and can raise the event.
    const bool save =
        checkpointAlreadyFound ? saveInEveryTriggerEnter : saveFirstTimeCheckpointElementFound;
    // This must follow the choice above, or the first entry would be treated as a repeat.
    checkpointAlreadyFound = true;
    if (save)
        if (auto* registry = entering.getComponent<playerComponentsManager>())
            if (saveGameSystem* saves = registry->getSaveGameSystem())
                saves->saveGameCheckpoint(
                    useCustomSaveTransform ? customSaveTransform.get() : nullptr, checkpointID,
                    manager->checkpointSceneID, overwriteThisCheckpoint, false, true);
    manager->setCurrentCheckpointElement(&transform());
    if (useEventOnCheckpointActivated) eventOnCheckpointActivated.invoke();
}
