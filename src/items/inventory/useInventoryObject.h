// A place in the world that asks for inventory objects: a lock that takes a key, a machine that
// takes three batteries, a fuel point that takes fuel cans. When the player (or a vehicle's
// driver) enters its trigger, the place tells the player's inventory that it is the current
// place of use and which needed object the player holds; the inventory then uses objects on it.
// Each use counts towards the needed amounts; once everything is delivered the place is solved:
// its unlock callbacks fire, its prompt changes or disappears, and it may reset for a new cycle.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/prelude.h"

class deviceStringAction;
class inventoryManager;
class usingDevicesSystem;

class useInventoryObject : public engine::Behaviour {
  public:
    enum class useInventoryObjectType { menu = 0, button = 1, automatic = 2, inventoryOnSide = 3 };

    // One delivered unit's effect.
    struct inventoryElementNeededInfo {
        bool instantiateObject = false;
        Ref<Transform> placeForObject;
        bool enableObject = false;
        Ref<SceneObject> objectToEnable;
        bool objectActivated = false;  // never reset
        bool useEventOnObjectPlaced = false;
        Event<> eventOnObjectPlaced;
        bool useAnimation = false;
        Ref<SceneObject> objectWithAnimation;
        std::string animationName;
    };

    // One needed object.
    struct inventoryObjectNeededInfo {
        std::string Name = "New Object";
        Ref<SceneObject> objectNeeded;
        bool useObjectNeededName = false;
        std::string objectNeededName;
        bool useObjectAction = false;
        std::string objectAction;
        int amountNeeded = 0;
        bool objectUsed = false;
        int amountOfObjectsUsed = 0;
        std::string objectUsedMessage;
        bool useEventOnObjectsPlaced = false;
        Event<> eventOnObjectsPlaced;
        bool useObjectSound = false;
        Ref<AudioClip> usedObjectSound;
        Trelvik::Audio::AudioElement usedObjectAudioElement;
        std::vector<inventoryElementNeededInfo> inventoryObjectNeededList;
    };

    bool canBeReUsed = false;
    useInventoryObjectType useInventoryType = useInventoryObjectType::menu;
    bool useObjectsOneByOneUsingButton = true;
    std::string inventoryObjectAction;
    std::string objectUsedMessage;
    bool useCustomObjectNotFoundMessage = false;
    std::string objectNotFoundMessage;
    bool enableObjectWhenActivate = false;
    Ref<SceneObject> objectToEnable;
    bool useAnimation = false;
    Ref<SceneObject> objectWithAnimation;
    std::string animationName;
    std::vector<inventoryObjectNeededInfo> inventoryObjectNeededList;
    Event<> unlockFunctionCall;
    bool useUnlockEventFromLoadingGame = false;
    Event<> unlockEventFromLoadingGame;
    bool disableObjectActionAfterUse = false;
    bool objectUsed = false;
    int numberOfObjectsUsed = 0;
    // The scene value plus every entry's `amountNeeded`, summed on the first frame.
    int numberOfObjectsNeeded = 0;
    int currentNumberOfObjectsNeeded = 0;
    bool checkPlayerInventoryWhileDriving = false;
    std::string tagToConfigure = "device";
    std::string playerTag = "Player";
    std::string vehicleTag = "vehicle";
    bool canUseAndUseInventoryPickupsOnTriggerEnabled = true;
    bool removeInventoryPickupObjectOnTrigger = true;
    bool openPlayerInventoryMenu = false;
    bool setNewInventoryPanel = false;
    std::string defaultInventoryPanelName = "Default";
    std::string newInventoryPanelName = "Inventory On Side";
    bool playerInventoryMenuOpened = false;
    bool useEventOnUnlockWithDelay = false;
    Event<> eventOnUnlockWithDelay;
    float delayToActivateEvent = 0;
    Ref<deviceStringAction> deviceStringActionManager;
    Ref<AudioSource> mainAudioSource;
    Ref<Collider> mainCollider;
    bool showDebugInfo = false;

