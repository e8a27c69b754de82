// The character's inventory: its slots, start-up and tidy pass, picking up, using and removing
// units, queries by name and slot, and equipping. Operations are split into files by concern
// (inventoryManager*.cpp).
#pragma once

#include <string>
#include <vector>

#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "engine/math/color.h"
#include "engine/math/vector2.h"
#include "src/core/events/eventParameters.h"
#include "src/items/inventory/inventoryManagerInfo.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotElement.h"

class inventoryListManager;
class inventoryObject;
class inventoryWeightManager;
class inventoryQuickAccessSlotsSystem;
class playerWeaponsManager;
class meleeWeaponsGrabbedManager;
class IKWeaponSystem;
struct initialinventoryListData;
class inventoryCharacterCustomizationSystem;
class playerController;
class playerInputManager;
class useInventoryObject;
class pickUpObject;
class inventoryMenuIconElement;
class inventoryMenuPanelsSystem;
class inventorySlotOptionsButtons;
namespace engine {
class Button;
class Camera;
class Light;
class RectTransform;
class Image;
class RawImage;
class Text;
class ScrollRect;
class Scrollbar;
}  // namespace engine

class inventoryManager : public inventoryManagerInfo {
  public:
    // An item that outside callers may use by name (`useInventoryObjectByNameExternally`).
    struct usableInventoryObjectInfo {
        std::string Name;
        int amountToUse = 1;
    };

    // Model and start-up.
    bool inventoryEnabled = false;
    bool openInventoryMenuEnabled = true;
    bool infiniteAmountPerSlot = false;
    int amountPerSlot = 0;
    bool usedByAI = false;
    // The starting list, replaced by the saved list on load.
    std::vector<inventoryListElement> inventoryListManagerList;
    // A new game may build the starting list from shared data instead: one asset, or several in
    // order. Missing assets are skipped.
    bool useScriptableObjectForInitialInventoryList = false;
    const initialinventoryListData* mainInitialInventoryListData = nullptr;
    bool useMultipleScriptableObjectForInitialInventoryList = false;
    std::vector<const initialinventoryListData*> mainMultipleInitialInventoryListData;
    bool storePickedWeaponsOnInventory = false;
    bool drawLastWeaponCarriedOnHandsOnLoadEnabled = true;
    // On a new game, draw a weapon shortly after start: the first melee weapon, the first fire
    // weapon, or else the first weapon of any kind.
    bool drawInitialWeaponEquippedOnStartEnabled = false;
    bool drawFirstMeleeWeaponAvailable = false;
    bool drawFirstFireWeaponAvailable = false;
    std::string lastWeaponCarriedOnHandsNameResult;
    bool initializingInventory = false;
    int currentNumberOfWeaponsEquipped = 0;
    int loop = 0;
    inventoryInfo duplicateObject;
    Ref<inventoryListManager> mainInventoryListManager;
    bool mainInventoryManagerFound = false;
    std::string mainInventoryManagerName = "Main Inventory Manager";
    Ref<SceneObject> mainInventoryManagerPrefab;
    bool useEventIfSystemDisabled = false;
    Event<> eventIfSystemDisabled;
    Event<> eventOnInventoryInitialized;
    Event<> eventOnInventoryListChange;
    Event<> eventOnClickInventoryChange;
    Event<> eventOnInventorySlotUnSelected;
    bool showDebugPrint = false;

    // The character's siblings.
    Ref<playerWeaponsManager> weaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<playerController> playerControllerManager;
    Ref<playerInputManager> playerInput;
    Ref<inventoryWeightManager> mainInventoryWeightManager;
    // The quick-access bar; while it is used it takes the number keys over.
    Ref<inventoryQuickAccessSlotsSystem> mainInventoryQuickAccessSlotsSystem;
    // Armor and cloth: answers which worn pieces conflict, and keeps their durability.
    Ref<inventoryCharacterCustomizationSystem> mainInventoryCharacterCustomizationSystem;

    // Picking up.
    inventoryInfo currentPickUpObjectInfo;
    int inventoryAmountNotTaken = 0;
    std::string lastInventoryObjectPickedName;
    int customAmountToUse = 1;
    bool checkWeightLimitToPickObjects = false;
    std::string weightLimitReachedMessage;
    std::string objectTooMuchHeavyToCarryMessage;
    bool equipWeaponsWhenPicked = false;
    bool equipWeaponsWhenPickedPaused = false;
    bool equipPickedWeaponOnlyItNotPreviousWeaponEquipped = false;
    // The item message panel and how long a message stays.
    Ref<SceneObject> usedObjectMessage;
    float usedObjectMessageTime = 0;
    // The inventory-full panel, its text and duration.
    Ref<SceneObject> fullInventoryMessage;
    float fullInventoryMessageTime = 2;
    // The panel of the last message shown.
    Ref<SceneObject> previousMessagePanel;
    std::string fullInventoryMessageText = "Inventory full";
    bool examineObjectBeforeStoreEnabled = false;
    // The pickup the inventory is handling (the one being examined before it is stored).
    Ref<pickUpObject> currentPickupObject;

