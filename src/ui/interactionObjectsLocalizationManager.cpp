/*
 * Keeps one state for the domain, built on the first call and shared by every caller, and extends
 * Behaviour's message table so that a reload can be asked for by name.
 */
#include "src/ui/interactionObjectsLocalizationManager.h"

#include "engine/core/messageTable.h"

namespace QRN::Localization {

languageLocalizationManager::domainState& interactionObjectsLocalizationManager::state() {
    static domainState value;
    return value;
}

const engine::MessageTable* interactionObjectsLocalizationManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("updateLocalizationFileExternally",
                 &interactionObjectsLocalizationManager::updateLocalizationFileExternally);
    return &table;
}

}  // namespace QRN::Localization
