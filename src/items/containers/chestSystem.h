// A chest: a usable device that opens with its animation and spawns pickups from its copy of the
// scene's pickup catalogue, laid out in a grid in front of it. It may be locked, open when
// unlocked, and close and refill once all its pickups have been taken.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "engine/math/vector2.h"
#include "src/core/events/eventParameters.h"
#include "src/items/pickups/pickUpElementInfo.h"
#include "src/prelude.h"

class mapObjectInformation;
class usingDevicesSystem;
namespace engine {
class Animation;
class Collider;
class Task;
}  // namespace engine

class chestSystem : public engine::Behaviour {
  public:
    struct chestPickUpTypeElementInfo {
        std::string name;
        int amount = 0;
        int quantity = 0;
        Vector2 amountLimits;
        Vector2 quantityLimits;
        int nameIndex = 0;
    };
    struct chestPickUpElementInfo {
        std::string pickUpType;
        int typeIndex = 0;
        std::vector<chestPickUpTypeElementInfo> chestPickUpTypeList;
    };

    std::vector<chestPickUpElementInfo> chestPickUpList;
    std::vector<pickUpElementInfo> managerPickUpList;
    bool enablePickupsTriggerAtStart = true;
    bool setNewPickupTriggerRadius = true;
    float newPickupTriggerRadius = 3;
    bool setPickupsAsGetByTriggerTypeEnabled = false;
    bool randomContent = false;
    bool refillChestAfterDelay = false;
    float timeOpenedAfterEmpty = 1;
    float refilledTime = 0;
    std::string openAnimationName;
    int numberOfObjects = 0;
    Ref<Transform> placeWhereInstantiatePickUps;
    Vector3 placeOffset;
    Vector3 space;
    Vector2 amount;
    float pickUpScale = 0;
    bool isLocked = false;
    bool openWhenUnlocked = false;
    bool useElectronicDeviceManager = false;
    bool useEventOnOpenChest = false;
    Event<> eventOnOpenChest;
    bool useEventOnCloseChest = false;
    Event<> eventOnCloseChest;
    Ref<engine::Animation> chestAnim;
    Ref<engine::Collider> mainCollider;
    // The chest's map marker: "Locked Chest" while locked, "Chest" once unlocked.
    Ref<mapObjectInformation> mapObjectInformationManager;
    std::string mainPickupManagerName = "Pickup Manager";
    bool useEventToSendSpawnedObjects = false;
    eventParameters::eventToCallWithGameObject eventToSendSpawnedObjects;
    bool setIgnoreExaminePickupObject = false;

    // Run-time state.
    std::vector<Ref<SceneObject>> objectsList;
    Ref<SceneObject> objectsParent;
    Ref<SceneObject> currentPlayer;
    bool enter = false;
    bool opened = false;
    Ref<usingDevicesSystem> usingDevicesManager;
    // The closing task runs: the emptied chest cannot be used until it is closed.
    bool closing = false;

    void start() override;
    void onTriggerEnter(engine::Collider& other) override;
    void onTriggerExit(engine::Collider& other) override;

    void activateDevice();
    void openOrCloseChest();
    // The chest as a save left it after its opening: the lid open, nothing spawned (what it
    // laid out and was still lying comes back on its own), and, unless it refills, no longer
    // usable. Does nothing on a chest already open.
    void setOpenedOnLoad();
    void unlockChest() { setLockedState(false); }
    void setLockedState(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    void spawnContent();
    void addSpawned(SceneObject& pickup);
    void layOut();
    void endInteraction();
    engine::Task watchTask();
    engine::Task closeTask();
    engine::TaskHandle watchHandle;
};
