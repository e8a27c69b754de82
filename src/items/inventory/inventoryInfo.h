// The item record: a catalog entry, one slot of a character's inventory, or a transient copy (a
// pick-up request, the record a dropped object carries, a stock line of a bank or vendor).
#pragma once

#include <string>

#include "src/core/audio/AudioElement.h"
#include "src/prelude.h"

class weaponObjectInfo;
class inventoryMenuIconElement;
class vendorObjectSlotPanelInfo;
namespace engine {
class Button;
}

class inventoryInfo {
  public:
    std::string Name = "New Object";
    // The item's display object: slots of the same item share this reference.
    Ref<SceneObject> inventoryGameObject;
    std::string objectInfo = "New Description";
    Ref<Texture> icon;
    // Units held; a slot with amount 0 is an empty slot.
    int amount = 0;
    // Above 0: each unit is a pack of this many (the cartridges of an ammunition box).
    int amountPerUnit = 0;
    // The amount never falls below 1 when used, combined or removed.
    bool infiniteAmount = false;
    bool storeTotalAmountPerUnit = false;
    bool showAmountPerUnitInAmountText = false;
    bool canBeUsed = false;
    bool canBeEquiped = false;
    bool canBeDropped = false;
    bool canBeCombined = false;
    bool canBeExamined = true;
    bool canBeDiscarded = false;
    bool hideSlotOnMenu = false;
    bool useNewBehaviorOnUse = false;
    std::string newBehaviorOnUseMessage;
    std::string newBehaviorOnUnableToUseMessage;
    bool useNewBehaviorOnCombine = false;
    std::string newBehaviorOnCombineMessage;
    bool useOneUnitOnNewBehaviourCombine = true;
    bool useSoundOnUseObject = false;
    Ref<AudioClip> soundOnUseObject;
    Trelvik::Audio::AudioElement onUseObjectAudioElement;
    bool isEquipped = false;
    int quickAccessSlotIndex = -1;
    bool useDurability = false;
    float durabilityAmount = 100;
    float maxDurabilityAmount = 100;
    bool objectIsBroken = false;
    float sellMultiplierIfObjectIsBroken = 1;
    bool isWeapon = false;
    bool isMeleeWeapon = false;
    bool isMeleeShield = false;
    bool isArmorClothAccessory = false;
    int projectilesInMagazine = -1;
    Ref<weaponObjectInfo> mainWeaponObjectInfo;
    Ref<SceneObject> objectToCombine;
    Ref<SceneObject> combinedObject;
    std::string combinedObjectMessage;
    bool canBeSold = true;
    float vendorPrice = 0;
    bool infiniteVendorAmountAvailable = false;
    std::string categoryName;
    int categoryIndex = 0;
    int elementIndex = 0;
    float sellPrice = 0;
    bool useMinLevelToBuy = false;
    float minLevelToBuy = 0;
    // Weight of one unit.
    float weight = 0;
    bool spawnObject = false;
    bool useCustomObjectToDrop = false;
    Ref<SceneObject> customObjectToDrop;
    Vector3 dropObjectOffset;
    bool cantBeStoredOnInventory = false;
    bool canBeHeld = false;
    bool canBePlaceOnQuickAccessSlot = false;
    bool canBeSetOnQuickSlots = false;
    bool setMaximumAmountPerSlot = false;
    int maximumAmountPerSlot = 0;
    Ref<engine::Button> button;
    Ref<inventoryMenuIconElement> menuIconElement;
    // The item's world template (its pickup).
    Ref<SceneObject> inventoryObjectPrefab;
    Ref<vendorObjectSlotPanelInfo> currentVendorObjectSlotPanelInfo;
    Ref<SceneObject> emptyInventoryPrefab;

    inventoryInfo() = default;
    // The defaults with an empty name and description, then every field of `source` except the
    // menu widgets and templates, which keep their defaults. A null source yields the defaults.
    explicit inventoryInfo(const inventoryInfo* source);

    // Turns the record into an empty slot ("Empty Slot"); widgets, button and templates stay.
    void resetInventoryInfo();
    // Copies the catalog fields of `objectToCopy` into `objectToStore` (amounts, weapon link,
    // magazine, widgets and templates excluded) and returns `objectToStore`.
    static inventoryInfo& copyInventoryObject(inventoryInfo& objectToStore,
                                              const inventoryInfo& objectToCopy);
    // Makes the use sound the clip of its playable element.
    void InitializeAudioElements();

    // The slot's capacity: its own when it sets one, else the inventory's.
    int capacity(int inventoryAmountPerSlot) const {
        return setMaximumAmountPerSlot ? maximumAmountPerSlot : inventoryAmountPerSlot;
    }
};
