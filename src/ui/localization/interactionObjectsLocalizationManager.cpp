/*
 * A reload of this domain ends with the devices users rebuilding the texts they show, since those
 * were written from the old table. The base class calls updateSystemElements once the new table is
 * in place; the state itself is one static shared by the whole domain.
 */
#include "src/ui/localization/interactionObjectsLocalizationManager.h"

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/devices/usingDevicesSystem.h"

namespace QRN::Localization {

languageLocalizationManager::domainState& interactionObjectsLocalizationManager::state() {
    static domainState value;
    return value;
}

void interactionObjectsLocalizationManager::updateSystemElements() {
    for (usingDevicesSystem* user : engine::findObjectsOfType<usingDevicesSystem>())
        user->updateUIInfo();
}

const engine::MessageTable* interactionObjectsLocalizationManager::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("updateLocalizationFileExternally",
                 &interactionObjectsLocalizationManager::updateLocalizationFileExternally);
    return &table;
}

}  // namespace QRN::Localization
