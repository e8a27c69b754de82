/*
 * Builds a tutorial name and hands it to the player tutorial system, looked up afresh on each
 * call; a disabled activator does nothing.
 */
#include "src/ui/tutorials/tutorialActivatorSystem.h"

#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/ui/tutorials/playerTutorialSystem.h"

std::string tutorialActivatorSystem::requestedName() const {
    // With tutorialName "Jump" and extraString "Controls" the result is "Jump Controls", which
    // must equal the listed name exactly.
    return extraString.empty() ? tutorialName : tutorialName + " " + extraString;
}

void tutorialActivatorSystem::activateTutorial(SceneObject* player) {
    if (!tutorialEnabled) return;
    currentPlayer = player;
    auto* tutorials = engine::findObjectOfType<playerTutorialSystem>();
    if (!tutorials) {
        engine::Debug::logWarning(
            "WARNING: no tutorial system has been found in the scene, make sure to drop the "
            "tutorial system prefab into it");
        return;
    }
    tutorials->activateTutorialByName(requestedName());
}
