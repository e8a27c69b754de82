/*
 * Gives the missions domain its own localization state, one object shared by all instances, and
 * adds the file update to the messages the Behaviour already answers by name.
 */
#include "src/ui/missionLocalizationManager.h"

#include "engine/core/messageTable.h"

namespace QRN::Localization {

languageLocalizationManager::domainState& missionLocalizationManager::state() {
    static domainState value;
    return value;
}

const engine::MessageTable* missionLocalizationManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("updateLocalizationFileExternally",
                 &missionLocalizationManager::updateLocalizationFileExternally);
    return &table;
}

}  // namespace QRN::Localization
