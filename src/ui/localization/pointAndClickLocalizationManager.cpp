/*
 * Gives the point-and-click domain its own localization state, one object shared by all instances,
 * and adds the file update to the messages the Behaviour already answers by name.
 */
#include "src/ui/localization/pointAndClickLocalizationManager.h"

#include "engine/core/messageTable.h"

namespace QRN::Localization {

languageLocalizationManager::domainState& pointAndClickLocalizationManager::state() {
    static domainState value;
    return value;
}

const engine::MessageTable* pointAndClickLocalizationManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("updateLocalizationFileExternally",
                 &pointAndClickLocalizationManager::updateLocalizationFileExternally);
    return &table;
}

}  // namespace QRN::Localization