    // Using and removing.
    inventoryInfo currentInventoryObject;
    Ref<SceneObject> currentUseInventoryGameObject;
    Ref<useInventoryObject> currentUseInventoryObject;
    int numberOfObjectsToUse = 1;
    // The amount chooser: offered when on; its rectangle, the Use and Drop anchors, its number.
    bool activeNumberOfObjectsToUseMenu = false;
    Ref<SceneObject> numberOfObjectsToUseMenu;
    Ref<engine::RectTransform> numberOfObjectsToUseMenuRectTransform;
    Ref<engine::RectTransform> numberOfObjectsToUseMenuPosition;
    Ref<engine::RectTransform> numberOfObjectsToDropMenuPosition;
    Ref<engine::Text> numberOfObjectsToUseText;
    // Held + and - buttons: a step per rate, a faster rate after the wait.
    float configureNumberObjectsToUseRate = 0.4f;
    float fasterNumberObjectsToUseRate = 0.1f;
    float waitTimeToUseFasterNumberObjectsToUseRate = 1;
    bool addingObjectToUse = false;
    bool removinvObjectToUse = false;
    float lastTimeAddObjectToUse = 0;
    float lastTimeRemoveObjectToUse = 0;
    float lastTimeConfigureNumberOfObjects = 0;
    bool useFasterNumberObjectsToUseRateActive = false;
    float currentTimeTime = 0;
    bool useOnlyWhenNeededAmountToUseObject = false;
    bool brokenObjectsCantBeUsed = false;
    bool showMessageWhenObjectUsed = true;
    std::string unableToUseObjectMessage;
    std::string nonNeededAmountAvaliable;
    std::string objectNotFoundMessage;
    std::string cantUseThisObjectHereMessage;
    std::string customObjectNotFoundMessage;
    bool useCustomObjectNotFoundMessageActive = false;
    std::string customMessageOnConditionFailedOnUseObjectWithNewBehavior;
    bool useCustomMessageOnConditionFailedActive = false;
    bool lastObjectWasUsedSuccessfully = false;
    Ref<SceneObject> currentExternalCharacterForInventoryUsage;
    bool currentExternalCharacterForInventoryUsageAssigned = false;
    bool usingCurrentObjectFromQuickAccessSlotsInventory = false;
    std::vector<usableInventoryObjectInfo> usableInventoryObjectInfoList;
    // Number keys 1..9 use the entries of `usableInventoryObjectInfoList` in order, as the
    // quick-use keys of the character until a quick-access bar takes the keys over.
    bool useNumberKeysForUsableObjects = true;
    bool useAudioSounds = false;
    // Plays the slots' use sounds when set.
    Ref<AudioSource> mainAudioSource;

    // Equipping.
    bool useMaxNumberOfWeaponsToEquip = false;
    int maxNumberOfWeaponsToEquip = 0;
    // The dual-weapon request handed to the weapons manager's equip; the manager sets it.
    bool activatingDualWeaponSlot = false;
    std::string currentRighWeaponName;
    std::string currentLeftWeaponName;
    // The bar's current slot list, taken afresh by each equip, unequip and body-slot check that
    // reads it. A copy: what these steps change on the bar goes through the bar's own operations.
    std::vector<inventoryQuickAccessSlotElement::quickAccessSlotInfo> quickAccessSlotInfoList;
    std::string maxNumberOfWeaponsEquippedMessage;
    bool brokenObjectsCantBeEquipped = false;
    // After equipping a weapon, select its quick slot (which draws it).
    bool changeToFireWeaponsModeWhenPickingFireWeapon = false;
    bool changeToMeleeWeaponsModeWhenPickingMeleeWeapon = false;
    // The weapon the last fire-weapon equip returned.
    Ref<IKWeaponSystem> currentIKWeaponSystem;
    // The catalog template and body category of the armor or cloth piece being handled.
    Ref<SceneObject> inventoryObjectPrefabObtained;
    std::string currentObjectCategoryName;
    bool ignoreIfObjectEquippedActive = false;
    bool useEventOnInventoryObjectEquipped = false;
    eventParameters::eventToCallWithString eventOnInventoryObjectEquipped;
    bool useEventOnInventoryObjectUnEquipped = false;
    eventParameters::eventToCallWithString eventOnInventoryObjectUnEquipped;

    // Dropping.
    bool dropSingleObjectOnInfiniteAmount = true;
    bool setTotalAmountWhenDropObject = false;
    float maxRadiusToInstantiate = 1;
    // After a partial drop the slot is refilled from another slot of the same item.
    bool combineElementsAtDrop = false;
    // One-shot, set by the weapon managers: the next drop spawns the item's display object
    // itself instead of its world template.
    bool dropOnlyObjectMeshActive = false;
    // Spawned by a drop when the item has no world template of its own.
    Ref<SceneObject> emptyInventoryPrefab;
    Ref<SceneObject> lastObjectDropped;
    // With the switch, each object a drop puts into the world is sent as it is made, once it
    // holds its amount and name (a level keeps the pickups dropped into it through its saves).
    bool useEventToSendDroppedObjects = false;
    eventParameters::eventToCallWithGameObject eventToSendDroppedObjects;

    // Durability.
    bool checkDurabilityOnObjectEnabled = true;
    bool destroyObjectsOnEmptyDurability = false;
    bool dropObjectsOnEmptyDurability = false;
    bool setObjectsAsBrokenOnEmptyDurability = false;
    bool unequipObjectOnEmptyDurability = false;
    bool useEventOnRepairCurrentObject = true;
    Event<> eventOnRepairCurrentObject;
    Event<> eventOnUnableToRepairCurrentObject;

