// The item record and the catalog: construction, reset and copy rules, lookups by name, display
// object, category and element index, and the one catalog per scene.
#include <set>

#include "content/items/demoItemIcons.h"
#include "engine/render/texture2D.h"
#include "engine/ui/rawImage.h"
#include "engine/ui/text.h"
#include "src/devices/deviceStringAction.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "tests/src/items/itemsScene.h"

namespace {

// Pins down what callers of the item record and the catalog rely on. The record tests work on
// loose records made by item(), while the lookup and spawn tests first call buildCatalog(), which
// fills the catalog that the fixture shares with them. Lookups hand back pointers into that
// catalog, so identity is compared as well as content. Where a result only appears on a later
// frame, step() has to run before the check.
class Catalog : public ItemsScene {};

TEST_F(Catalog, recordCopiesResetsAndCatalogCopies) {
    // A record built from a null pointer is valid but unnamed, unlike a default one, which is
    // called "New Object". The -1 in the slot index and the magazine count stands for "none".
    const inventoryInfo fromNothing(nullptr);
    EXPECT_EQ(fromNothing.Name, "");
    EXPECT_TRUE(fromNothing.canBeExamined);
    EXPECT_TRUE(fromNothing.canBeSold);
    EXPECT_EQ(fromNothing.durabilityAmount, 100);
    EXPECT_EQ(fromNothing.quickAccessSlotIndex, -1);
    EXPECT_EQ(fromNothing.projectilesInMagazine, -1);
    EXPECT_EQ(inventoryInfo().Name, "New Object");

    inventoryInfo slot = item("Bolt", 4);
    slot.inventoryObjectPrefab = engine::SceneObject::createTemplate("Bolt Pickup");
    // Building from a pointer is not a full copy: name and amount come across, the prefab
    // reference does not.
    const inventoryInfo copy(&slot);
    EXPECT_EQ(copy.Name, "Bolt");
    EXPECT_EQ(copy.amount, 4);
    EXPECT_EQ(copy.inventoryObjectPrefab.get(), nullptr);

    // Switched on first so that the reset has something to clear.
    slot.canBeUsed = true;
    slot.resetInventoryInfo();
    EXPECT_EQ(slot.Name, "Empty Slot");
    EXPECT_EQ(slot.objectInfo, "It is an empty slot");
    EXPECT_EQ(slot.amount, 0);
    EXPECT_FALSE(slot.canBeExamined);
    EXPECT_FALSE(slot.canBeUsed);
    // The reset is selective: selling stays allowed and the prefab reference survives, while
    // examining and using are switched off.
    EXPECT_TRUE(slot.canBeSold);
    EXPECT_NE(slot.inventoryObjectPrefab.get(), nullptr);

    inventoryInfo target = item("Old", 7);
    target.amountPerUnit = 3;
    // Copying overwrites what describes the item but leaves the target's own counts. The source
    // has amount 1, yet the target keeps its 7 and its 3 per unit, and takes the weight 2.5 and
    // the slot limit 5.
    inventoryInfo::copyInventoryObject(target, item("New", 1, 5, 2.5f));
    EXPECT_EQ(target.Name, "New");
    EXPECT_EQ(target.weight, 2.5f);
    EXPECT_EQ(target.maximumAmountPerSlot, 5);
    EXPECT_EQ(target.amount, 7);
    EXPECT_EQ(target.amountPerUnit, 3);
}

// A slot's widget follows the record: a catalog copy gives it the item's picture, a reset shows it
// as an empty slot.
TEST_F(Catalog, aSlotsWidgetShowsTheCopiedPictureAndThenTheEmptySlot) {
    auto& cell = object("Cell");
    auto& widget = cell.addComponent<inventoryMenuIconElement>();
    widget.icon = &object("Picture", &cell.transform()).addComponent<engine::RawImage>();
    widget.iconName = &object("Name", &cell.transform()).addComponent<engine::Text>();
    widget.amount = &object("Amount", &cell.transform()).addComponent<engine::Text>();
    inventoryInfo slot = item("Bolt", 4);
    // This pointer is the only link between record and widget; the copy and the reset below both
    // reach the widget through it.
    slot.menuIconElement = &widget;
    inventoryInfo source = item("Rivet", 1);
    source.icon = content::itemIcon(content::kBattery);
    // Without this guard, a missing picture would compare equal to an empty widget and the next
    // check would prove nothing.
    ASSERT_NE(source.icon.get(), nullptr);
    inventoryInfo::copyInventoryObject(slot, source);
    EXPECT_EQ(widget.icon->texture.get(), source.icon.get());

    slot.resetInventoryInfo();
    EXPECT_EQ(widget.icon->texture.get(), nullptr);
    EXPECT_EQ(widget.iconName->text, "Empty Slot");
    EXPECT_EQ(widget.amount->text, "0");
    // The reset empties the slot but keeps its widget, so the slot can be filled and drawn again.
    EXPECT_EQ(slot.menuIconElement.get(), &widget);
}

TEST_F(Catalog, lookupsByNameObjectAndCategory) {
    buildCatalog();
    inventoryInfo* kit = catalog->getInventoryInfoFromName(content::kHealthKit);
    ASSERT_NE(kit, nullptr);
    // The two name lookups differ: fetching needs the exact spelling, the existence test ignores
    // case. A true from existInventoryInfoFromName therefore does not promise a record for the
    // same string.
    EXPECT_EQ(catalog->getInventoryInfoFromName("health kit"), nullptr);
    EXPECT_TRUE(catalog->existInventoryInfoFromName("health kit"));
    EXPECT_FALSE(catalog->existInventoryInfoFromName("Medkit"));
    // The display object leads back to the very same record, not to an equal copy.
    EXPECT_EQ(catalog->getInventoryInfoFromInventoryGameObject(kit->inventoryGameObject.get()),
              kit);
    EXPECT_EQ(catalog->getInventoryMeshByName(content::kHealthKit), kit->inventoryGameObject.get());
    EXPECT_NE(catalog->getInventoryPrefabByName(content::kHealthKit), nullptr);
    EXPECT_NE(
        catalog->getInventoryObjectComponentByInventoryGameObject(kit->inventoryGameObject.get()),
        nullptr);

    EXPECT_EQ(catalog->getInventoryObjectAmountPerUnitByName(content::kPistolAmmo), 12);
    // Misses are not reported alike: an unknown name gives 0 units, an object that is no item
    // gives -1.
    EXPECT_EQ(catalog->getInventoryObjectAmountPerUnitByName("Nothing"), 0);
    EXPECT_EQ(catalog->getInventoryAmountPerUnitFromInventoryGameObject(&object("Stone")), -1);
    // The pistol is in the catalog, so -1 here is the answer for a known item, not for a failed
    // lookup.
    EXPECT_EQ(catalog->getMaxDurabilityValueOnObjectByName(content::kPistol), -1);

    // Element indexes count inside each category, not in the flat list.
    EXPECT_EQ(catalog->getInventoryCategoryIndexByName("Keys"), 2);
    EXPECT_EQ(catalog->getInventoryCategoryIndexByName("Food"), -1);
    EXPECT_EQ(catalog->getInventoryInfoIndexByName(content::kCannedFood), 1);
    EXPECT_EQ(catalog->getInventoryInfoIndexByName(content::kPistol), 0);
    const inventoryInfo* key = catalog->getInventoryInfoFromName(content::kDoorKey);
    EXPECT_EQ(key->categoryName, "Keys");
    EXPECT_EQ(key->categoryIndex, 2);
    EXPECT_EQ(key->elementIndex, 0);

    // The catalog's own record: a change is seen by every later lookup.
    kit->amount = 9;
    EXPECT_EQ(catalog->getInventoryInfoFromName(content::kHealthKit)->amount, 9);
}

TEST_F(Catalog, spawnedPickupsCarryTheirRecordAndAmount) {
    buildCatalog();
    engine::SceneObject* pickup = catalog->spawnInventoryObjectByName(
        content::kDoorKey, 3, engine::Vector3(1, 0, 2), engine::Quaternion::identity());
    ASSERT_NE(pickup, nullptr);
    EXPECT_EQ(pickup->name(), "Door Key (inventory)");
    // The pickup component has its amount at once, before any frame has run.
    EXPECT_EQ(pickup->getComponent<pickUpObject>()->amount, 3);
    // The prompt is optional; a pickup without one skips the name check.
    if (auto* prompt = pickup->getComponentInChildren<deviceStringAction>(true)) {
        EXPECT_EQ(prompt->deviceName, content::kDoorKey);
    }
    // The record inside the pickup is checked only after a frame, unlike the amount above.
    step(1);
    EXPECT_EQ(pickup->getComponentInChildren<inventoryObject>()->inventoryObjectInfo.amount, 3);
    EXPECT_EQ(catalog->spawnInventoryObjectByName("Nothing", 1, {}, {}), nullptr);
}

TEST_F(Catalog, aSecondCatalogRemovesItself) {
    buildCatalog();
    auto& second = objectWith<inventoryListManager>("Second Catalog");
    // The second catalog is gone after this frame, so its reference must not be read from here on.
    step(1);
    EXPECT_EQ(inventoryListManager::Instance(), catalog);
    EXPECT_EQ(engine::SceneObject::find("Second Catalog"), nullptr);
    (void)second;
}

TEST_F(Catalog, everyDemoItemCarriesAnIconOfItsOwn) {
    buildCatalog();
    // Holds addresses, so two items sharing one picture would count once.
    std::set<const engine::Texture*> seen;
    for (const char* name :
         {content::kHealthKit, content::kCannedFood, content::kPistolAmmo, content::kDoorKey,
          content::kPistol, content::kBattery, content::kFuelCan}) {
        const inventoryInfo* info = catalog->getInventoryInfoFromName(name);
        ASSERT_NE(info, nullptr) << name;
        const auto* icon = dynamic_cast<const engine::Texture2D*>(info->icon.get());
        // Stops on a missing icon and also on a texture of another type, as the size and pixel
        // reads below need a Texture2D.
        ASSERT_NE(icon, nullptr) << name;
        EXPECT_EQ(icon->width(), 32);
        // Framed: the corner is the light frame, the centre is not.
        EXPECT_NE(icon->getPixel(0, 0), icon->getPixel(16, 16)) << name;
        seen.insert(icon);
    }
    // Seven names were looked up; one shared picture would leave 6.
    EXPECT_EQ(seen.size(), 7u);
    // Built again in another scene, the catalog shares the same pictures.
    EXPECT_EQ(content::itemIcon(content::kBattery),
              catalog->getInventoryInfoFromName(content::kBattery)->icon.get());
}

}  // namespace
