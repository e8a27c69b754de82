#include "content/scenes/levelElements.h"

#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"

namespace content {

elementOnSceneManager& levelElementsManager() {
    elementOnSceneManager* manager = engine::findObjectOfType<elementOnSceneManager>();
    if (!manager)
        manager = &engine::SceneObject::create(elementOnSceneManager::getMainManagerName())
                       .addComponent<elementOnSceneManager>();
    // The save keeps and restores the records of the scene whose build index they carry.
    manager->elementsScene = engine::SceneManager::activeScene().buildIndex();
    return *manager;
}

elementOnScene& addLevelElement(engine::SceneObject& object, const std::string& statName) {
    auto& element = object.addComponent<elementOnScene>();
    element.mainElementOnSceneManager = &levelElementsManager();
    if (!statName.empty()) {
        element.useStats = true;
        elementOnScene::statInfo stat;
        stat.Name = statName;
        stat.statIsAmount = false;
        element.statInfoList.push_back(std::move(stat));
    }
    element.addSingleElementOnSceneToManager();
    return element;
}

void makePickupPersistent(engine::SceneObject& pickup) {
    auto* item = pickup.getComponent<pickUpObject>();
    if (!item) return;
    elementOnScene& element = addLevelElement(pickup);
    engine::Ref<pickUpObject> itemRef(item);
    engine::Ref<elementOnScene> self(&element);
    // Taken whole: the level remembers it is gone. Loaded as gone: it leaves the level.
    item->useEventOnTaken = true;
    item->eventOnTaken.addListener([self] {
        if (self) self->setElementActiveStateToMainElementOnSceneManager(false);
    });
    element.eventOnObjectInactive.addListener([itemRef] {
        if (itemRef) itemRef->removePickupFromLevel();
    });
    // What is left of a pickup partly taken.
    element.useStats = true;
    elementOnScene::statInfo amount;
    amount.Name = "Amount";
    amount.eventToGetFloatStat.addListener([itemRef, self] {
        if (itemRef && self) self->setCurrentFloatValueToSave(static_cast<float>(itemRef->amount));
    });
    amount.eventToInitializeFloatStat.addListener([itemRef](float left) {
        if (itemRef && left >= 1) itemRef->setPickUpAmount(static_cast<int>(left));
    });
    element.statInfoList.push_back(std::move(amount));
}

}  // namespace content