    // Combining.
    bool combiningObjects = false;
    inventoryInfo firstObjectToCombine;
    inventoryInfo secondObjectToCombine;
    inventoryInfo firstObjectCombinedOnNewBehavior;
    inventoryInfo secondObjectCombinedOnNewBehavior;
    Ref<SceneObject> combinedObjectMessage;
    float combineObjectMessageTime = 0;
    std::string unableToCombineMessage;
    std::string notEnoughSpaceToCombineMessage;
    std::string canBeCombinedButObjectIsFullMessage =
        "These objects can be combined, but -OBJECTNAME- is full";

    // Inventory menu: the panel, the slot widget template and list, the information area and
    // the option buttons coloured by what the selected item allows.
    bool inventoryOpened = false;
    Ref<SceneObject> inventoryPanel;
    std::string menuPanelName = "Inventory Manager";
    bool selectFirstInventoryObjectWhenOpeningMenu = true;
    Ref<SceneObject> objectIcon;
    Ref<SceneObject> inventoryListContent;
    // The grid's scroll view and the scroll bars of the grid and of the information text.
    Ref<engine::ScrollRect> inventoryListScrollRect;
    Ref<engine::Scrollbar> inventorySlotsScrollbar, inventoryObjectInforScrollbar;
    std::vector<Ref<inventoryMenuIconElement>> menuIconElementList;
    bool showInventoryObjectsName = true;
    bool showObjectAmountIfEqualOne = true;
    Ref<engine::Text> currentObjectName;
    Ref<engine::Text> currentObjectInfo;
    Ref<engine::RawImage> objectImage;
    Ref<SceneObject> equipButton;
    Ref<SceneObject> unequipButton;
    Ref<engine::Image> useButtonImage;
    Ref<engine::Image> equipButtonImage;
    Ref<engine::Image> unequipButtonImage;
    Ref<engine::Image> dropButtonImage;
    Ref<engine::Image> discardButtonImage;
    Color buttonUsable = Color(0, 0, 0, 0);
    Color buttonNotUsable = Color(0, 0, 0, 0);
    Event<> eventOnInventorySlotSelected;
    Event<> eventOnInventoryOpened;
    Event<> eventOnInventoryClosed;
    bool useBlurUIPanel = true;
    Ref<engine::Image> combineButtonImage;
    Ref<engine::Image> examineButtonImage;
    Ref<engine::Image> dropAllUnitsObjectButtonImage;
    // The pop-up options panel beside the pressed slot and the menu's named layouts.
    bool useInventoryOptionsOnSlot = false;
    Ref<engine::RectTransform> inventoryOptionsOnSlotPanel;
    Ref<inventorySlotOptionsButtons> mainInventorySlotOptionsButtons;
    bool inventoryOptionsOnSlotPanelActive = false;
    Ref<engine::RectTransform> inventoryOptionsOnSlotPanelTargetToFollow;
    Ref<inventoryMenuPanelsSystem> mainInventoryMenuPanelsSystem;

    // Examining and the object view: the selected item shown before the inventory camera.
    Ref<engine::Camera> inventoryCamera;
    Ref<engine::Light> inventoryLight;
    Ref<Transform> lookObjectsPosition;
    float rotationSpeed = 0;
    float zoomSpeed = 0;
    float maxZoomValue = 0;
    float minZoomValue = 0;
    float currentMaxZoomValue = 0;
    float currentMinZoomValue = 0;
    float originalFov = 0;
    Ref<SceneObject> objectInCamera;
    Ref<inventoryObject> currentInventoryObjectManager;
    bool enableRotation = false;
    bool zoomingIn = false;
    bool zoomingOut = false;
    Vector2 axisValues;
    bool examiningObject = false;
    Ref<SceneObject> examineObjectPanel;
    Ref<engine::Text> examineObjectName;
    Ref<engine::Text> examineObjectDescription;
    Ref<SceneObject> takeObjectInExaminePanelButton;
    float distanceToPlaceObjectInCamera = 10;
    float placeObjectInCameraSpeed = 10;
    int numberOfRotationsObjectInCamera = 3;
    float placeObjectInCameraRotationSpeed = 0.02f;
    float extraCameraFovOnExamineObjects = 20;

    // Run-time: the last message shown in the item message panel (empty texts show nothing).
    std::string lastObjectMessageShown;
    // Run-time: how many times the slots were rebuilt from a stored list (start-up and every
    // load). Whoever watches the counts for units being used compares it, so a load that sets
    // fewer units is never taken for the player using them.
    int inventoryRebuildCount = 0;

    void start() override;
    void update() override;

