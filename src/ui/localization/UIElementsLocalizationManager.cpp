/*
 * Holds the single state behind this domain as a static local, created when first asked for, and
 * lets the reload be reached by name on top of Behaviour's own messages.
 */
#include "src/ui/localization/UIElementsLocalizationManager.h"

#include "engine/core/messageTable.h"

namespace QRN::Localization {

languageLocalizationManager::domainState& UIElementsLocalizationManager::state() {
    static domainState value;
    return value;
}

const engine::MessageTable* UIElementsLocalizationManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("updateLocalizationFileExternally",
                 &UIElementsLocalizationManager::updateLocalizationFileExternally);
    return &table;
}

}  // namespace QRN::Localization
