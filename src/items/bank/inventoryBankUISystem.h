// The bank screen of one player character: the transfer between the character's inventory and a
// bank (a bank point's own stock or the scene's shared bank). It shows the two lists of slots, a
// preview of the selected object and an amount window, moves objects either way, moves
// everything at once and applies the bank's slot limit. Presses, drags and drops are in
// inventoryBankUISystemDrag.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "engine/input/touch.h"
#include "engine/math/vector2.h"
#include "engine/ui/raycastResult.h"
#include "src/items/inventory/inventoryInfo.h"
#include "src/prelude.h"

class inventoryManager;
class inventoryListManager;
class inventoryBankManager;
class inventoryBankSystem;
class inventoryStockList;
class inventoryObject;
class inventoryMenuIconElement;
class menuPause;
class playerInputManager;
class usingDevicesSystem;
namespace engine {
class Camera;
class RawImage;
class Scrollbar;
class Task;
class Text;
}  // namespace engine

class inventoryBankUISystem : public engine::Behaviour {
  public:
    bool useNumberOfElementsOnPressUp = false;
    bool useNumberOfElementsWhenIconNotMoved = false;
    bool dropFullObjectsAmount = true;
    bool dragAndDropIcons = true;
    float timeToDrag = 0.5f;
    float configureNumberObjectsToUseRate = 0.4f;
    float fasterNumberObjectsToUseRate = 0.1f;
    float waitTimeToUseFasterNumberObjectsToUseRate = 1;
    std::string mainInventoryManagerName = "Main Inventory Manager";
    bool allowToDropPlayerInventoryIntoCustomInventoryBanks = false;
    bool closeMenuIfInventoryBankObjectDestroyed = false;
    bool allowToSelectNewSlotObjectIfSettingAmountOnPreviousEnabled = true;
    std::string inventoryBankFullMessage = "Inventory Bank is full";
    bool useCustomMaxInventoryBankSlotsAmount = false;
    bool showEmptySlotsOnUseMaxInventoryBankSlotsAmount = false;
    bool useMaxInventoryBankSlotsAmount = false;
    int maxInventoryBankSlotsAmount = 0;
    float zoomSpeed = 0;
    float maxZoomValue = 0;
    float minZoomValue = 0;
    float rotationSpeed = 0;
    bool useBlurUIPanel = true;
    bool menuOpened = false;
    bool slotToMoveFound = false;
    Ref<SceneObject> slotFound;
    bool draggedFromPlayerInventoryList = false;
    bool draggedFromBankInventoryList = false;
    bool droppedInPlayerInventoryList = false;
    bool droppedInBankInventoryList = false;
    bool canDropObjectsToInventoryBank = true;
    bool touching = false;
    bool draggingSlotActive = false;
    bool resetDragDropElementsEnabled = true;
    // The picked record (a copy) and the record under a drop; empty names when none.
    inventoryInfo currentSlotToMoveInventoryObject;
    inventoryInfo currentSlotFoundInventoryObject;
    // Copies of the character's slots, rebuilt after every move.
    std::vector<inventoryInfo> playerInventoryList;
    std::vector<Ref<inventoryMenuIconElement>> playerIconElementList;
    std::vector<Ref<inventoryMenuIconElement>> bankIconElementList;
    bool showDebugPrint = false;
    bool useEventsOnOpenCloseInventoryBank = false;
    Event<> eventOnOpenInventoryBank;
    Event<> eventOnCloseInventoryBank;
    Ref<engine::RawImage> inventoryMenuRenderTexture;
    Ref<Transform> lookObjectsPosition;
    Ref<SceneObject> slotToMove;
    Ref<SceneObject> menuBackground;
    Ref<SceneObject> inventoryObjectRenderPanel;
    Ref<engine::Camera> inventoryCamera;
    Ref<SceneObject> inventoryMenu;
    Ref<SceneObject> playerInventorySlots;
    Ref<SceneObject> playerInventorySlotsContent;
    Ref<SceneObject> playerInventorySlot;
    Ref<engine::Scrollbar> playerInventoryScrollbar;
    Ref<SceneObject> bankInventorySlots;
    Ref<SceneObject> bankInventorySlotsContent;
    Ref<SceneObject> bankInventorySlot;
    Ref<engine::Scrollbar> bankInventoryScrollbar;
    Ref<SceneObject> numberOfElementsWindow;
    Ref<engine::Text> numberOfObjectsToUseText;
    Ref<inventoryManager> playerInventoryManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<inventoryListManager> mainInventoryListManager;
    Ref<::inventoryBankManager> mainInventoryBankManager;
    Ref<playerInputManager> playerInput;
    Ref<menuPause> pauseManager;