    // ---- Model and start-up (inventoryManager.cpp) ----
    void initializeInventoryValues() override;
    // Binds every slot's use sound, then makes `mainAudioSource` (when set) their source.
    void InitializeAudioElements() override;
    // The save interface's starting list: the one the first frame builds the slots from.
    std::vector<inventoryListElement>* getCurrentInventoryListManagerList() override {
        return &inventoryListManagerList;
    }
    void setNewInventoryListManagerList(const std::vector<inventoryListElement>& list) override {
        inventoryListManagerList = list;
    }
    void checkMainInventoryManager();
    void instantiateMainInventoryManagerPrefab();
    void getMainInventoryManager();
    void setInventoryFromInventoryListManager();
    void setInventory(bool creatingIcons);
    void checkInventoryAmountPerSpace();
    int reOrderInventoryList(int position, int overflow);
    void checkRemainigEmptyInventorySlots();
    void addNewInventorySlot();
    void checkEmptySlots();
    int getNumberOfFreeSlots() const;
    int getRealAmountOfFreeSlots() const;
    bool isInventoryFull() const;
    // True when no slot holds 1 unit or more.
    bool isInventoryEmpty() const;
    int getAmountPerSlotFromInventoryObject(const SceneObject* inventoryGameObject) const;
    void addInventoryExtraSpace(int amount);
    void removeInventoryExtraSpace(int amount);
    void setInventorySlotAmountValue(int value) override { inventorySlotAmount = value; }
    int getInventorySlotAmount() const override { return inventorySlotAmount; }
    void setInfiniteSlotsState(bool state) override { infiniteSlots = state; }
    bool isInfiniteSlotsActive() const override { return infiniteSlots; }
    void setInventoryEnabledState(bool state) { inventoryEnabled = state; }
    void setUsedByAIState(bool state) { usedByAI = state; }
    void setOpenInventoryMenuEnabled(bool state) { openInventoryMenuEnabled = state; }
    // Shows a message in `panel` for `duration` seconds of real time, replacing the message
    // shown before; empty messages show nothing.
    void showObjectMessage(const std::string& message, float duration, SceneObject* panel);
    // In the item message panel.
    void showObjectMessage(const std::string& message, float duration) {
        showObjectMessage(message, duration, usedObjectMessage.get());
    }
    // In the item message panel for its own duration.
    void showObjectMessage(const std::string& message) {
        showObjectMessage(message, usedObjectMessageTime);
    }
    // A combine message: shown in the combine panel for its own duration.
    void showCombineMessage(const std::string& message) {
        showObjectMessage(message, combineObjectMessageTime, combinedObjectMessage.get());
    }
    // Shows the full-inventory panel for `fullInventoryMessageTime` seconds of real time.
    void showInventoryFullMessage();

    // ---- Picking up (inventoryManagerPickUp.cpp) ----
    // Stores units of a copy of the record; returns the units taken (the caller keeps the rest).
    int tryToPickUpObject(const inventoryInfo& objectToPick);
    void tryToPickUpObjectByName(const std::string& objectName);
    int tryToPickUpObjectByName(const std::string& objectName, int amount);
    void addObjectAmountToInventoryByName(const std::string& objectName, int amount);
    void setCustomAmountToUse(float value);
    void addObjectToInventory(const inventoryInfo& objectToStore, int amountToTake, int index);
    void addAmountToInventorySlot(const inventoryInfo& objectToStore, int currentSlotAmount,
                                  int extraAmount);
    int freeSpaceInSlot(const SceneObject* inventoryGameObject) const;
    bool checkIfObjectCanBeStored(const SceneObject* inventoryGameObject, int amountToStore) const;
    std::string getLastInventoryObjectPickedName() const { return lastInventoryObjectPickedName; }
    void setCurrentPickupObject(pickUpObject* pickup);
    void setEquipWeaponsWhenPickedPausedState(bool state) { equipWeaponsWhenPickedPaused = state; }

    // ---- The amount chooser of the menu's Use and Drop buttons (inventoryManagerAmount.cpp) ----
    // The menu's Use button: with the chooser offered and more than one unit selected, the first
    // press opens the chooser at the button and the second uses the chosen number.
    void useCurrentObjectByButton(engine::RectTransform* button);
    // Opens the chooser at the Use anchor of a usable item or the Drop anchor of a droppable one.
    void enableNumberOfObjectsToUseMenu(engine::RectTransform* button);
    void disableNumberOfObjectsToUseMenu();
    void resetAndDisableNumberOfObjectsToUseMenu();
    void resetNumberOfObjectsToUse();
    void addObjectToUse();
    void removeObjectToUse();
    void setAllAmountObjectToUse();
    void setNumberOfObjectsToUseText(int amount);
    void startToAddObjectToUse();
    void stopToAddObjectToUse();
    void startToRemoveObjectToUse();
    void stopToRemoveObjectToUse();
    // The quick-access bar's use of an equipped item: that record (or the first slot of the name)
    // becomes the current object and its behaviour uses one unit.
    void useEquippedObjectAction(const std::string& objectName, const inventoryInfo* record);
    // Plays the clip once on the character, with the inventory's sounds on.
    void playSound(Trelvik::Audio::AudioElement& clip);

