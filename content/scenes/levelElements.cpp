#include "content/scenes/levelElements.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "engine/core/behaviour.h"
#include "engine/core/debug.h"
#include "engine/core/instantiate.h"
#include "engine/core/objectQueries.h"
#include "engine/core/ref.h"
#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "src/combat/health/health.h"
#include "src/items/containers/chestSystem.h"
#include "src/items/containers/crate.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/pickups/dropPickUpSystem.h"
#include "src/items/pickups/pickUpObject.h"
#include "src/save/sceneElements/elementOnScene.h"
#include "src/save/sceneElements/elementOnSceneManager.h"
#include "src/save/sceneElements/elementsOnSceneData.h"
#include "src/save/sections/saveElementsOnSceneInfo.h"

namespace content {
namespace {

using engine::SceneObject;

// Beside the level's manager: the number the next element placed in the level takes, and the
// templates a load recreates created pickups from.
class LevelElementNumbers : public engine::Behaviour {
  public:
    int nextPlaced = 0;
    std::shared_ptr<elementsOnSceneData> templates;
};

// Wires a pickup to its element: taken whole, the level remembers it is gone; loaded as gone,
// it leaves the level; partly taken, its "Amount" stat keeps what is left.
void wirePickup(pickUpObject& item, elementOnScene& element) {
    engine::Ref<pickUpObject> itemRef(&item);
    engine::Ref<elementOnScene> self(&element);
    item.useEventOnTaken = true;
    item.eventOnTaken.addListener([self] {
        if (self) self->setElementActiveStateToMainElementOnSceneManager(false);
    });
    element.eventOnObjectInactive.addListener([itemRef] {
        if (itemRef) itemRef->removePickupFromLevel();
    });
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

// On a created pickup and on the templates it is recreated from: wires the pickup to its
// element when the object comes to life, so a copy made by a load is wired as the original was.
class CreatedPickupLink : public engine::Behaviour {
  public:
    void awake() override {
        auto* item = sceneObject().getComponent<pickUpObject>();
        auto* element = sceneObject().getComponent<elementOnScene>();
        if (item && element) wirePickup(*item, *element);
    }
};

// The templates of the level's created pickups: a copy of every pickup of the item catalog,
// with an element that keeps its place, kept in the level under a switched-off holder (so they
// neither play nor are found; a copy made of one is live at once). A name that holds another
// one comes first, so a copy named after its template is matched to that template and not to
// a shorter name within it.
std::shared_ptr<elementsOnSceneData> createdPickupTemplates() {
    std::shared_ptr<elementsOnSceneData> data(new elementsOnSceneData());
    std::vector<SceneObject*> pickups;
    for (const inventoryCategoryInfo& category : levelItemCatalog().inventoryCategoryInfoList)
        for (const inventoryInfo& info : category.inventoryList)
            if (SceneObject* pickup = info.inventoryObjectPrefab.get())
                if (pickup->getComponent<pickUpObject>() &&
                    std::find(pickups.begin(), pickups.end(), pickup) == pickups.end())
                    pickups.push_back(pickup);
    std::stable_sort(pickups.begin(), pickups.end(), [](SceneObject* a, SceneObject* b) {
        return a->name().size() > b->name().size();
    });
    SceneObject& holder = SceneObject::create("Created Pickup Templates");
    holder.setActive(false);
    elementsOnSceneData::elementsOnSceneInfo category;
    category.elementOnSceneCategoryName = "Pickups";
    for (SceneObject* pickup : pickups) {
        SceneObject& copy = engine::instantiate(*pickup, &holder.transform());
        copy.setName(pickup->name());
        auto& element = copy.addComponent<elementOnScene>();
        element.savePositionValues = true;
        element.saveRotationValues = true;
        copy.addComponent<CreatedPickupLink>();
        const int id = static_cast<int>(category.elementOnSceneInfoList.size());
        element.elementPrefabID = id;
        category.elementOnSceneInfoList.push_back({id, &copy});
    }
    data->elementsOnSceneInfoList.push_back(std::move(category));
    return data;
}

LevelElementNumbers& numbersOf(elementOnSceneManager& manager) {
    if (auto* numbers = manager.sceneObject().getComponent<LevelElementNumbers>()) return *numbers;
    auto& numbers = manager.sceneObject().addComponent<LevelElementNumbers>();
    numbers.templates = createdPickupTemplates();
    manager.useElementsOnSceneData = true;
    manager.mainElementsOnSceneData = numbers.templates.get();
    manager.currentElementID = kFirstCreatedElementID;
    return numbers;
}

}  // namespace

elementOnSceneManager& levelElementsManager() {
    elementOnSceneManager* manager = engine::findObjectOfType<elementOnSceneManager>();
    if (!manager)
        manager = &engine::SceneObject::create(elementOnSceneManager::getMainManagerName())
                       .addComponent<elementOnSceneManager>();
    // The save keeps and restores the records of the scene whose build index they carry.
    manager->elementsScene = engine::SceneManager::activeScene().buildIndex();
    numbersOf(*manager);
    return *manager;
}

elementOnScene& addLevelElement(engine::SceneObject& object, const std::string& statName) {
    auto& element = object.addComponent<elementOnScene>();
    elementOnSceneManager& manager = levelElementsManager();
    element.mainElementOnSceneManager = &manager;
    if (!statName.empty()) {
        element.useStats = true;
        elementOnScene::statInfo stat;
        stat.Name = statName;
        stat.statIsAmount = false;
        element.statInfoList.push_back(std::move(stat));
    }
    // Numbered from the level's own count of placed elements; the manager's counter goes on
    // numbering created ones.
    LevelElementNumbers& numbers = numbersOf(manager);
    const int created = manager.currentElementID;
    manager.currentElementID = numbers.nextPlaced;
    manager.addSingleElementOnSceneToManager(element);
    numbers.nextPlaced = manager.currentElementID;
    manager.currentElementID = created;
    return element;
}

void takeSavedState(elementOnScene& element) {
    if (auto* section = engine::findObjectOfType<saveElementsOnSceneInfo>())
        section->applyPendingRecordTo(element);
}

void makePickupPersistent(engine::SceneObject& pickup) {
    auto* item = pickup.getComponent<pickUpObject>();
    if (!item) return;
    elementOnScene& element = addLevelElement(pickup);
    wirePickup(*item, element);
    takeSavedState(element);
}

void makeCreatedPickupPersistent(engine::SceneObject& pickup) {
    if (!pickup.getComponent<pickUpObject>() || pickup.getComponent<elementOnScene>()) return;
    auto& element = pickup.addComponent<elementOnScene>();
    element.savePositionValues = true;
    element.saveRotationValues = true;
    element.mainElementOnSceneManager = &levelElementsManager();
    pickup.addComponent<CreatedPickupLink>();
    element.setNewInstantiatedElementOnSceneManagerIngameWithInfo();
}

void makeCratePersistent(crate& box) {
    SceneObject& object = box.sceneObject();
    auto* life = object.getComponent<health>();
    if (!life) {
        engine::Debug::logWarning("WARNING: the crate " + object.name() +
                                  " has no damage receiver to report its break: it is not saved");
        return;
    }
    elementOnScene& element = addLevelElement(object);
    engine::Ref<elementOnScene> self(&element);
    // The break kills the crate's own damage receiver, whose death the level remembers.
    life->deadFuncionCall.addListener([self] {
        if (self) self->setElementActiveStateToMainElementOnSceneManager(false);
    });
    // What it drops is kept pickup by pickup.
    if (auto* drops = object.getComponent<dropPickUpSystem>()) {
        drops->useEventToSendSpawnedObjects = true;
        drops->eventToSendSpawnedObjects.addListener([](SceneObject* spawned) {
            if (spawned) makeCreatedPickupPersistent(*spawned);
        });
    }
    // Loaded as broken: the crate is not there, and what it dropped lies as it was saved.
    engine::Ref<SceneObject> objectRef(&object);
    element.eventOnObjectInactive.addListener([objectRef] {
        if (objectRef) SceneObject::destroy(objectRef.get());
    });
    takeSavedState(element);
}

void makeChestPersistent(chestSystem& chest) {
    elementOnScene& element = addLevelElement(chest.sceneObject(), "Opened");
    engine::Ref<chestSystem> chestRef(&chest);
    engine::Ref<elementOnScene> self(&element);
    element.statInfoList[0].eventToGetBoolStat.addListener([chestRef, self] {
        if (chestRef && self) self->setCurrentBoolValueToSave(chestRef->opened);
    });
    element.statInfoList[0].eventToInitializeBoolStat.addListener([chestRef](bool opened) {
        if (chestRef && opened) chestRef->setOpenedOnLoad();
    });
    // What the chest lays out is kept pickup by pickup.
    chest.useEventToSendSpawnedObjects = true;
    chest.eventToSendSpawnedObjects.addListener([](SceneObject* spawned) {
        if (spawned) makeCreatedPickupPersistent(*spawned);
    });
    takeSavedState(element);
}

}  // namespace content
