// Loot drops: on request, after a delay, spawns pickups chosen from a copy of the scene's pickup
// catalogue (by index, at random, or the pieces of a blueprint), sets the amount inside each,
// scatters them around a point and pushes them outward. Started through scene data.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "engine/math/vector2.h"
#include "engine/physics/physicsTypes.h"
#include "src/core/events/eventParameters.h"
#include "src/items/pickups/pickUpElementInfo.h"
#include "src/prelude.h"

class inventoryListManager;
namespace engine {
class Task;
}

// The settings are read when a drop runs, not copied at the request, so a change made during the
// delay still counts.
class dropPickUpSystem : public engine::Behaviour {
  public:
    // An entry of a drop list: which template to spawn, how many objects, and how many units in
    // each.
    struct dropPickUpTypeElementInfo {
        std::string name;
        int amount = 0;
        int quantity = 0;
        // Low end in x and high end in y; replaces amount while randomContent is on.
        Vector2 amountLimits;
        // Same layout for the units per object, cut to whole numbers before use.
        Vector2 quantityLimits;
        // Position in the pickUpTypeList of the catalogue type chosen by the element's typeIndex.
        int nameIndex = 0;
        bool dropRandomObject = false;
        bool dropCraftingBlueprintIngredients = false;
        std::string blueprintName;
        // Objects spawned per blueprint piece; plain entries ignore it.
        int amountMultiplier = 1;
        bool useCustomProbabilityDropObjects = false;
        float customProbabilityDropObjects = 0;
        bool ignoreProbabilityDropObjects = false;
    };
    struct dropPickUpElementInfo {
        std::string pickUpType;
        int typeIndex = 0;
        std::vector<dropPickUpTypeElementInfo> dropPickUpTypeList;
        bool dropRandomObjectFromList = false;
    };

    bool dropPickupsEnabled = true;
    bool useCustomTransformPositionToSpawn = false;
    Ref<Transform> customTransformPositionToSpawn;
    std::vector<dropPickUpElementInfo> dropPickUpList;
    // Order matters: typeIndex and nameIndex are positions in this copy.
    std::vector<pickUpElementInfo> managerPickUpList;
    float dropDelay = 0;
    bool destroyAfterDropping = false;
    // One factor for all three axes, applied only with setPickupScale, so the default 0 does no
    // harm while that is off.
    float pickUpScale = 0;
    bool setPickupScale = false;
    bool randomContent = false;
    float maxRadiusToInstantiate = 1;
    Vector3 pickUpOffset;
    // Drops one object from the whole catalogue and leaves dropPickUpList unread.
    bool dropRandomObject = false;
    float extraForceToPickup = 5;
    float extraForceToPickupRadius = 5;
    engine::ForceMode forceMode = engine::ForceMode::Impulse;
    std::string mainPickupManagerName = "Pickup Manager";
    bool useGeneralProbabilityDropObjects = false;
    float generalProbabilityDropObjects = 0;
    bool useEventToSendSpawnedObjects = false;
    eventParameters::eventToCallWithGameObject eventToSendSpawnedObjects;
    bool ignoreCreateDropPickupObjectsActive = false;

    // Run-time state.
    Vector3 targetPosition;
    Quaternion targetRotation;
    // Holds the template for the next instantiateObject call; dropTask sets it before each one.
    Ref<SceneObject> objectToInstantiate;
    // The latest spawned object only; earlier ones of the same drop reach listeners through the
    // event.
    Ref<SceneObject> newObject;
    Ref<inventoryListManager> mainInventoryListManager;
    bool mainInventoryManagerFound = false;
    engine::TaskHandle mainCoroutine;

    void createDropPickUpObjects();
    void stopMainCoroutine() { stopTask(mainCoroutine); }
    void setIgnoreCreateDropPickupObjectsActiveState(bool state) {
        ignoreCreateDropPickupObjectsActive = state;
    }
    void checkMainInventoryManager();
    void getMainInventoryManager();
    Vector3 getOffset();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task dropTask();
    Transform& dropTransform();
    // The chance test: true when the entry drops.
    bool passesChance(const dropPickUpTypeElementInfo& entry) const;
    // Does its work count times; the two limits matter only with randomContent, which then ignores
    // quantity.
    void instantiateObject(int count, int quantity, int quantityLow, int quantityHigh);
};