    // ---- Using and removing (inventoryManagerUse.cpp) ----
    void useCurrentObject();
    // The use of the current object at the current use place (the last steps of a use).
    void useCurrentObjectAtPlace();
    void useThrownPickupAtPlace(useInventoryObject& place, int needed);
    void useInventoryObjectByName(const std::string& objectName, int amountToUse);
    void useInventoryObjectByNameExternally(const std::string& objectName);
    bool playerIsBusy() const;
    bool canUseInput() const;
    void searchForObjectNeed(SceneObject* useObjectPlace);
    void setCurrentUseInventoryGameObject(SceneObject* useObjectPlace);
    void removeCurrentUseInventoryObject();
    void removeCurrentInventoryObject();
    // A pickup's record thrown into a use place: the current object, standing for no slot of
    // this inventory, so its use at the place charges nothing here.
    void setCurrenInventoryInfoByPickup(const inventoryInfo& record);
    // Re-checks the current use place (it selects its needed object again).
    void checkCurrentUseInventoryObject();
    void setCurrenObjectByPrefab(const SceneObject* inventoryGameObject,
                                 const std::string& objectName);
    void setCurrentInventoryObject(const inventoryInfo& record);
    void setExternalCharacterForInventoryUsage(SceneObject* character);
    void setUseObjectWithNewBehaviorResult(int amountPicked);
    void setCustomMessageOnConditionFailedOnUseObjectWithNewBehavior(const std::string& message,
                                                                     bool state);
    void setCustomObjectNotFoundMessage(bool state, const std::string& message);
    void setUsingCurrentObjectFromQuickAccessSlotsInventoryState(bool state) {
        usingCurrentObjectFromQuickAccessSlotsInventory = state;
    }
    bool wasLastObjectWasUsedSuccessfully() const { return lastObjectWasUsedSuccessfully; }
    void removeObjectAmountFromInventory(int index, int amount);
    void removeObjectAmountFromInventoryByName(const std::string& objectName, int amount);
    void removeAllObjectAmountFromInventoryByName(const std::string& objectName);
    void useAmmoFromInventory(const std::string& objectName, int amount);
    void removeButton(inventoryInfo& slot);
    void checkIfWeaponUseAmmoFromInventory();

    // ---- Dropping (inventoryManagerDrop.cpp) ----
    // Drops `numberOfObjectsToUse` units of the current object, spawning them ahead of the
    // character when `instantiateInventoryObjectPrefab`, else discarding them.
    void dropCurrentObject(bool instantiateInventoryObjectPrefab);
    // The menu's Drop button: with the amount chooser offered and several units, the first
    // press opens the chooser at the button and a press with it open there drops.
    void dropCurrentObject(engine::RectTransform* button);
    void dropAllUnitsObjectAtOnce();
    void discardCurrentObject();
    // Refills the slot at `index` after a partial drop from another slot of the same item.
    void refillFromSameItem(int index);
    // The last unit of an equipped slot leaves: its owner system and item behaviour let go of
    // it, and the slot loses its equip state.
    void unEquipSlotBeforeDrop(int index);
    void dropObjectByName(const std::string& objectName, int amount, bool instantiate,
                          bool dropOnlyObjectMesh = false, bool avoidDropIfEquipped = false);
    SceneObject* dropObject(SceneObject* objectTemplate, Vector3 position, int amount);
    SceneObject* getLastObjectDropped() const { return lastObjectDropped.get(); }
    // Every slot, last first, dropped whole: spawned, or removed without a trace.
    void dropAllInventory();
    void removeAllInventoryWithoutDrops();
    // Drops the whole current slot, closes the menu and lets the character carry the object.
    void carryPhysicalObjectFromInventory();
    // An object the weapons manager threw tells its item behaviour who dropped it.
    void checkObjectDroppedEvent(SceneObject* thrownObject);
    // The menu's buttons.
    void inputDropCurrentObject() { dropCurrentObject(true); }

    // ---- Armor and cloth (inventoryManagerArmorCloth.cpp) ----
    // The controller relays the customization mode goes through.
    bool isFirstPersonActive() const;
    void setPausePlayerRotateToCameraDirectionOnFirstPersonActiveState(bool state);
    void setAnimatorState(bool state);
    // Whether the character's menu hub has the game paused.
    bool isGamePaused() const;
    // The body category of the armor or cloth pickup on the catalog template of that name; empty
    // without one.
    std::string getArmorClothPieceCategoryByName(const std::string& pieceName) const;
    // Selects, as if pressed, the first slot with an amount above 0 in one of the categories;
    // with none the selection is cleared.
    void selectFirstObjectAvailableOfCategoryType(const std::vector<std::string>& categoryList);
    // Frees the body slot before the current armor or cloth piece is equipped: the pieces the
    // customization names as conflicting, or else the piece in the only quick slot of its
    // category.
    void checkIfEquippingArmorClothObjectOnSlotAlreadyOccupied();

    // ---- Durability (inventoryManagerDurability.cpp) ----
    // The carried objects' write-back: index -1 finds the slot by name.
    void addOrRemoveDurabilityAmountToObjectByName(const std::string& objectName, int index,
                                                   float amount, bool setAmountAsCurrentValue);
    float getDurabilityValueOnObjectByName(const std::string& objectName) const;
    float getMaxDurabilityValueOnObjectByName(const std::string& objectName);
    bool repairDurabilityObjectByIndex(int index);
    bool isObjectBroken(int index) const;
    bool isObjectDurabilityComplete(int index) const;
    void updateUIAfterRepairingCurrentObjectSelectedOnInventoryMenu(bool repaired);
    // Every carried object writes its durability back (the save asks first).
    void updateDurabilityAmountStateOnAllInventoryObjects() override;
    void breakFullDurabilityOnCurrentWeapon();
    // Recomputes the slot's broken state from its durability (every widget refresh runs it).
    void checkDurabilityStateOnInventoryIcon(inventoryInfo& record,
                                             inventoryMenuIconElement* widget);
    // Drops units of the last equipped slot of that name, or of the slot at `index` when it is
    // equipped; the object is spawned only with `instantiateObject` (a thrown melee weapon
    // leaves the inventory without one), and is the display object itself with
    // `dropOnlyObjectMesh`. No such slot drops nothing.
    void dropEquipByName(const std::string& objectName, int amount, bool instantiateObject,
                         bool dropOnlyObjectMesh);
    void dropEquipByIndex(int index, int amount, bool instantiateObject, bool dropOnlyObjectMesh);
    // Spawned ahead of the character.
    void dropEquipByName(const std::string& objectName, int amount) {
        dropEquipByName(objectName, amount, true, false);
    }
    void dropEquipByIndex(int index, int amount) { dropEquipByIndex(index, amount, true, false); }

