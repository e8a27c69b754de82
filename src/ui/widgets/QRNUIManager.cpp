/*
 * Switches UI elements by name and searches them by text. Both work on UIElementInfoList:
 * switching updates an entry's state, its object and its events, while a search fills
 * objectSearchResultList with matching names. The message table at the end makes the main
 * operations callable by name.
 */
#include "src/ui/widgets/QRNUIManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "src/core/utils/textCase.h"

void QRNUIManager::enableOrDisableUIElement(const std::string& objectName, bool state) {
    if (!managerEnabled) return;
    for (UIElementInfo& element : UIElementInfoList) {
        // Only the first entry with the name is switched, so names should be unique.
        if (element.Name != objectName) continue;
        element.elementActive = state;
        // The object is touched only when its state differs, but the event below fires on every
        // call, even when nothing changed.
        if (element.UIGameObject && element.UIGameObject->activeSelf() != state)
            element.UIGameObject->setActive(state);
        (state ? element.eventToEnableUIGameObject : element.envetToDisableUIGameObject).invoke();
        return;
    }
}

void QRNUIManager::enableOrDisableAllUIElement(bool state) {
    for (size_t i = 0; i < UIElementInfoList.size(); ++i)
        enableOrDisableUIElement(UIElementInfoList[i].Name, state);
}

void QRNUIManager::showObjectsBySearchName() {
    // An empty search text leaves the previous results in place.
    if (objectSearcherName.empty()) return;
    objectSearchResultList.clear();
    searchObjectsActive = true;
    const std::string wanted = toLowerText(objectSearcherName);
    // Keeps the results free of repeats: an element matched by its name and by two tags is listed
    // once.
    const auto add = [&](const std::string& name) {
        if (std::find(objectSearchResultList.begin(), objectSearchResultList.end(), name) ==
            objectSearchResultList.end())
            objectSearchResultList.push_back(name);
    };
    for (const UIElementInfo& element : UIElementInfoList) {
        if (element.Name.empty()) continue;
        if (toLowerText(element.Name).find(wanted) != std::string::npos) add(element.Name);
        if (!element.useMoreNameTagsToSearch) continue;
        // A matching tag adds the element's name, not the tag, so results can be passed to the
        // switching methods.
        for (const std::string& tag : element.moreNameTagsToSearchList)
            if (toLowerText(tag).find(wanted) != std::string::npos) add(element.Name);
    }
}

void QRNUIManager::clearObjectsSearcResultList() {
    objectSearchResultList.clear();
    objectSearcherName.clear();
    searchObjectsActive = false;
}

void QRNUIManager::selectObjectByName(const std::string& objectName) {
    for (size_t i = 0; i < UIElementInfoList.size(); ++i)
        if (UIElementInfoList[i].Name == objectName) {
            selectObjectByIndex(static_cast<int>(i));
            return;
        }
}

const engine::MessageTable* QRNUIManager::messageTable() const {
    // Starts from a copy of the base class's table, so its messages stay available; built once and
    // shared by all instances.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableUIElement", &QRNUIManager::enableUIElement)
            .add("disableUIElement", &QRNUIManager::disableUIElement)
            .add("enableAllUIElement", &QRNUIManager::enableAllUIElement)
            .add("disableAllUIElement", &QRNUIManager::disableAllUIElement)
            .add("showObjectsBySearchName", &QRNUIManager::showObjectsBySearchName)
            .add("clearObjectsSearcResultList", &QRNUIManager::clearObjectsSearcResultList);
    return &table;
}
