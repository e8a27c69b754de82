// A bank point in the world (a bank terminal, a chest, a locker, a crafting station's store). It
// keeps its own stock or gives access to the scene's shared bank, opens and closes like a device
// (its animation, its sound, a delay, then the player's bank or vendor menu) and serves other
// parts as a store by item name. Device use reaches it through "setCurrentUser" and
// "activateDevice".
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/taskHandle.h"
#include "src/core/audio/AudioElement.h"
#include "src/items/inventory/inventoryListElement.h"
#include "src/items/inventory/inventoryStockList.h"
#include "src/prelude.h"

class inventoryListManager;
class inventoryBankManager;
class inventoryManager;
class vendorUISystem;
class spawnObject;
class playerController;
class usingDevicesSystem;
class playerComponentsManager;
namespace engine {
class Animation;
class Task;
}  // namespace engine

class inventoryBankSystem : public engine::Behaviour {
  public:
    bool usingInventoryBank = false;
    float openBankDelay = 0;
    std::string animationName;
    Ref<AudioClip> openSound;
    Trelvik::Audio::AudioElement openAudioElement;
    Ref<AudioClip> closeSound;
    Trelvik::Audio::AudioElement closeAudioElement;
    std::vector<inventoryListElement> inventoryListManagerList;
    inventoryStockList bankInventoryList;
    bool useInventoryFromThisBank = false;
    bool useAsVendorSystem = false;
    bool useGeneralBuyPriceMultiplier = false;
    float generalBuyPriceMultiplayerPercentage = 0;
    // Not consulted: the buy switch selects the factors of both prices.
    bool useGeneralSellPriceMultiplier = false;
    float generalSellPriceMultiplayerPercentage = 0;
    bool infiniteVendorAmountAvailable = false;
    bool attachToTransformActive = false;
    Ref<Transform> transformToAttach;
    Vector3 localOffset;
    Ref<Transform> positionToSpawnObjects;
    bool useEventOnInventoryEmpty = false;
    Event<> eventOnInventoryEmpty;
    bool repeatEventOnInventoryEmpty = false;
    bool eventOnInventoryEmptyActivated = false;
    Ref<engine::Animation> mainAnimation;
    Ref<AudioSource> mainAudioSource;
    Ref<inventoryListManager> mainInventoryListManager;
    Ref<::inventoryBankManager> mainInventoryBankManager;
    Ref<::spawnObject> mainSpawnObject;
    bool useMaxInventoryBankSlotsAmount = false;
    int maxInventoryBankSlotsAmount = 0;
    Ref<playerController> playerControllerManager;
    std::string mainInventoryManagerName = "Main Inventory Manager";
    bool mainInventoryManagerLocated = false;
    Ref<SceneObject> currentPlayer;
    Ref<inventoryManager> currentPlayerInventoryManager;
    Ref<vendorUISystem> currentPlayerVendorUISystem;
    engine::TaskHandle openCoroutine;
    bool firstAnimationPlay = true;
    Ref<usingDevicesSystem> usingDevicesManager;
    Ref<playerComponentsManager> mainPlayerComponentsManager;

    void start() override;

    // Device use.
    void setCurrentPlayer(SceneObject* player);
    void activateInventoryBank();
    void setUsingInventoryBankState(bool state);
    void checkEventOnInventoryEmpty();

    // The store by name: the own stock with `useInventoryFromThisBank`, else the shared bank.
    void addInventoryObjectByName(const std::string& objectName, int amountToAdd);
    int getInventoryObjectAmountByName(const std::string& inventoryObjectName);
    void removeObjectAmountFromInventory(const std::string& objectName, int amountToRemove);
    inventoryStockList& getBankInventoryList() { return bankInventoryList; }
    // The own list, or the shared bank's; null when the point shows the shared bank and there
    // is none.
    inventoryStockList* getBankInventoryListFromFullBank();
    Transform* getPositionToSpawnObjects() const { return positionToSpawnObjects.get(); }
    void spawnRandomObjectFromInventoryBank();

    void playAnimation(bool playForward);
    void playSound(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    void checkGetMainInventoryManager();
    inventoryListManager* findCatalog();
    bool checkGetMainInventoryBankManager();
    void buildOwnStock();
    void deviceUser(SceneObject* player) { setCurrentPlayer(player); }
    engine::Task openOrCloseInventoryBank();
};
