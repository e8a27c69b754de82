// The selection shortcuts of a character. Selecting reaches the editor's selection hook, which
// does nothing while the game runs; the search and clearing buttons change nothing there.
#include "src/core/utils/selectObjectManager.h"

#include "src/core/utils/QRN_Utils.h"

void selectObjectManager::showObjectsBySearchName() {}

void selectObjectManager::clearObjectsSearcResultList() {}

void selectObjectManager::selectObjectByName(const std::string& objectName) {
    for (size_t i = 0; i < objectToSelectInfoList.size(); ++i) {
        if (objectToSelectInfoList[i].Name == objectName) {
            selectObjectByIndex(static_cast<int>(i));
            return;
        }
    }
}

void selectObjectManager::selectObjectByIndex(int index) {
    if (index < 0 || index >= static_cast<int>(objectToSelectInfoList.size())) return;
    const objectToSelectInfo& entry = objectToSelectInfoList[index];
    if (entry.useComponentSelection || !entry.objectToSelect) return;
    QRN_Utils::setActiveGameObjectInEditor(entry.objectToSelect.get());
}
