#include "content/items/demoItemCatalog.h"

#include <functional>
#include <tuple>
#include <utility>

#include "content/items/demoItemIcons.h"

#include "content/scenes/levelElements.h"
#include "engine/core/debug.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/sphereCollider.h"
#include "engine/render/texture2D.h"
#include "src/character/appearance/armorClothOnInventory.h"
#include "src/character/appearance/armorClothPickup.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryObject.h"
#include "src/items/itemBehaviours/ammoOnInventory.h"
#include "src/items/itemBehaviours/healthOnInventory.h"
#include "src/items/itemBehaviours/vehicleFuelOnInventory.h"
#include "src/items/itemBehaviours/weaponOnInventory.h"
#include "src/items/pickupKinds/ammoPickup.h"
#include "src/items/pickupKinds/healthPickup.h"
#include "src/items/pickupKinds/inventoryPickup.h"
#include "src/items/pickupKinds/vehicleFuelPickup.h"
#include "src/items/pickupKinds/weaponPickup.h"
#include "src/items/pickups/pickUpObject.h"

namespace content {
namespace {

using engine::SceneObject;

// The world template of an item: the pickup with its trigger and kind on the root, and the item
// component holding the record on a child. `addKind` adds the pickup kind (and any behaviour).
SceneObject& pickupTemplate(const std::string& name,
                            const std::function<void(SceneObject&, inventoryObject&)>& addKind) {
    SceneObject& root = SceneObject::createTemplate(name + " Pickup");
    root.addComponent<engine::SphereCollider>(0.8f).setIsTrigger(true);
    auto& pickup = root.addComponent<pickUpObject>();
    pickup.staticPickUp = true;
    pickup.moveToPlayerOnTrigger = true;
    SceneObject& itemChild = SceneObject::createTemplate(name + " Item", &root.transform());
    auto& item = itemChild.addComponent<inventoryObject>();
    addKind(root, item);
    return root;
}

inventoryInfo record(const std::string& name, const std::string& description, float weight) {
    inventoryInfo info;
    info.Name = name;
    info.objectInfo = description;
    info.weight = weight;
    info.canBeDropped = true;
    info.canBeDiscarded = true;
    info.inventoryGameObject = SceneObject::createTemplate(name + " Mesh");
    info.icon = itemIcon(name);
    return info;
}

// How a healing item is charged: a medical one only the units the missing health takes, so it
// refuses to be used at full health; food whatever the health is, since it does more than heal
// (the survival stats take a fall of its stock as a meal).
enum class Charge { forHealthTaken, always };

// A consumable that heals `perUnit` health a unit.
inventoryInfo healingItem(const std::string& name, const std::string& description, float weight,
                          int perUnit, const std::string& usedMessage, Charge charge) {
    inventoryInfo info = record(name, description, weight);
    info.amountPerUnit = perUnit;
    info.canBeUsed = true;
    info.canBePlaceOnQuickAccessSlot = true;
    info.useNewBehaviorOnUse = true;
    info.newBehaviorOnUseMessage = usedMessage;
    info.newBehaviorOnUnableToUseMessage = "Health is already full";
    info.inventoryObjectPrefab =
        pickupTemplate(name, [name, charge](SceneObject& root, inventoryObject& item) {
            auto& kind = root.addComponent<healthPickup>();
            kind.storePickupOnInventory = true;
            kind.objectTakenAsInventoryMessage = name + " x -AMOUNT- Stored";
            auto& behaviour = root.addComponent<healthOnInventory>();
            behaviour.mainInventoryObject = &item;
            behaviour.useOnlyAmountNeeded = charge == Charge::forHealthTaken;
            item.mainObjectOnInventory = &behaviour;
        });
    return info;
}

}  // namespace

SceneObject& storedItemPickupTemplate(const std::string& name) {
    return pickupTemplate(name, [](SceneObject& root, inventoryObject&) {
        auto& kind = root.addComponent<inventoryPickup>();
        kind.storePickupOnInventory = true;
        kind.useCustomPickupMessage = false;
    });
}

inventoryListManager& levelItemCatalog() {
    if (auto* existing = engine::findObjectOfType<inventoryListManager>()) return *existing;
    return buildDemoItemCatalog();
}

inventoryListManager& buildDemoItemCatalog() {
    SceneObject& manager = SceneObject::create(inventoryListManager::getMainManagerName());
    auto& catalog = manager.addComponent<inventoryListManager>();

    inventoryCategoryInfo consumables;
    consumables.Name = "Consumables";
    consumables.inventoryList.push_back(
        healingItem(kHealthKit, "Bandages and a disinfectant spray. Restores 25 health.", 0.5f, 25,
                    "Health Kit used: -AMOUNT- health restored", Charge::forHealthTaken));
    consumables.inventoryList.back().setMaximumAmountPerSlot = true;
    consumables.inventoryList.back().maximumAmountPerSlot = 5;
    // Eaten at full health too: the message does not claim the health it may not have given.
    consumables.inventoryList.push_back(healingItem(kCannedFood,
                                                    "A tin of beans. Restores 10 health.", 0.4f, 10,
                                                    "Canned Food eaten", Charge::always));
    // Drunk at full health too: the survival stats take a fall of its stock as a drink.
    consumables.inventoryList.push_back(
        healingItem(kWaterBottle, "A bottle of clean water. Quenches thirst, restores 5 health.",
                    0.5f, 5, "Water Bottle drunk", Charge::always));

    inventoryCategoryInfo ammunition;
    ammunition.Name = "Ammunition";
    inventoryInfo ammo = record(kPistolAmmo, "A box of 12 pistol cartridges.", 0.2f);
    ammo.amountPerUnit = 12;
    ammo.setMaximumAmountPerSlot = true;
    ammo.maximumAmountPerSlot = 10;
    // Combined with the pistol in the menu, a box loads what the pistol takes.
    ammo.canBeCombined = true;
    ammo.useNewBehaviorOnCombine = true;
    ammo.newBehaviorOnCombineMessage = "A box of -AMOUNT- cartridges goes into the -OBJECT-";
    ammo.inventoryObjectPrefab =
        pickupTemplate(kPistolAmmo, [](SceneObject& root, inventoryObject& item) {
            auto& kind = root.addComponent<ammoPickup>();
            kind.ammoName = kPistol;
            kind.storePickupOnInventory = true;
            kind.objectTakenAsInventoryMessage = std::string(kPistolAmmo) + " x -AMOUNT- Stored";
            auto& behaviour = root.addComponent<ammoOnInventory>();
            behaviour.mainInventoryObject = &item;
            behaviour.mainAmmoPickup = &kind;
            behaviour.ammoName = kPistol;
            item.mainObjectOnInventory = &behaviour;
        });
    ammunition.inventoryList.push_back(ammo);

    inventoryCategoryInfo keys;
    keys.Name = "Keys";
    inventoryInfo key = record(kDoorKey, "Opens the storehouse door.", 0.05f);
    key.canBeUsed = true;
    key.canBeDropped = false;
    key.canBeDiscarded = false;
    key.setMaximumAmountPerSlot = true;
    key.maximumAmountPerSlot = 1;
    key.inventoryObjectPrefab = &storedItemPickupTemplate(kDoorKey);
    keys.inventoryList.push_back(key);

    inventoryCategoryInfo weapons;
    weapons.Name = "Weapons";
    inventoryInfo pistol = record(kPistol, "A 9 mm pistol.", 1.2f);
    pistol.isWeapon = true;
    pistol.canBeEquiped = true;
    pistol.canBeCombined = true;
    pistol.setMaximumAmountPerSlot = true;
    pistol.maximumAmountPerSlot = 1;
    pistol.inventoryObjectPrefab =
        pickupTemplate(kPistol, [](SceneObject& root, inventoryObject& item) {
            auto& kind = root.addComponent<weaponPickup>();
            kind.weaponName = kPistol;
            kind.useCustomPickupMessage = false;
            auto& behaviour = root.addComponent<weaponOnInventory>();
            behaviour.mainInventoryObject = &item;
            behaviour.weaponName = kPistol;
            behaviour.mainWeaponPickup = &kind;
            item.mainObjectOnInventory = &behaviour;
        });
    weapons.inventoryList.push_back(pistol);

    // Parts that machines in the world take: batteries for sockets, fuel for tanks.
    inventoryCategoryInfo parts;
    parts.Name = "Parts";
    inventoryInfo battery = record(kBattery, "A charged 12 V battery.", 0.8f);
    battery.canBeUsed = true;
    battery.inventoryObjectPrefab =
        pickupTemplate(kBattery, [](SceneObject& root, inventoryObject&) {
            auto& kind = root.addComponent<inventoryPickup>();
            kind.storePickupOnInventory = true;
            kind.useCustomPickupMessage = false;
        });
    parts.inventoryList.push_back(battery);
    inventoryInfo fuel = record(kFuelCan, "A can of 25 litres of fuel.", 1.5f);
    fuel.canBeUsed = true;
    fuel.amountPerUnit = kFuelCanLitres;
    fuel.setMaximumAmountPerSlot = true;
    fuel.maximumAmountPerSlot = 4;
    fuel.inventoryObjectPrefab = pickupTemplate(kFuelCan, [](SceneObject& root, inventoryObject&) {
        // On foot the can is stored; a vehicle driving over it fills its tank.
        auto& kind = root.addComponent<vehicleFuelPickup>();
        kind.useCustomPickupMessage = false;
        auto* pickup = root.getComponent<pickUpObject>();
        pickup->useAmountPerUnit = true;
        pickup->amountPerUnit = kFuelCanLitres;
        root.addComponent<vehicleFuelOnInventory>();
    });
    parts.inventoryList.push_back(fuel);
    // A kit the player sets up on the ground as a campfire; ore a station extracts and the
    // ingot a furnace makes of it.
    for (const auto& [name, description, weight] :
         {std::tuple{kCampfireKit, "Stones, tinder and a grate for a campfire.", 2.0f},
          std::tuple{kIronOre, "Lumps of raw iron ore.", 1.0f},
          std::tuple{kIronIngot, "A bar of smelted iron.", 1.2f}}) {
        inventoryInfo part = record(name, description, weight);
        part.canBeUsed = true;
        part.inventoryObjectPrefab = &storedItemPickupTemplate(name);
        parts.inventoryList.push_back(part);
    }

    // Armor and cloth, worn through the character's armor and cloth system. The category comes
    // last, so the categories before it keep their indexes in older saves.
    inventoryCategoryInfo armor;
    armor.Name = "Armor";
    inventoryInfo vest =
        record(kArmorVest, "A padded vest with steel plates. Halves bullet damage.", 3.0f);
    vest.canBeEquiped = true;
    vest.isArmorClothAccessory = true;
    vest.canBePlaceOnQuickAccessSlot = true;
    vest.setMaximumAmountPerSlot = true;
    vest.maximumAmountPerSlot = 1;
    vest.inventoryObjectPrefab =
        pickupTemplate(kArmorVest, [](SceneObject& root, inventoryObject& item) {
            auto& kind = root.addComponent<armorClothPickup>();
            kind.objectName = kArmorVest;
            kind.categoryName = kTorsoCategory;
            kind.storePickupOnInventory = true;
            kind.useCustomPickupMessage = false;
            auto& behaviour = root.addComponent<armorClothOnInventory>();
            behaviour.mainArmorClothPickup = &kind;
            item.mainObjectOnInventory = &behaviour;
        });
    armor.inventoryList.push_back(vest);

    // Tools: a flashlight that takes one of the batteries when the two are combined in the
    // inventory menu. Last again, for the indexes of older saves.
    inventoryCategoryInfo tools;
    tools.Name = "Tools";
    inventoryInfo lit = record(kLitFlashlight, "A flashlight with a fresh battery.", 0.6f);
    lit.canBeExamined = true;
    lit.inventoryObjectPrefab = storedItemPickupTemplate(kLitFlashlight);
    inventoryInfo& cell = parts.inventoryList.front();
    inventoryInfo torch = record(kFlashlight, "A flashlight. It needs a battery.", 0.4f);
    torch.canBeExamined = true;
    torch.inventoryObjectPrefab = storedItemPickupTemplate(kFlashlight);
    for (auto [self, other] : {std::pair{&torch, &cell}, std::pair{&cell, &torch}}) {
        self->canBeCombined = true;
        self->objectToCombine = other->inventoryGameObject;
        self->combinedObject = lit.inventoryObjectPrefab;
        self->combinedObjectMessage = "The battery goes into the flashlight";
    }
    inventoryInfo rope = record(kRope, "A coil of strong rope.", 0.5f);
    rope.inventoryObjectPrefab = storedItemPickupTemplate(kRope);
    tools.inventoryList = {torch, lit, rope};

    // Stations: machines set down with the placement and linked there, carried and never
    // dropped. Their pickups, stored straight away, come last among the templates, so the
    // others keep their numbers; last again, for the indexes of older saves.
    inventoryCategoryInfo stations;
    stations.Name = "Stations";
    for (const auto& [name, description, weight] :
         {std::tuple{kGeneratorKit, "A small generator that powers a machine linked to it.", 4.0f},
          std::tuple{kWorkLampKit, "A work lamp that lights while it is powered.", 1.5f}}) {
        inventoryInfo station = record(name, description, weight);
        station.canBeDropped = false;
        station.inventoryObjectPrefab = storedItemPickupTemplate(name);
        stations.inventoryList.push_back(station);
    }

    catalog.inventoryCategoryInfoList = {consumables, ammunition, keys,  weapons,
                                         parts,       armor,      tools, stations};
    catalog.updateInventoryList();
    return catalog;
}

SceneObject* placeItemPickup(inventoryListManager& catalog, const std::string& itemName, float x,
                             float y, float z, int amount) {
    SceneObject* pickup = catalog.spawnInventoryObjectByName(
        itemName, amount, engine::Vector3(x, y, z), engine::Quaternion::identity());
    if (!pickup) {
        engine::Debug::logWarning("WARNING: no pickup of " + itemName + " in the item catalog");
        return nullptr;
    }
    makePickupPersistent(*pickup);
    return pickup;
}

}  // namespace content