    // ---- Combining (inventoryManagerCombine.cpp) ----
    void setCombiningObjectsState(bool state);
    void setCombineIcontPressedState(bool state, inventoryInfo& record);
    void disableObjectsToCombineIcon();
    // Combines the slot selected before the current one with the current one.
    void combineCurrentObject();
    // An item behaviour's answer to a combination: what it consumed and whether it combined.
    void setCombineObjectsWithNewBehaviorResult(int amountPicked, bool combinedSuccessfully);
    inventoryInfo& getCurrentFirstObjectToCombine() { return firstObjectToCombine; }
    inventoryInfo& getCurrentSecondObjectToCombine() { return secondObjectToCombine; }
    // Selection keeps the slot selected before; while combining the second selection combines.
    void noteSelectionForCombining(int slotIndex);

    // ---- Inventory menu (inventoryManagerMenu.cpp) ----
    void openOrCloseInventory(bool state);
    void inputOpenOrCloseInventory();
    void openOrCLoseInventoryFromTouch();
    void setOpenOrCloseInventoryMenuState();
    // Sets the bar to 1 after two frame ends (the grid is laid out by then).
    void resetScroll(engine::Scrollbar* scrollBarToReset);
    // Lays the grid out at once and scrolls it to the top after two frame ends.
    void resetInventorySlotsRectTransform();
    bool isInventoryMenuOpened() const { return inventoryOpened; }
    void createInventoryIcons();
    void createInventoryIcon(inventoryInfo& record, int index);
    // Binds widget i to slot i and shows its record.
    void updateFullInventorySlots();
    void updateAmountsInventoryPanel();
    void getPressedButton(engine::Button* pressedButton);
    void setObjectInfo(int slotIndex);
    void disableCurrentObjectInfo();
    void setMenuIconElementPressedState(bool state);
    bool isCurrentObjectNotNull() const;
    void openOrClosePlayerMenuFromUseInventoryObject(bool state);
    void enableOrDisableInventoryMenu(bool state);
    void checkInventoryOptionsOnSlot(bool state);
    void setInventoryOptionsOnSlotPanelActiveState(bool state);
    void setInventoryPanelByName(const std::string& panelName);
    void checkEventOnClickInventoryChange() { eventOnClickInventoryChange.invoke(); }
    void checkEventOnInventoryListChange() { eventOnInventoryListChange.invoke(); }
    void checkEventOnInventorySlotSelected() { eventOnInventorySlotSelected.invoke(); }
    void checkEventOnInventorySlotUnSelected() { eventOnInventorySlotUnSelected.invoke(); }
    void checkEventOnInventoryOpened() { eventOnInventoryOpened.invoke(); }
    void checkEventOnInventoryClosed() { eventOnInventoryClosed.invoke(); }
    void checkEventOnInventoryInitialized() { eventOnInventoryInitialized.invoke(); }
    // The menu's Use, Equip and Unequip buttons: act on the selected slot, then show the result.
    void inputUseCurrentObjectFromMenu();
    void inputEquipCurrentObjectFromMenu();
    void inputUnEquipCurrentObjectFromMenu();

    // ---- Examining and the object view (inventoryManagerExamine.cpp) ----
    void examineCurrentObject(bool state);
    void placeObjectInCameraPosition();
    void placeObjectInCameraRotation();
    void stopObjectInCameraPositionMovevement();
    void stopObjectInCameraRotationMovevement();
    void enableObjectRotation();
    void disableObjectRotation() { enableRotation = false; }
    void inputSetZoomInState(bool state);
    void inputSetZoomOutState(bool state);
    void zoomInEnabled() { zoomingIn = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }
    void adjustCameraFovToSeeInventoryObject();
    void checkResetCameraFov(float targetValue);
    void destroyObjectInCamera();
    bool playerIsExaminingInventoryObject() const { return examiningObject; }
    void examineCurrentPickupObject(const inventoryInfo& record);
    void confirmToPickCurrentObjectInExaminingPanel();
    void inputConfirmToPickCurrentObjectInExaminingPanel();
    void setExamineObjectBeforeStoreEnabledState(bool state) {
        examineObjectBeforeStoreEnabled = state;
    }
    bool isExamineObjectBeforeStoreEnabled() const { return examineObjectBeforeStoreEnabled; }
    // Frame time and time of the menu hub's time base (game time while its regular time scale
    // is active, else real time).
    float getDeltaTime() const;
    float getTimeTime() const;
    // Rebuilds the object view for the selected record.
    void showObjectInCamera(const inventoryInfo& record);
    // The per-frame rotation and zoom of the object view while the menu is open.
    void updateObjectInCamera();

