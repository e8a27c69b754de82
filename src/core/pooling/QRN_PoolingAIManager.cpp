/*
 * Gathers the scene's pooling elements into a list and passes an on or off request to each one.
 * The switch reaches only what the list holds at that moment, so the list has to be filled first.
 */
#include "src/core/pooling/QRN_PoolingAIManager.h"

#include <algorithm>

#include "engine/core/objectQueries.h"
#include "src/core/pooling/QRN_PoolingElementAI.h"
#include "src/core/utils/QRN_Utils.h"

void QRN_PoolingAIManager::getAllQRN_PoolingElementAIOnLevel() {
    const std::vector<QRN_PoolingElementAI*> found =
        findDisabledElementsOnSceneGameObjects
            ? QRN_Utils::FindObjectsOfTypeAll<QRN_PoolingElementAI>()
            : engine::findObjectsOfType<QRN_PoolingElementAI>();
    QRN_PoolingElementAIList.clear();
    for (QRN_PoolingElementAI* element : found) {
        // A linear search keeps the first occurrence of each element and the order in which the
        // query returned them.
        const bool listed =
            std::any_of(QRN_PoolingElementAIList.begin(), QRN_PoolingElementAIList.end(),
                        [element](const Ref<QRN_PoolingElementAI>& e) { return e == element; });
        if (!listed) QRN_PoolingElementAIList.emplace_back(element);
    }
}

void QRN_PoolingAIManager::enableOrDisableAllQRN_PoolingElementAIOnLevel(bool state) {
    // A copy: a callback list may edit the manager's list while it runs.
    const std::vector<Ref<QRN_PoolingElementAI>> elements = QRN_PoolingElementAIList;
    // The copied references are resolved one by one, so an element destroyed by an earlier
    // callback is passed over.
    for (const Ref<QRN_PoolingElementAI>& element : elements)
        if (QRN_PoolingElementAI* e = element.get())
            e->checkEventsOnEnableOrDisablePoolingManagementOnObject(state);
}
