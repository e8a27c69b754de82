// The shop screen of one player character. A bank point in vendor mode opens it on itself; it
// shows the counter's goods (its own stock or the scene vendor's) grouped by catalog category,
// in buy mode or, with what the player can sell, in sell mode, with a rotatable preview of the
// selected object, an amount chooser and the price texts. Trades are in vendorUISystemTrade.cpp.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "engine/math/vector2.h"
#include "src/items/inventory/inventoryStockList.h"
#include "src/prelude.h"

class inventoryManager;
class inventoryListManager;
class inventoryBankSystem;
class inventoryObject;
class vendorSystem;
class vendorObjectSlotPanelInfo;
class vendorCategorySlotPanelInfo;
class menuPause;
class playerInputManager;
class currencySystem;
class playerExperienceSystem;
class usingDevicesSystem;
namespace engine {
class Camera;
class RawImage;
class ScrollRect;
class Scrollbar;
class Task;
class Text;
class Button;
}  // namespace engine

class vendorUISystem : public engine::Behaviour {
  public:
    bool showObjectsWithHigherLevelThanPlayer = true;
    bool addSoldObjectsToShop = true;
    std::string currentObjectSelectedPriceExtraText;
    std::string priceExtraText = "Available: ";
    std::string outOfStockText = "OUT OF STOCK";
    float zoomSpeed = 0;
    float maxZoomValue = 0;
    float minZoomValue = 0;
    float rotationSpeed = 0;
    bool useBlurUIPanel = true;
    float configureNumberObjectsToUseRate = 0.4f;
    float fasterNumberObjectsToUseRate = 0.1f;
    float waitTimeToUseFasterNumberObjectsToUseRate = 1;
    std::string mainInventoryManagerName = "Main Inventory Manager";
    bool showBuyObjectAmountSign = false;
    bool showSellObjectAmountSign = true;
    bool menuOpened = false;
    bool addingObjectToUse = false;
    bool removinvObjectToUse = false;
    int numberOfObjectsToUse = 0;
    bool buyingObjects = true;
    bool sellingObjects = false;
    bool showDebugPrint = false;
    // The records shown, in slot order; in buy mode they are the stock's own records.
    inventoryStockList vendorInventoryList;
    std::vector<Ref<vendorObjectSlotPanelInfo>> vendorObjectSlotPanelInfoList;
    std::vector<Ref<vendorCategorySlotPanelInfo>> vendorCategorySlotPanelInfoList;
    // Objects sold during this visit, waiting to join the stock.
    inventoryStockList soldObjectList;
    Event<> eventOnSetBuyMode;
    Event<> eventOnSetSellMode;
    Event<> eventOnPurchase;
    Event<> eventOnSale;
    Event<> eventOnObjectOutOfStock;
    Event<> eventOnNotEnoughMoney;
    Event<> eventOnNotEnoughLevel;
    Ref<SceneObject> vendorMenu;
    Ref<engine::ScrollRect> categoryScrollRect;
    Ref<engine::ScrollRect> objectScrollRect;
    Ref<SceneObject> categorySlotsParent;
    Ref<SceneObject> categorySlotPrefab;
    Ref<SceneObject> objectSlotsParent;
    Ref<SceneObject> objectSlotPrefab;
    Ref<engine::Scrollbar> vendorObjectListScrollbar;
    Ref<engine::Text> numberOfObjectsToUseText;
    Ref<engine::Text> currentObjectSelectedPriceText;
    Ref<engine::Text> totalPriceText;
    Ref<engine::Text> totalMoneyAmountAvailable;
    Ref<engine::Text> currentCategoryNameText;
    Ref<engine::Text> currentObjectNameText;
    Ref<engine::Text> currentObjectInformationText;
    Ref<engine::Camera> inventoryCamera;
    Ref<engine::RawImage> inventoryMenuRenderTexture;
    Ref<Transform> lookObjectsPosition;
    Ref<inventoryManager> playerInventoryManager;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<inventoryListManager> mainInventoryListManager;
    Ref<menuPause> pauseManager;
    Ref<playerInputManager> playerInput;
    Ref<currencySystem> mainCurrencySystem;
    Ref<playerExperienceSystem> mainPlayerExperienceSystem;