    // ---- Queries (inventoryManagerQueries.cpp) ----
    // The summed amount of the slots of that exact name; -1 when the list is empty or the sum
    // is 0.
    virtual int getInventoryObjectAmountByName(const std::string& inventoryObjectName);
    bool existInPlayerInventoryFromName(const std::string& objectName) const;
    bool inventoryContainsObject(const SceneObject* inventoryGameObject) const;
    inventoryInfo* getPlayerInventoryInfoByName(const std::string& objectName);
    inventoryInfo* getInventoryInfoByIndex(int index);
    inventoryInfo* getRandomInventoryInfo();
    int getInventoryObjectIndexByName(const std::string& objectName) const;
    int getCurrentInventoryObjectIndex() const;
    int getInventoryObjectIndexByInventoryInfo(const inventoryInfo* record) const;
    std::vector<inventoryInfo>& getInventoryList() override { return inventoryList; }
    inventoryInfo& getCurrentInventoryObjectInfo() { return currentInventoryObject; }
    bool existInventoryInfoFromName(const std::string& objectName);
    inventoryInfo* getInventoryInfoByName(const std::string& objectName);
    Texture* getInventoryObjectIconByName(const std::string& objectName);
    int getInventoryObjectAmountPerUnitByName(const std::string& objectName);
    SceneObject* getInventoryPrefabByName(const std::string& objectName);
    SceneObject* getInventoryMeshByName(const std::string& objectName);
    SceneObject* getInventoryPrefab(const SceneObject* inventoryGameObject);
    inventoryObject* getInventoryObjectComponentByInventoryGameObject(
        const SceneObject* inventoryGameObject);
    void setNewInventoryList(const std::vector<inventoryInfo>& newList);

    // ---- Bank and vendor relays (inventoryManagerTrade.cpp) ----
    // A bank point or a shop counter hands its scene object to this character's bank or vendor
    // menu through these.
    void setCurrentInventoryBankSystem(SceneObject* inventoryBankGameObject);
    void setCurrentVendorSystem(SceneObject* vendorGameObject);
    void setCurrentInventoryBankObject(SceneObject* inventoryBankGameObject);
    void setCurrentVendorObject(SceneObject* vendorGameObject);
    void openOrCloseInventoryBankMenu(bool state);
    // Removes units beginning at the slot and going on with the following slots of its name.
    void sellObjectOnVendorSystem(int index, int amount);
    void moveObjectToBank(int index, int amount);
    // The weapon slots' ammunition and the quick-access amounts after units left.
    void updateAllWeaponSlotAmmo();

