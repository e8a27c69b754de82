/*
 * Refreshes inventory slots and vendor lists once the base class has reloaded the domain's table;
 * before that point a lookup would still give the old texts. Either search may find nothing, and
 * the reload still stands. The state is a single static, so a lookup needs no manager at hand.
 */
#include "src/ui/localization/inventoryLocalizationManager.h"

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/vendors/vendorUISystem.h"

namespace QRN::Localization {

languageLocalizationManager::domainState& inventoryLocalizationManager::state() {
    static domainState value;
    return value;
}

void inventoryLocalizationManager::updateSystemElements() {
    for (inventoryManager* inventory : engine::findObjectsOfType<inventoryManager>())
        inventory->updateFullInventorySlots();
    for (vendorUISystem* vendor : engine::findObjectsOfType<vendorUISystem>())
        vendor->updateAllInventoryVendorUI();
}

const engine::MessageTable* inventoryLocalizationManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("updateLocalizationFileExternally",
                 &inventoryLocalizationManager::updateLocalizationFileExternally);
    return &table;
}

}  // namespace QRN::Localization
