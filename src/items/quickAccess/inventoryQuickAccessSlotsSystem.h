// The character's bar of quick-access slots: each slot holds one inventory item; a number key, a
// tap on the slot, or the next / previous actions (a gamepad's shoulder buttons, the mouse wheel)
// select a slot, which uses its item or draws, holsters or switches its fire weapon. The bar
// shows each slot's icon, amount and key label, marks the selected slot and pops up on the
// main screen when a slot is chosen. Its owner, the inventory, builds it at start and feeds it
// the number keys every frame.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/task.h"
#include "engine/core/taskHandle.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotElement.h"
#include "src/prelude.h"

class inventoryManager;
class playerWeaponsManager;
class meleeWeaponsGrabbedManager;
class playerInputManager;

class inventoryQuickAccessSlotsSystem : public engine::Behaviour {
  public:
    using slotInfo = inventoryQuickAccessSlotElement::quickAccessSlotInfo;

    // Settings.
    int numberQuickAccessSlots = 10;
    bool useInventoryQuickAccessSlots = true;
    // Raised at the end of every slot write, including writes that change nothing.
    engine::Event<> OnQuickSlotsChanged;
    bool showQuickAccessSlotsAlways = true;
    bool keepQuickAccessSlotsHiddenOnMainScreen = false;
    float showQuickAccessSlotsParentDuration = 1;
    float quickAccessSlotsParentScale = 0.7f;
    bool setQuickAccessSlotsAlphaValueOutOfInventory = false;
    float quickAccessSlotsAlphaValueOutOfInventory = 0;
    bool showQuickAccessSlotsWhenChangingSlot = true;
    bool showQuickAccessSlotSelectedIcon = true;
    float minTimeToSelectQuickAccessSlot = 0.4f;
    bool showSlotAmountEnabled = true;
    bool showSlotAmmoAmountEnabled = true;
    bool assignQuickAccesssSlotsOnNumberKeysOnInventoryOpenedEnabled = false;
    bool holsterFireWeaponIfSlotAlreadySelected = true;
    bool changeAlwaysToWeaponWithoutDoubleSelection = false;
    bool quickAccessInputNumberKeysEnabled = true;
    bool quickAccessInputMouseWheelActive = false;
    bool changeWeaponsWithKeysActive = false;
    bool showDebugPrint = false;
    // Drag and drop in the open inventory menu: hold an item (grid cell or slot) `timeToDrag`
    // seconds, then drop it on a slot, another cell (to swap places) or outside (to take it out).
    bool useDragDropInventorySlots = false;
    float timeToDrag = 0.5f;
    bool swapInventoryObjectSlotsOnGridEnabled = true;
    // The image that follows the pointer during a drag (a RawImage on it shows the icon).
    Ref<SceneObject> quickAccessSlotToMove;
    // Only items of these categories may go to the bar, when checking is on.
    bool checkObjectCategoriesToUseActive = false;
    std::vector<std::string> currentCategoryListToUseActive;
    // Armor and cloth pieces go only to slots of their category, when on.
    bool checkSlotsCategoryNameToDrop = false;
    bool customizingCharacterActive = false;
    // Hide the bar when leaving the fire-weapons or the melee mode.
    bool disableQuickAccessSlotsWhenChangingFromFireWeaponsMode = false;
    bool disableQuickAccessSlotsWhenChangingFromMeleeWeaponsMode = false;
    // Pressing the key of the drawn melee weapon sheathes it.
    bool sheatheMeleeWeaponsIfSlotAlreadySelected = true;
    // Scene-bound callbacks that switch the character's weapons mode.
    engine::Event<> eventToSetFireWeaponsMode;
    engine::Event<> eventToSetMeleeWeaponsMode;
    // The template of one slot (its element names the widgets) and the bar's two homes.
    Ref<SceneObject> slotPrefab;
    Ref<SceneObject> inventoryQuickAccessSlots;
    Ref<SceneObject> quickAccessSlotSelectedIcon;
    Ref<SceneObject> quickAccessSlotsParentOnInventory;
    Ref<SceneObject> quickAccessSlotsParentOutOfInventory;
    Ref<inventoryManager> mainInventoryManager;
    Ref<playerWeaponsManager> mainPlayerWeaponsManager;
    Ref<meleeWeaponsGrabbedManager> mainMeleeWeaponsGrabbedManager;
    Ref<playerInputManager> playerInput;

