/*
 * Holds the localization state of the missions domain, passes a refresh on to the objective logs
 * in the scene and makes the file update callable by name.
 */
#include "src/ui/localization/missionLocalizationManager.h"

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/progression/missions/objectiveLogSystem.h"

namespace QRN::Localization {

languageLocalizationManager::domainState& missionLocalizationManager::state() {
    // Created on the first call and shared by all instances of this manager.
    static domainState value;
    return value;
}

void missionLocalizationManager::updateSystemElements() {
    for (objectiveLogSystem* log : engine::findObjectsOfType<objectiveLogSystem>())
        log->updateUIElements();
}

const engine::MessageTable* missionLocalizationManager::messageTable() const {
    // Starts from the Behaviour's own table, so the names registered there stay callable.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("updateLocalizationFileExternally",
                 &missionLocalizationManager::updateLocalizationFileExternally);
    return &table;
}

}  // namespace QRN::Localization