    // ---- Equipping (inventoryManagerEquip.cpp) ----
    void equipCurrentObject();
    void unEquipCurrentObject();
    void equipObjectByName(const std::string& objectName);
    void equipObjectByNameWithoutCheckIfEquipped(const std::string& objectName);
    void unEquipObjectByName(const std::string& objectName);
    bool checkLimitOnEquipWeapon();
    int getNumberOfWeaponsEquipped();
    void checkDuplicatedObjectsNotEquipped(const std::string& objectName, int indexToIgnore);
    // Whether a slot of that name is equipped.
    bool checkIfInventoryObjectEquipped(const std::string& objectName);
    // Whether a slot is an equipped weapon.
    bool isAnyInventoryWeaponEquipped();
    bool isUsingGenericModelActive() const;
    // Quick-access forwarding to the bar, when the character has one.
    virtual void checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName);
    virtual bool selectCurrentSlotWeaponIfAvailable();
    virtual void selectFirstGeneralWeaponAvailable();
    // The Equip button usable and the Unequip button hidden (true), or the reverse.
    void setEquipButtonState(bool state);
    // The dual-weapon request the weapons manager sets for its next equip.
    void setActivatingDualWeaponSlotState(bool state) { activatingDualWeaponSlot = state; }
    void setCurrentRighWeaponNameValue(const std::string& name) { currentRighWeaponName = name; }
    void setCurrentLeftWeaponNameValue(const std::string& name) { currentLeftWeaponName = name; }

    // ---- The weapon slots: forwarding to the quick-access bar (inventoryManagerQuickSlots.cpp)
    // Each does nothing (or answers the default) when the character has no bar.
    void updateQuickAccessSlotInfo(
        int slotIndex, const inventoryInfo* currentSlotToMove,
        const inventoryQuickAccessSlotElement::quickAccessSlotInfo* slotToUnEquip,
        const inventoryInfo* secondaryWeaponToEquip);
    void updateQuickAccesSlotAmount(int slotIndex);
    void updateAllQuickAccessSlotsAmount();
    void showWeaponSlotsParentWhenWeaponSelectedByName(const std::string& objectName);
    void showWeaponSlotsParentWhenWeaponSelected(int slotIndex);
    // The current object onto the first free slot, then the slot options close.
    void setOnQuickSlotsCurrentObjectDirectly();
    void enableOrDisableHUD(bool state);
    void enableOrDisableWeaponSlotsParentOutOfInventory(bool state);
    void checkToEnableOrDisableWeaponSlotsParentOutOfInventory(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state);
    void setShowWeaponSlotsPausedState(bool state);
    void stopShowWeaponSlotsParentWhenWeaponSelectedCoroutuine();
    void moveWeaponSlotsToInventory();
    void moveWeaponSlotsOutOfInventory();
    void updateWeaponCurrentlySelectedIcon(int slotIndex, bool activeCurrentQuickAccessSlot);
    void resetDragAndDropWeaponSlotState();
    void updateSingleWeaponSlotInfo(const std::string& rightWeaponName,
                                    const std::string& leftWeaponName);
    void updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(const std::string& rightWeaponName);
    void updateDualWeaponSlotInfo(const std::string& rightWeaponName,
                                  const std::string& leftWeaponName);
    std::string getFirstSingleWeaponSlot(const std::string& weaponNameToAvoid) const;
    bool isShowWeaponSlotsAlwaysActive() const;
    void disableCurrentlySelectedIcon();
    void selectWeaponByPressingSlotWeapon(SceneObject* buttonToCheck);
    void setWeaponSlotsBackgroundColorAlphaValue(float newAlphaValue);
    void changeToMeleeWeapons(const std::string& meleeWeaponName);

  protected:
    const engine::MessageTable* messageTable() const override;
    // The hand-over to the fire-weapon manager: equips or unequips its weapon of that name and
    // answers whether it did; the equipped weapon becomes `currentIKWeaponSystem`.
    virtual bool equipFireWeaponOnWeaponsManager(const std::string& weaponName);
    virtual bool unEquipFireWeaponOnWeaponsManager(const std::string& weaponName);
    // The same for melee weapons and the melee manager (`mainMeleeWeaponsGrabbedManager`).
    virtual bool equipMeleeWeaponOnMeleeManager(const std::string& weaponName);
    virtual bool unEquipMeleeWeaponOnMeleeManager(const std::string& weaponName);

  private:
    // The slots of the two combine references (-1: none).
    int firstCombineIndex = -1;
    int secondCombineIndex = -1;
    int actingCombineIndex = -1;
    void clearCombineReferences();
    // The slot the current object stands for: itself when it is a slot, else the first slot of
    // its name; null when none.
    inventoryInfo* currentSlot();
    void selectSlot(int index);
    // Reads the body category of an armor or cloth record into `currentObjectCategoryName` (other
    // records clear it), switching the bar to its customization slots; whether it switched, so
    // the caller can switch back.
    bool readArmorClothCategory(const inventoryInfo& record);
    void restoreCustomizingState(bool switchedOn);
    // Puts the equipped record on the first free quick slot that takes it (its recorded slot
    // while initializing); whether a slot carries it afterwards.
    bool assignEquippedObjectToQuickSlot(inventoryInfo& record);
    // Hands the record's durability to the system that now holds the object.
    void handDurabilityToOwner(const inventoryInfo& record);
    // The durability the owner of the record's kind holds for its name now; -1 when none does.
    float ownerDurabilityByName(const inventoryInfo& record);
    // Empties the first active quick slot that carries the item (also as a dual slot's second
    // weapon) and takes the current category.
    void clearQuickSlotCarrying(const std::string& objectName);
    // Unequips another slot by name and makes the current object current again.
    void unEquipOtherObjectByName(const std::string& objectName);
    void showEquipMark(const inventoryInfo& record, bool state);
    // The amount chooser's clock, and one frame of its held + and - buttons.
    float amountChooserTime() const;
    void stepHeldAmountButtons();
    void clearCurrentObject();
    int currentSlotIndex = -1;
    // The current object is a pickup's record (setCurrenInventoryInfoByPickup), not a slot.
    bool currentObjectIsPickup = false;
    void checkNumberKeys();
    // Builds the bar and puts the items that remember a slot back in it.
    void initializeQuickAccessSlots();
    // Refreshes the bar's amounts and empties slots whose item is gone.
    void refreshQuickAccessSlots();
    void showSlotOnWidget(inventoryMenuIconElement& widget, const inventoryInfo& record);
    void setButtonColors(const inventoryInfo& record);
    void refreshMenuAfterChange();
    // Keeps the slot options panel on the anchor of the pressed widget.
    void followOptionsPanelAnchor();
    void refreshAfterChange();
    // The catalog, found lazily.
    inventoryListManager* catalog();
    engine::Task moveObjectInCameraPosition();
    engine::Task resetScrollTask(Ref<engine::Scrollbar> scrollBarToReset);
    engine::Task resetSlotsScrollTask();
    // Start-up: weapon slots tied to the character's weapons, and the weapon drawn after start.
    void linkWeaponSlots();
    void setInventoryListFromInitialData(inventoryListManager& list);
    engine::Task drawWeaponOnStart(bool loaded);
    engine::Task rotateObjectInCamera();
    engine::Task moveCameraFov(float targetValue);
    engine::TaskHandle objectInCameraPositionTask;
    engine::TaskHandle objectInCameraRotationTask;
    engine::TaskHandle cameraFovTask;
    engine::TaskHandle objectMessageTask;
    engine::TaskHandle fullInventoryMessageTask;
    engine::Task objectMessageShownTask(std::string message, float duration,
                                        Ref<SceneObject> panel);
    engine::Task fullInventoryMessageShownTask();
    // The pickup examined before storing keeps the menu open only for the examination.
    bool inventoryOpenedBeforeExaminingPickup = false;
};
