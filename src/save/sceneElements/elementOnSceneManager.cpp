/*
 * Keeps a scene's list of saved elements and hands out the identity, scene number plus ID, by
 * which saved records find them again. The registering methods draw the ID from the shared counter
 * `currentElementID` and append the element to `elementOnSceneList`; listing the level alone
 * assigns no identity. A save first sweeps the scene for elements that nobody registered, then
 * reads the list and lays the remembered states of `temporalElementOnSceneInfoList` over it. On a
 * load, the lookup and the ignore lists decide which element a record reaches and whether its
 * stats follow.
 */
#include "src/save/sceneElements/elementOnSceneManager.h"

#include <algorithm>
#include <functional>

#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "src/core/managers/sceneManagerRegistration.h"
#include "src/core/utils/QRN_Utils.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementsOnSceneData.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"

engine::Ref<elementOnSceneManager> elementOnSceneManager::_elementOnSceneManagerInstance;

elementOnSceneManager* elementOnSceneManager::Instance() {
    return _elementOnSceneManagerInstance.get();
}

void elementOnSceneManager::getComponentInstance() {
    registerSceneManagerInstance(*this, _elementOnSceneManagerInstance, instanceInitialized);
}

void elementOnSceneManager::awake() {
    getComponentInstance();
}

const engine::MessageTable* elementOnSceneManager::messageTable() const {
    // Static, so the table is built at the first call and shared by all managers, and the returned
    // pointer stays valid.
    static const engine::MessageTable table = engine::MessageTable().add(
        "getComponentInstance", &elementOnSceneManager::getComponentInstance);
    return &table;
}

// Compares addresses, not identities: two elements that hold the same scene and ID still count as
// different.
bool elementOnSceneManager::isListed(const elementOnScene& element) const {
    return std::any_of(elementOnSceneList.begin(), elementOnSceneList.end(),
                       [&](const Ref<elementOnScene>& e) { return e.get() == &element; });
}

// Marks the element as made from a template but leaves `elementPrefabID` as it is, so the caller
// has to supply that ID for a load to find the right template.
void elementOnSceneManager::setNewInstantiatedElementOnSceneManagerIngame(elementOnScene& element) {
    ++currentElementID;
    element.elementID = currentElementID;
    element.elementScene = elementsScene;
    element.saveElementEnabled = true;
    element.useElementPrefabID = true;
    elementOnSceneList.emplace_back(&element);
}

void elementOnSceneManager::setNewInstantiatedElementOnSceneManagerIngameWithInfo(
    elementOnScene& element) {
    ++currentElementID;
    element.saveElementEnabled = true;
    element.elementActiveState = true;
    element.elementScene = elementsScene;
    element.elementID = currentElementID;
    // Without a matching template (-1) the element keeps the template ID and flag it came with. It
    // is still listed and saved.
    if (useElementsOnSceneData)
        if (const elementsOnSceneData* data = mainElementsOnSceneData.get()) {
            const int prefabID = data->getElementScenePrefabIDByName(element.sceneObject().name());
            if (prefabID >= 0) {
                element.elementPrefabID = prefabID;
                element.useElementPrefabID = true;
            }
        }
    elementOnSceneList.emplace_back(&element);
}

// Leaves `saveElementEnabled` alone: an element with saving switched off is listed, but the lookup
// and the save pass over it.
void elementOnSceneManager::addNewElementOnScene(elementOnScene& element) {
    ++currentElementID;
    element.elementScene = elementsScene;
    element.elementID = currentElementID;
    elementOnSceneList.emplace_back(&element);
}

void elementOnSceneManager::addSingleElementOnSceneToManager(elementOnScene& element) {
    // Registering twice is harmless: a listed element keeps its ID, which saved records may
    // already refer to.
    if (isListed(element)) return;
    element.elementActiveState = element.sceneObject().activeSelf();
    element.elementScene = elementsScene;
    element.elementID = currentElementID++;
    // This mark lets a load remember the element as absent, and lets the save section tell it from
    // copies that were numbered later.
    element.objectOriginallyOnScene = true;
    elementOnSceneList.emplace_back(&element);
}

void elementOnSceneManager::setTemporalElementActiveState(int elementID, int elementScene,
                                                          bool elementActiveState) {
    // Appended without looking for an earlier entry of that identity. The save applies the entries
    // in order, so the last one wins.
    temporalElementOnSceneInfoList.push_back({elementScene, elementID, elementActiveState});
}

