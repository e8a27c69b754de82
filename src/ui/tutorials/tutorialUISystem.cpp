/*
 * Prepares the opening sounds of the listed tutorials and passes requests to the player tutorial
 * system, linking the two first.
 */
#include "src/ui/tutorials/tutorialUISystem.h"

#include "engine/core/objectQueries.h"
#include "src/ui/tutorials/playerTutorialSystem.h"

void tutorialUISystem::start() {
    for (tutorialInfo& t : tutorialInfoList)
        t.onTutorialOpenAudioElement.clip = t.soundOnTutorialOpen;
}

void tutorialUISystem::searchPlayerTutorialSystem() {
    if (!mainPlayerTutorialSystem)
        mainPlayerTutorialSystem = engine::findObjectOfType<playerTutorialSystem>();
    if (playerTutorialSystem* player = mainPlayerTutorialSystem.get())
        player->setTutorialUISystem(this);
}

void tutorialUISystem::activateTutorialByName(const std::string& tutorialName) {
    searchPlayerTutorialSystem();
    playerTutorialSystem* player = mainPlayerTutorialSystem.get();
    if (!player) return;
    // Has to precede the call below, which reads this flag to let a played once-only tutorial
    // through.
    player->activatingTutorialByNameFromEditor();
    player->activateTutorialByName(tutorialName);
}
