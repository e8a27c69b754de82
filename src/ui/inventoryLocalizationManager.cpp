/*
 * The domain's texts and flags live in a function-local static, so they exist from the first call
 * onwards; the message table adds the reload by name to Behaviour's entries.
 */
#include "src/ui/inventoryLocalizationManager.h"

#include "engine/core/messageTable.h"

namespace QRN::Localization {

languageLocalizationManager::domainState& inventoryLocalizationManager::state() {
    static domainState value;
    return value;
}

const engine::MessageTable* inventoryLocalizationManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("updateLocalizationFileExternally",
                 &inventoryLocalizationManager::updateLocalizationFileExternally);
    return &table;
}

}  // namespace QRN::Localization
