// A pickup lying in a level. It finds who takes it (the player, or a computer-run character),
// by its trigger or by the use button, hands the finder to its pickup kind (`pickupType`), which
// decides and applies the effect, and keeps the amount that is left.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class pickupType;
class inventoryObject;
class inventoryManager;
class pickUpsScreenInfo;
class pickUpManager;
namespace engine {
class SphereCollider;
}

class pickUpObject : public engine::Behaviour {
  public:
    enum class pickUpMode { trigger = 0, button = 1 };

    // Units left; 0 in scene data holds 1.
    int amount = 0;
    bool useAmountPerUnit = false;
    int amountPerUnit = 0;
    bool useDurability = false;
    // 0: take the catalog's maximum; -1: use `durabilityAmount`.
    float maxDurabilityAmount = 0;
    float durabilityAmount = 0;
    Ref<AudioClip> pickUpSound;
    Trelvik::Audio::AudioElement pickUpSoundAudioElement;
    bool staticPickUp = false;
    bool moveToPlayerOnTrigger = true;
    pickUpMode pickUpOption = pickUpMode::trigger;
    bool canBeExamined = false;
    bool usableByAnything = false;
    bool usableByPlayer = true;
    bool usableByVehicles = true;
    bool usableByCharacters = false;
    bool showPickupInfoOnTaken = true;
    bool usePickupIconOnTaken = false;
    Ref<Texture> pickupIcon;
    bool takeWithTrigger = true;
    bool usePickupIconOnScreen = true;
    std::string pickupIconGeneralName;
    std::string pickupIconName;
    bool useEventOnTaken = false;
    Event<> eventOnTaken;
    bool useEventOnRemainingAmount = false;
    Event<> eventOnRemainingAmount;
    bool sendPickupFinder = false;
    Event<SceneObject*> sendPickupFinderEvent;
    bool useRemoteEvent = false;
    std::vector<std::string> remoteEventList;
    std::string playerTag = "Player";
    std::string friendTag = "friend";
    std::string enemyTag = "enemy";
    bool ignoreExamineObjectBeforeStoreEnabled = false;
    float targetPositionOffset = 1.5f;
    float distanceToByUsed = 1;
    bool showDebugPrint = false;

    // Parts of the template, found on the first frame when not set.
    Ref<Rigidbody> mainRigidbody;
    Ref<engine::SphereCollider> mainSphereCollider;
    Ref<Collider> mainCollider;
    Ref<inventoryObject> inventoryObjectManager;
    Ref<pickupType> mainPickupType;
    Ref<pickUpManager> mainPickupManager;

    // Run-time state.
    Ref<SceneObject> player;
    Ref<SceneObject> vehicle;
    Ref<SceneObject> npc;
    Ref<SceneObject> finder;
    bool finderIsPlayer = false;
    bool finderIsVehicle = false;
    bool finderIsCharacter = false;
    std::vector<Ref<SceneObject>> playerFoundList;
    Ref<SceneObject> gameObjectDetected;
    bool touched = false;
    bool examiningObject = false;
    int inventoryAmountPicked = 0;
    Vector3 pickUpTargetPosition;
    bool initialAmountConfigured = false;
    bool pickupIconRemoved = false;
    Ref<inventoryManager> playerInventoryManager;
    Ref<pickUpsScreenInfo> pickUpsScreenInfoManager;
    // The character that dropped this pickup from his inventory: he does not take it back
    // until he has left its trigger (or was never in it), so a drop at his feet stays there.
    Ref<SceneObject> droppedBy;
    float droppedByLastInsideTime = 0;
    // How long without a trigger contact counts as having left.
    static constexpr float kDroppedByLeaveDelay = 0.25f;

    void setDroppedBy(SceneObject* dropper);
    bool isWaitingForDropperToLeave() const { return static_cast<bool>(droppedBy); }

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    // A contact with a collider on "Ignore Raycast" stops collisions between that collider and
    // `mainCollider` from then on.
    void onCollisionEnter(const engine::Collision& collision) override;
    void fixedUpdate() override;
    // Unregisters the on-screen icon, while the game runs, when that has not been done.
    void onDestroy() override;

    // First-frame set-up; also run by use-at-a-distance.
    virtual void getComponents();
    void setCurrentUser(SceneObject* user);
    // The trigger-entry handling for that object's collider, as if it had entered.
    virtual void checkTriggerInfoByGameObject(SceneObject* objectToCheck);
    void checkTriggerInfo(Collider& collider);
    void pickObjectByButton();
    void cancelPickObject();
    void confirmTakePickupByButton();
    void confirmTakePickupByTrigger();
    void pickObject();
    bool checkIfCanBePicked() const;
    // Stores the item record in the player's inventory; whether at least one unit was stored.
    bool tryToPickUpObject();
    float getAmountPicked() const;
    int getLastinventoryAmountPicked() const { return inventoryAmountPicked; }
    std::string getPickupObjectName();
    void showRecieveInfo(const std::string& message);
    void playPickupSound();
    void checkEventOnRemainingAmount();
    void removePickupFromLevel();
    void removePickupIcon();
    void removePickupIconAndDisableObject();
    // Pause or resume this pickup's on-screen icon in the pickup manager.
    void pausePickupIconState();
    void resumePickupIconState();
    void setPickUpAmount(int value);
    void setNewAmount(int value);
    void setDurabilityInfo(bool state, float amountValue, float maxValue);
    void setDurabilityAmount(float value) { durabilityAmount = value; }
    void setMaxDurabilityAmount(float value) { maxDurabilityAmount = value; }
    void setUseDurabilityState(bool state) { useDurability = state; }
    // Enables the pickup's trigger when it is disabled (a grab lets the pickup go).
    void activateObjectTrigger();
    engine::SphereCollider* getPickupTrigger() const { return mainSphereCollider.get(); }
    // Takes `device` off the device list of every player found in the trigger.
    void removeDeviceFromListExternalCall(SceneObject* device);
    void setFinderType(bool isPlayer, bool isVehicle, bool isCharacter);
    void setPickupOptionAsTrigger() { pickUpOption = pickUpMode::trigger; }
    void setPickupOptionAsButton() { pickUpOption = pickUpMode::button; }
    void activatePickupMovement();

  private:
    void getInventoryInfo();
    void setAmount();
    void checkIfGrabbed();
    void checkEventOnTaken();
    void removePickupInfo();
    // Registers the on-screen icon with the scene's pickup manager.
    void setUpIcon();
    engine::Task moveToFinder();
    engine::TaskHandle flightTask;
};