    // The slots of the armor and cloth pieces, used while the character is being customized;
    // each object carries a slot element whose record (with its `slotCategoryName`) is taken.
    std::vector<Ref<SceneObject>> characterCustomizationSlotGameObjectList;

    // Run-time state: the normal slots and the customization slots. Every operation but the
    // building of the bar works on the list in use (`currentQuickAccessList`).
    std::vector<slotInfo> quickAccessSlotInfoList;
    std::vector<slotInfo> characterCustomizationSlotList;
    // Drag state: a pointer is down since `lastTimeTouched`; what it pressed; where it dropped.
    bool touching = false;
    float lastTimeTouched = 0;
    bool slotToMoveFound = false;
    bool inventorySlotReadyToDrag = false;
    bool draggedFromInventoryList = false;
    bool draggedFromQuickAccessSlots = false;
    std::optional<inventoryInfo> currentSlotToMoveInventoryObject;
    std::optional<slotInfo> quickSlotFoundOnPress;
    Ref<SceneObject> slotFoundOnDrop;
    bool pressedObjecWithoutEquipOrUseProperty = false;
    bool objectDetectedIsBroken = false;
    // Set while a dual slot is written or split (the inventory keeps the same flag).
    bool activatingDualWeaponSlot = false;
    std::string currentRighWeaponName, currentLeftWeaponName;
    int currentSlotIndex = 0;
    float lastTimeQuickAccessSlotSelected = 0;
    bool changeOfWeaponsInProccess = false;
    bool selectingSlotByInputActive = false;
    bool changeToWeaponWithoutDoubleSelection = false;
    bool quickAccessInputNumberKeysPaused = false;
    bool showQuickAccessSlotsPaused = false;
    bool inventoryOpened = false;
    bool touchPlatform = false;
    // The slot the running pop-up is on (index from 0); -1 when none runs.
    int shownSlotIndex = -1;

    // Builds the slots from the template: "Quick Access Slot 1".. with key labels "[1]".."[0]".
    void initializeQuickAccessSlots();

    // ---- Slot content ----
    // The one write of a slot: fills `slotIndex` with `currentSlotToMove` when given, else empties
    // the slot of `slotToUnEquip`; raises `OnQuickSlotsChanged` either way.
    void updateQuickAccessSlotInfo(int slotIndex, const inventoryInfo* currentSlotToMove,
                                   const slotInfo* slotToUnEquip,
                                   const inventoryInfo* secondaryWeaponToEquip);
    // Puts the inventory's item of that name in slot `slotIndex` (from 0), taking it out of any
    // other slot first; false when the item is missing, cannot go on the bar or the index is out
    // of range.
    bool assignInventoryObjectToSlot(const std::string& objectName, int slotIndex);
    // Empties slot `slotIndex`.
    void clearQuickAccessSlot(int slotIndex);
    // -1 means the last slot; indexes at or past the count do nothing.
    void updateQuickAccesSlotAmount(int slotIndex);
    void updateAllQuickAccessSlotsAmount();
    void updateQuickAccessSlotAmountByName(const std::string& objectName);

    // ---- Drag and drop (inventoryQuickAccessSlotsDrag.cpp) ----
    // The pointer's press, hold and release; the inventory calls it each frame its menu is open.
    void updateInventoryOpenedState();
    void checkDroppedSlot();
    void swapInventoryObjectsPositionOnGrid();
    void checkSlotInfoToRemove();
    void resetDragAndDropSlotState();
    // Puts the item in slot `quickAccessSlotIndex` as if dragged there; below 0: the first empty
    // slot.
    void setOnQuickSlotsCurrentObjectDirectly(const inventoryInfo& currentInventoryInfo,
                                              int quickAccessSlotIndex);
    // Pairing and splitting reported by the fire weapons manager.
    void updateDualWeaponSlotInfo(const std::string& rightWeaponName,
                                  const std::string& leftWeaponName);
    void updateSingleWeaponSlotInfo(const std::string& rightWeaponName,
                                    const std::string& leftWeaponName);
    void updateSingleWeaponSlotInfoWithoutAddingAnotherSlot(const std::string& rightWeaponName);
    bool checkIfWeaponSharesPocketInWeaponSlots(const std::string& weaponName) const;