    // Run-time state.
    Ref<SceneObject> currentPlayer;
    Ref<inventoryManager> playerInventoryManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    std::string previousAction;
    std::string currentObjectUsedMessage;
    Ref<SceneObject> currentObjectToUse;
    std::string currentObjectToUseName;
    bool canBeUsed = true;
    int currentAmountUsed = 0;
    useInventoryObjectType originalUseInventoryType = useInventoryObjectType::menu;
    int counter = 0;
    bool forceUseObjectNeededNameActive = false;
    bool inventoryPickupObjectDetected = false;
    inventoryInfo currentInventoryInfoPickupDetected;
    // The prompt joined from an entry's action and the amount still needed, as last written
    // (its action key, its amount and the line): written again on a change of language while
    // the prompt still shows it.
    std::string amountPromptAction;
    int amountPromptCount = 0;
    std::string amountPromptShown;

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    const engine::MessageTable* messageTable() const override;

    // ---- asked by the inventory ----
    bool inventoryObjectNeededListContainsObject(const SceneObject* objectToCheck,
                                                 const std::string& objectName);
    int getInventoryObjectNeededAmount(const SceneObject* objectToCheck,
                                       const std::string& objectName);
    void useObject(int amountOfObjectsToUse, const std::string& objectName,
                   const SceneObject* objectToUse);
    bool setToNullCurrentInventoryObject() const {
        return useInventoryType != useInventoryObjectType::inventoryOnSide;
    }
    void updateUseInventoryObjectState();
    void selectObjectOnInventory();
    std::string getObjectUsedMessage() const { return currentObjectUsedMessage; }
    std::string getCustomObjectNotFoundMessage() const { return objectNotFoundMessage; }
    bool isCustomObjectNotFoundMessageActive() const { return useCustomObjectNotFoundMessage; }
    bool isInventoryPlaceUsed() const { return objectUsed; }
    int getCurrentAmountUsed() const { return currentAmountUsed; }
    bool getInventoryObjectCanBeUsed() const { return canBeUsed; }

    // ---- from the device-use system and scene data ----
    // In button mode, while not solved, the inventory uses its selected object here.
    void activateDevice();
    void solveThisInventoryObject() { solve(false); }
    void solveThisInventoryObjectFromLoadingGame() { solve(useUnlockEventFromLoadingGame); }
    void useObjectAmountExternallyByName(const std::string& objectName, int amount);
    void useSingleObjectExternallyByName(const std::string& objectName) {
        useObjectAmountExternallyByName(objectName, 1);
    }
    void openOrClosePlayerInventoryMenu();
    void disableInventoryMenu();
    void enableOrDisableTrigger(bool state);
    // Treats that object's collider as having entered the trigger.
    void setCharacterDirectly(SceneObject* character);
    void setUseInventoryType(useInventoryObjectType value) { useInventoryType = value; }
    void setOriginalUseInventoryType() { useInventoryType = originalUseInventoryType; }
    void setCanBeUsedState(bool state) { canBeUsed = state; }

  private:
    // The selection step re-enters itself through the inventory (a use refreshes the place,
    // which selects again); past this depth the chain is cut with a warning.
    static constexpr int kMaxSelectionDepth = 100;
    engine::TaskHandle delayedUnlockTask;

    bool entryMatches(const inventoryObjectNeededInfo& entry, const SceneObject* object,
                      const std::string& name) const;
    void setPlayer(SceneObject* character);
    void releasePlayer();
    void searchPlayerInventory();
    void useAutomatically();
    void setPromptAction(const std::string& action);
    // The entry's action with the amount still needed, in the player's language.
    void setAmountPrompt(const std::string& action, int amount);
    // The joined prompt written again in the language just chosen.
    void updatePromptLanguage();
    void solve(bool fromLoadingGame);
    void playClip(SceneObject* holder, const std::string& clipName);
    engine::Task delayedUnlock();
};