// Removes the list entry only. An element still present in the scene can be found again by the
// sweep before a save, which lists it under a new ID.
void elementOnSceneManager::removeElementFromSceneList(elementOnScene& element) {
    std::erase_if(elementOnSceneList,
                  [&](const Ref<elementOnScene>& e) { return e.get() == &element; });
}

elementOnScene* elementOnSceneManager::getElementOnSceneInfo(int elementID, int elementScene) {
    // An empty list is taken as not filled yet, so the first lookup scans the level.
    if (elementOnSceneList.empty()) getAllElementsOnSceneOnLevel();
    for (const Ref<elementOnScene>& ref : elementOnSceneList) {
        elementOnScene* element = ref.get();
        if (element && element->saveElementEnabled && element->elementScene == elementScene &&
            element->elementID == elementID)
            return element;
    }
    return nullptr;
}

void elementOnSceneManager::getAllElementsOnSceneOnLevel() {
    // Starting from an empty list drops references to elements that are gone. The elements found
    // keep the identities they already have.
    elementOnSceneList.clear();
    const std::vector<elementOnScene*> found =
        findDisabledElementsOnSceneGameObjects ? QRN_Utils::FindObjectsOfTypeAll<elementOnScene>()
                                               : engine::findObjectsOfType<elementOnScene>();
    for (elementOnScene* element : found)
        if (!isListed(*element)) elementOnSceneList.emplace_back(element);
}

void elementOnSceneManager::getAllElementsOnSceneOnLevelAndAssignInfoToAllElements() {
    getAllElementsOnSceneOnLevel();
    // Numbering restarts at 0 and follows the order of the scene query: three elements get 0, 1
    // and 2, and the counter ends at 3. Records refer to these numbers, so numbering again after a
    // save can make them point at other elements.
    currentElementID = 0;
    for (const Ref<elementOnScene>& ref : elementOnSceneList) {
        elementOnScene* element = ref.get();
        if (!element) continue;
        element->elementActiveState = element->sceneObject().activeSelf();
        element->elementID = currentElementID++;
        element->elementScene = elementsScene;
        element->objectOriginallyOnScene = true;
    }
}

void elementOnSceneManager::checkForInstantiatedElementsOnSceneOnSave() {
    const std::vector<elementOnScene*> found =
        findDisabledElementsOnSceneGameObjects ? QRN_Utils::FindObjectsOfTypeAll<elementOnScene>()
                                               : engine::findObjectsOfType<elementOnScene>();
    // The listed elements, sorted once: a scene holds hundreds, and walking the list for each
    // of them made every save quadratic in the elements.
    std::vector<const elementOnScene*> listed;
    listed.reserve(elementOnSceneList.size());
    for (const Ref<elementOnScene>& e : elementOnSceneList) listed.push_back(e.get());
    // `std::less` gives a total order for unrelated pointers, which the built-in `<` does not
    // promise.
    const std::less<const elementOnScene*> before;
    std::sort(listed.begin(), listed.end(), before);
    for (elementOnScene* element : found) {
        const auto at = std::lower_bound(listed.begin(), listed.end(), element, before);
        if (at != listed.end() && *at == element) continue;
        // Inserted at its sorted place, so the next binary search still works and an element found
        // twice is registered once.
        listed.insert(at, element);
        setNewInstantiatedElementOnSceneManagerIngameWithInfo(*element);
    }
}

bool elementOnSceneManager::canLoadStatsOn(const elementOnScene& element) const {
    auto holds = [](const std::vector<int>& list, int value) {
        return std::find(list.begin(), list.end(), value) != list.end();
    };
    // Each ignore list counts only while its own switch is on; a match in either one keeps the
    // saved stats away.
    if (ignoreLoadStatsOnObjectIDList &&
        holds(ignoreLoadStatsOnObjectIDListInfo, element.elementID))
        return false;
    if (ignoreLoadStatsOnObjectPrefabIDList &&
        holds(ignoreLoadStatsOnObjectPrefabIDListInfo, element.elementPrefabID))
        return false;
    return true;
}

void elementOnSceneManager::setStatsSearchingByInfo(int currentElementScene, int currentElementID,
                                                    elementOnScene& currentElementOnScene) {
    if (auto* section = engine::findObjectOfType<saveElementsOnSceneInfo>())
        section->setStatsSearchingByInfo(currentElementScene, currentElementID,
                                         currentElementOnScene);
}
