/*
 * Gives the skills domain its own localization state, one object shared by all instances, and adds
 * the file update to the messages the Behaviour already answers by name.
 */
#include "src/ui/localization/skillsLocalizationManager.h"

#include "engine/core/messageTable.h"

namespace QRN::Localization {

languageLocalizationManager::domainState& skillsLocalizationManager::state() {
    static domainState value;
    return value;
}

const engine::MessageTable* skillsLocalizationManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("updateLocalizationFileExternally",
                 &skillsLocalizationManager::updateLocalizationFileExternally);
    return &table;
}

}  // namespace QRN::Localization