    // Run-time state.
    // The selected record's list and position (-1: nothing selected).
    int currentInventoryObjectIndex = -1;
    bool currentInventoryObjectInPlayerList = false;
    float originalFov = 0;
    Ref<SceneObject> objectInCamera;
    int numberOfObjectsToUse = 1;
    bool touchPlatform = false;
    // The pointer being processed and the UI widgets under its last press, in hit order.
    engine::Touch currentTouch;
    std::vector<engine::RaycastResult> captureRaycastResults;
    bool zoomingIn = false;
    bool zoomingOut = false;
    bool enableRotation = false;
    Ref<inventoryBankSystem> currentInventoryBankSystem;
    Ref<SceneObject> currentInventoryBankObject;
    bool useInventoryFromThisBank = false;
    int objectToMoveIndex = -1;
    int objectFoundIndex = -1;
    int currentAmountToMove = 0;
    int currentBankInventoryListIndex = -1;
    bool currentObjectAlreadyInBankList = false;
    bool settingAmountObjectsToMove = false;
    float lastTimeTouched = 0;
    bool addingObjectToUse = false;
    bool removinvObjectToUse = false;
    float lastTimeAddObjectToUse = 0;
    float lastTimeRemoveObjectToUse = 0;
    bool useFasterNumberObjectsToUseRateActive = false;
    float lastTimeConfigureNumberOfObjects = 0;
    Ref<inventoryObject> currentInventoryObjectManager;
    float currentMaxZoomValue = 0;
    float currentMinZoomValue = 0;
    Vector2 axisValues;
    bool mainInventoryManagerLocated = false;
    engine::TaskHandle updateCoroutine;
    engine::TaskHandle resetCameraFov;
    float lastTimeSlotToMoveFound = 0;
    bool replacingObjectsActive = false;

    void start() override;

    // Called by other parts.
    void setCurrentInventoryBankObject(SceneObject* inventoryBankGameObject) {
        currentInventoryBankObject = inventoryBankGameObject;
    }
    void setCurrentInventoryBankSystem(SceneObject* inventoryBankGameObject);
    void openOrCloseInventoryBankMenu(bool state);

    // The menu's controls.
    void openOrCloseInventoryBankMenuByButton();
    void confirmMoveObjects();
    void confirmMoveAllObjects();
    void cancelMoveObjects();
    void confirmMoveFullInventoryBankToPlayerInventory();
    void confirmMoveFullPlayerInventoryToBankInventory();
    void startToAddObjectToUse();
    void stopToAddObjectToUse();
    void startToRemoveObjectToUse();
    void stopToRemoveObjectToUse();
    void resetAndDisableNumberOfObjectsToUseMenu();
    void resetNumberOfObjectsToUse();
    void addObjectToUse();
    void removeObjectToUse();
    void enableObjectRotation();
    void disableObjectRotation() { enableRotation = false; }
    void zoomInEnabled() { zoomingIn = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }
    void checkResetCameraFov(float targetValue);
    void resetScroll(engine::Scrollbar* scrollBarToReset);
    void resetBankInventoryRectTransform();

    // Picks and moves (also driven by the pointer processing).
    void getPressedButton(SceneObject* buttonObj);
    void enableNumberOfObjectsToUseMenu(Vector2 menuPosition = {});
    void disableNumberOfObjectsToUseMenu();
    void checkIfObjecToMoveAlreadyInBankList();
    void moveObjectsToBankInventory();
    void moveObjectsToPlayerInventory();
    bool checkIfEmptySlotsOnInventoryList(const inventoryStockList& list) const;
    void resetDragDropElements();
    // Whether the bank can take one more record; shows the full message when it cannot.
    bool checkBankHasRoom();

    // Pointer processing (inventoryBankUISystemDrag.cpp).
    void checkInventoryObjectSlotsInput();
    void checkDroppedObject();
    void dragToBankInventory();
    void dragToPlayerInventory();
    void enableNumberOfElementsOnPressUp();

    // The bank's live list; null when there is none.
    inventoryStockList* currentBankInventoryList();
    // The selected record; null when nothing is selected.
    inventoryInfo* currentInventoryObject();
    bool emptySlotMode() const {
        return useMaxInventoryBankSlotsAmount && showEmptySlotsOnUseMaxInventoryBankSlotsAmount;
    }

  private:
    inventoryListManager* catalog();
    void rebuildPlayerInventoryList();
    void fillBankWithEmptySlots();
    void createInventoryIcons(std::vector<inventoryInfo*> records, SceneObject* slotTemplate,
                              SceneObject* parent,
                              std::vector<Ref<inventoryMenuIconElement>>& widgets);
    void updateFullInventorySlots(std::vector<inventoryInfo*> records,
                                  std::vector<Ref<inventoryMenuIconElement>>& widgets,
                                  bool checkInventorySlotAmount);
    void refreshBothLists();
    std::vector<inventoryInfo*> playerRecords();
    std::vector<inventoryInfo*> bankRecords();
    void setObjectInfo(int index, bool isPlayerInventoryList);
    void unpressSelection();
    void destroyPreview();
    void setAmountText();
    void pickRecord(bool fromPlayerList, int index);
    // Pointer helpers. A press answers false when it ends the pointer processing.
    bool pressAt(Vector2 point);
    void releaseAt(Vector2 point);
    engine::Task updateMenu();
    engine::Task fovTask(float target);
    engine::Task scrollTask(engine::Scrollbar* bar);
    engine::Task bankLayoutTask();
    bool closeDestroyedBank = false;
};