    // Run-time state.
    // The selected record (shared with the shown list); null when nothing is selected.
    inventoryStockList::Shared currentInventoryObject;
    Ref<vendorObjectSlotPanelInfo> currentVendorObjectSlotPanelInfo;
    Ref<vendorCategorySlotPanelInfo> currentVendorCategorySlotPanelInfo;
    float originalFov = 0;
    Ref<SceneObject> objectInCamera;
    bool zoomingIn = false;
    bool zoomingOut = false;
    bool enableRotation = false;
    Ref<inventoryBankSystem> currentInventoryBankSystem;
    Ref<SceneObject> currentInventoryBankObject;
    bool useInventoryBankAsVendorSystem = false;
    float lastTimeAddObjectToUse = 0;
    float lastTimeRemoveObjectToUse = 0;
    float lastTimeConfigureNumberOfObjects = 0;
    bool useFasterNumberObjectsToUseRateActive = false;
    Ref<inventoryObject> currentInventoryObjectManager;
    float currentMaxZoomValue = 0;
    float currentMinZoomValue = 0;
    Vector2 axisValues;
    Ref<SceneObject> currentInventoryBankGameObject;
    Ref<Transform> positionToSpawnObjects;
    Ref<vendorSystem> mainVendorSystem;
    bool mainInventoryManagerLocated = false;
    engine::TaskHandle updateCoroutine;

    void start() override;

    // Called by other parts.
    void setCurrentInventoryBankObject(SceneObject* inventoryBankGameObject) {
        currentInventoryBankObject = inventoryBankGameObject;
    }
    void setCurrentInventoryBankSystem(SceneObject* inventoryBankGameObject);
    void openOrCloseVendorMenu(bool state);
    void updateAllInventoryVendorUI();

    // The menu's controls.
    void openOrCloseVendorMenuByButton();
    void setBuyMode();
    void setSellMode();
    void callEventOnSetBuyMode() { eventOnSetBuyMode.invoke(); }
    void callEventOnSetSellMode() { eventOnSetSellMode.invoke(); }
    void getCategoryPressedButton(SceneObject* buttonObj);
    void getObjectPressedButton(SceneObject* buttonObj);
    void startToAddObjectToUse();
    void stopToAddObjectToUse();
    void startToRemoveObjectToUse();
    void stopToRemoveObjectToUse();
    void resetAndDisableNumberOfObjectsToUseMenu() { resetNumberOfObjectsToUse(); }
    void addObjectToUse();
    void removeObjectToUse();
    void resetNumberOfObjectsToUse();
    void enableObjectRotation();
    void disableObjectRotation() { enableRotation = false; }
    void zoomInEnabled() { zoomingIn = true; }
    void zoomInDisabled() { zoomingIn = false; }
    void zoomOutEnabled() { zoomingOut = true; }
    void zoomOutDisabled() { zoomingOut = false; }
    void checkResetCameraFov(float targetValue);
    void resetObjectScrollRectAndScrollBarPositions() { resetScrollRectAndScrollBarPositions(); }

    // Trades (vendorUISystemTrade.cpp).
    void confirmBuyObject();
    void confirmSellObject();
    void updateCurrentInventoryObjectSlot();
    void removeButton();
    void sendInventoryObjectSoldToVendorInventoryList(const inventoryInfo& currentObjectToSend);
    void joinSameInventoryObjectsAmount();
    void updateInventoryListOnVendorSystem();

    // The unit price of a record in the current mode (broken objects at their factor).
    float unitPrice(const inventoryInfo& record) const;
    // The text of a slot's stock: "Inf", the out-of-stock text or the count.
    std::string stockText(const inventoryInfo& record) const;

  private:
    void resetVendorUIState();
    void destroyAndClearAllList();
    void createCategorySlots();
    void createInventoryIcons();
    void selectObjectByIndex(int index);
    void setNumberOfObjectsToUseText();
    void resetScrollRectAndScrollBarPositions();
    void showMoney();
    bool findVendorSystem();
    inventoryListManager* catalog();
    int playerLevel() const;
    bool selectionAvailable() const;
    void destroyPreview();
    void returnSoldObjectsInBuyMode();
    void returnSoldObjectsOnClose();
    engine::Task updateMenu();
    engine::Task scrollTask();
};
