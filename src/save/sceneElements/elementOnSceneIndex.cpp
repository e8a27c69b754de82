#include "src/save/sceneElements/elementOnSceneIndex.h"

#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"

elementOnSceneIndex::elementOnSceneIndex(elementOnSceneManager& manager) : manager_(manager) {
    // The manager's lookup lists the level's elements when it has none yet.
    if (manager_.elementOnSceneList.empty()) manager_.getAllElementsOnSceneOnLevel();
}

std::uint64_t elementOnSceneIndex::keyOf(int elementScene, int elementID) {
    return std::uint64_t(std::uint32_t(elementScene)) << 32 | std::uint32_t(elementID);
}

void elementOnSceneIndex::catchUp() {
    const auto& list = manager_.elementOnSceneList;
    if (list.size() < indexed_) {
        byIdentity_.clear();
        indexed_ = 0;
    }
    for (; indexed_ < list.size(); ++indexed_) {
        elementOnScene* element = list[indexed_].get();
        if (!element || !element->saveElementEnabled) continue;
        // The first listed element of an identity answers, as in the manager's lookup.
        byIdentity_.try_emplace(keyOf(element->elementScene, element->elementID), element);
    }
}

elementOnScene* elementOnSceneIndex::find(int elementID, int elementScene) {
    catchUp();
    const auto it = byIdentity_.find(keyOf(elementScene, elementID));
    if (it == byIdentity_.end()) return nullptr;
    elementOnScene* element = it->second.get();
    // An element changed since it was indexed (destroyed, no longer saving, given another
    // identity): the manager's own lookup answers.
    if (element && element->saveElementEnabled && element->elementScene == elementScene &&
        element->elementID == elementID)
        return element;
    return manager_.getElementOnSceneInfo(elementID, elementScene);
}