    // ---- Selection ----
    void inputSetSlotByIndex(int currentNumberInput);
    void inputNextOrPreviousQuickAccessSlotByMouseWheel(bool state);
    void inputSelectNextOrPreviousQuickAccessSlot(bool state);
    void inputSelectNextQuickAccessSlot() { inputSelectNextOrPreviousQuickAccessSlot(true); }
    void inputSelectPreviousQuickAccessSlot() { inputSelectNextOrPreviousQuickAccessSlot(false); }
    void selectQuickAccessSlotByPressingSlot(SceneObject* buttonToCheck);
    void checkQuickAccessSlotToSelect(int quickAccessSlotIndex);
    void checkQuickAccessSlotToSelectByName(const std::string& objectOnSlotName);
    // Called by the inventory every frame with whether its menu is open.
    void updateQuickAccessInputKeysState(bool inventoryMenuOpened);
    bool canUseInput() const;
    bool canSelectSlot() const;

    // ---- Weapons and the change between weapon kinds (inventoryQuickAccessSlotsWeapons.cpp) ----
    // Select the first active slot whose item is a melee weapon; a weapon that is not melee; any
    // weapon.
    void selectFirstMeleeWeaponAvailable();
    void selectFirstFireWeaponAvailable();
    void selectFirstGeneralWeaponAvailable();
    // Selects slot `currentSlotIndex` when it is active and holds a weapon; whether it did.
    bool selectCurrentSlotWeaponIfAvailable();
    // The first active single slot holding a fire weapon other than `weaponNameToAvoid` (when
    // not empty); "" when none. The fire weapons manager asks it for a second weapon to draw.
    std::string getFirstSingleWeaponSlot(const std::string& weaponNameToAvoid) const;
    // Whether the character is in the melee mode.
    bool meleeModeActive() const;
    bool fireWeaponsModeActive() const;
    // The change between weapon kinds: the weapon in the hands goes away (at most 4 s are
    // waited for it), the mode switches and the slot's weapon is selected.
    void changeToMeleeWeapons(const std::string& meleeWeaponName);
    void changeFromMeleeToFireWeapons(const std::string& weaponName, int quickAccessSlotIndex);
    void changeFromFireToMeleeWeapons(const std::string& weaponName, int quickAccessSlotIndex);
    void stopChangeOfWeaponsCoroutine();

    // ---- Display ----
    // Slot number from 1; 0 stands for the last slot.
    void showQuickAccessSlotsParentWhenSlotSelected(int slotIndex);
    void showQuickAccessSlotsParentWhenSlotSelectedByName(const std::string& objectName);
    // Ends a running pop-up: the bar stays as it is now and is not hidden by the pop-up's end.
    void stopShowQuickAccessSlotsParentWhenSlotSelectedCoroutuine();
    // Shows the marker of slot `slotIndex` (from 1) when `activeCurrentQuickAccessSlot`.
    void updateCurrentlySelectedSlotIcon(int slotIndex, bool activeCurrentQuickAccessSlot);
    void disableCurrentlySelectedIcon();
    // Marks the slot of what is in hand for the current mode: the fire weapons' chosen key, the
    // melee weapon's first slot, else the current slot.
    void checkModeToUpdateWeaponCurrentlySelectedIcon();
    void moveQuickAccessSlotsOutOfInventory();
    void moveQuickAccessSlotsToInventory();
    void setQuickAccessSlotsBackgroundColorAlphaValue(float newAlphaValue);
    void enableOrDisableHUD(bool state);
    void enableOrDisableQuickAccessSlotsParentOutOfInventory(bool state);
    // The same, only while the bar is shown always; the mode variants also need their hide
    // switch unless `state` is true.
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventory(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromFireWeaponsMode(bool state);
    void checkToEnableOrDisableQuickAccessSlotsParentOutOfInventoryFromMeleeWeaponsMode(bool state);
    void setQuickAccessSlotsParentOutOfInventoryActiveState(bool state);
    void setInventoryQuickAccessSlotsActiveState(bool state);

    // ---- Setters and queries ----
    void setQuickAccessInputNumberKeysPausedState(bool state) {
        quickAccessInputNumberKeysPaused = state;
    }
    void setOverrideChangeToWeaponWithoutDoubleSelectionState(bool state) {
        changeToWeaponWithoutDoubleSelection = state;
    }
    void setShowQuickAccessSlotsPausedState(bool state) { showQuickAccessSlotsPaused = state; }
    void setOpenOrCloseInventoryMenuState(bool state);
    std::vector<slotInfo>& getCurrentQuickAccessList() { return currentQuickAccessList(); }
    // Switches the bar between the normal slots (false) and the customization slots (true).
    void setCustomizingCharacterActiveState(bool state) { customizingCharacterActive = state; }
    bool isCustomizingCharacterActive() const { return customizingCharacterActive; }
    std::vector<slotInfo>& currentQuickAccessList() {
        return customizingCharacterActive ? characterCustomizationSlotList
                                          : quickAccessSlotInfoList;
    }
    const std::vector<slotInfo>& currentQuickAccessList() const {
        return customizingCharacterActive ? characterCustomizationSlotList
                                          : quickAccessSlotInfoList;
    }
    void setCurrentCategoryListToUseActive(const std::vector<std::string>& newList) {
        currentCategoryListToUseActive = newList;
    }
    void setCheckObjectCategoriesToUseActiveState(bool state) {
        checkObjectCategoriesToUseActive = state;
    }
    // The slot index holding that item; -1 when none.
    int getSlotIndexByName(const std::string& objectName) const;
    // The key label of slot `index` (from 0): "[1]".."[9]", then "[0]".
    static std::string keyLabel(int index);

  protected:
    const engine::MessageTable* messageTable() const override;

  private:
    // The pointer's press and release, split from `updateInventoryOpenedState`.
    void pressAt(Vector2 point);
    void releaseAt(Vector2 point);
    // The grid record of a cell, the slot of a slot object; null when none.
    inventoryInfo* gridRecordOf(SceneObject* cell) const;
    slotInfo* slotOf(SceneObject* object);
    int slotIndexOf(const SceneObject* object) const;
    // Empties every active slot that holds the item, except `keep`.
    void clearSlotsHolding(const std::string& objectName, int keep);
    // The item of a slot leaves the bar: equipped items are unequipped, weapons put away; a
    // dual slot keeps one weapon (with `checkPockets`, the one whose pocket is still free).
    void takeOutOfBar(const slotInfo& slot, bool checkPockets);
    // The refusals of a drop from the grid onto `target`.
    bool dropFromGridAccepted(const inventoryInfo& dragged, const slotInfo& target) const;
    void dropFromGrid(inventoryInfo dragged, int targetIndex);
    // The inventory's record of that name becomes its current object, then is equipped (true)
    // or unequipped.
    void setAsCurrentObject(const std::string& objectName, bool equip);
    // The dual flag and the pair's names, here and in the inventory alike.
    void setDualWeaponSlotState(bool state);
    void setPairNames(const std::string& rightWeaponName, const std::string& leftWeaponName);
    // The slot a fire weapon's number key selects; -1 when none.
    int slotOfWeaponNumberKey(const std::string& weaponName) const;
    int emptySlotCount() const;
    void dropFromSlot(const slotInfo& source, int targetIndex);
    // The last fire-weapon record of that name in the inventory; null when none.
    inventoryInfo* weaponRecord(const std::string& weaponName) const;
    int firstEmptySlot() const;
    float inventoryTime() const;
    void debugPrint(const std::string& message) const;
    void refreshSlotWidgets(slotInfo& slot);
    // The picture a slot shows for an item: a fire weapon's own inventory slot icon (the item's
    // icon when the weapon has none), any other item's icon.
    Texture* slotIconOf(const inventoryInfo& item) const;
    // An action is active on the character, as its weapons manager reports it (the controller's
    // own flag for a character without one).
    bool actionActiveOnCharacter() const;
    void selectWeaponSlot(slotInfo& slot);
    void selectMeleeSlot(const inventoryInfo& item);
    // The first active slot whose item passes `accepts`, selected; false when none.
    template <typename Accepts>
    bool selectFirstSlot(Accepts accepts);
    // The running pop-up of the bar on the main screen.
    engine::TaskHandle showQuickAccessSlots;
    engine::Task showQuickAccessSlotsParent(int slotIndex);
    // The running change between weapon kinds.
    engine::TaskHandle changeOfWeapons;
    engine::Task changeOfWeaponsKind(std::string weaponName, int slotIndex, bool towardsMelee);
    int quickAccessSlotInfoListCount() const {
        return static_cast<int>(currentQuickAccessList().size());
    }
};
