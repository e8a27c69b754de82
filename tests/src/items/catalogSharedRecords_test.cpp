// The catalog's flat list and its categories hold the same record objects: a change made
// through one lookup is seen through every other, and records stay put while the lists grow.
#include "tests/src/items/itemsScene.h"

namespace {

class CatalogSharedRecords : public ItemsScene {};

TEST_F(CatalogSharedRecords, aChangeThroughTheFlatListIsSeenThroughTheCategories) {
    buildCatalog();
    inventoryInfo* flat = catalog->getInventoryInfoFromName(content::kCannedFood);
    inventoryInfo* byCategory =
        catalog->getInventoryInfoFromCategoryListByName(content::kCannedFood);
    ASSERT_NE(flat, nullptr);
    EXPECT_EQ(flat, byCategory);
    const int category = catalog->getInventoryCategoryIndexByName(flat->categoryName);
    ASSERT_GE(category, 0);
    EXPECT_EQ(&catalog->inventoryCategoryInfoList[size_t(category)]
                   .inventoryList[size_t(flat->elementIndex)],
              flat);

    // Renaming through the flat list moves the item for the category walks too.
    flat->Name = "Tinned Beans";
    EXPECT_EQ(catalog->getInventoryInfoFromCategoryListByName("Tinned Beans"), flat);
    EXPECT_EQ(catalog->getInventoryInfoIndexByName("Tinned Beans"), 1);
    EXPECT_EQ(catalog->getInventoryInfoIndexByName(content::kCannedFood), -1);

    // And a change made in a category is seen by the flat-list lookups without a re-index.
    inventoryInfo& ammo = catalog->inventoryCategoryInfoList[1].inventoryList[0];
    ammo.amountPerUnit = 20;
    EXPECT_EQ(catalog->getInventoryObjectAmountPerUnitByName(ammo.Name), 20);
}

// Every record stands once in its category and once in the flat list, in category order.
TEST_F(CatalogSharedRecords, theFlatListIsTheCategoriesRecordsInOrder) {
    buildCatalog();
    std::vector<const inventoryInfo*> fromCategories;
    for (const inventoryCategoryInfo& category : catalog->inventoryCategoryInfoList)
        for (const inventoryInfo& record : category.inventoryList)
            fromCategories.push_back(&record);
    std::vector<const inventoryInfo*> flat;
    for (const inventoryInfo& record : catalog->inventoryList) flat.push_back(&record);
    EXPECT_EQ(flat, fromCategories);
}

// A category that grows (here well past any spare room of its list) keeps the records that
// lookups have handed out: they stay valid and shared, and the new ones join the flat list.
TEST_F(CatalogSharedRecords, recordsHandedOutSurviveACategoryGrowing) {
    buildCatalog();
    inventoryInfo* kit = catalog->getInventoryInfoFromName(content::kHealthKit);
    ASSERT_NE(kit, nullptr);
    const int kitCategory = kit->categoryIndex;
    for (int i = 0; i < 40; ++i)
        catalog->addNewInventoryObject(kitCategory, item("Bandage " + std::to_string(i), 0));
    // Grown without a re-index: the flat list still holds the old records.
    catalog->inventoryCategoryInfoList[size_t(kitCategory)].inventoryList.push_back(
        item("Splint", 0));

    kit->amount = 4;
    EXPECT_EQ(catalog->getInventoryInfoFromName(content::kHealthKit), kit);
    EXPECT_EQ(catalog->getInventoryInfoFromCategoryListByName(content::kHealthKit)->amount, 4);
    inventoryInfo* last = catalog->getInventoryInfoFromName("Bandage 39");
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last, catalog->getInventoryInfoFromCategoryListByName("Bandage 39"));
    EXPECT_EQ(last->categoryIndex, kitCategory);
    EXPECT_EQ(catalog->getInventoryInfoIndexByName("Bandage 39"), last->elementIndex);
    EXPECT_EQ(catalog->getInventoryInfoFromName("Splint"), nullptr);

    catalog->updateSingleInventoryList();
    EXPECT_EQ(catalog->getInventoryInfoFromName(content::kHealthKit), kit);
    EXPECT_NE(catalog->getInventoryInfoFromName("Splint"), nullptr);
    EXPECT_EQ(catalog->inventoryList.size(), [this] {
        size_t n = 0;
        for (const inventoryCategoryInfo& c : catalog->inventoryCategoryInfoList)
            n += c.inventoryList.size();
        return n;
    }());
}

// A character's inventory copies what it takes: its slot's amount never writes into the catalog.
TEST_F(CatalogSharedRecords, anInventorySlotIsACopyOfTheSharedRecord) {
    buildCatalog();
    itemsCharacter hero = character();
    step(1);
    ASSERT_GT(hero.inventory->tryToPickUpObjectByName(content::kCannedFood, 3), 0);
    const inventoryInfo* record = catalog->getInventoryInfoFromName(content::kCannedFood);
    const int catalogAmount = record->amount;
    hero.inventory->inventoryList[0].amount = 1;
    EXPECT_NE(&hero.inventory->inventoryList[0], record);
    EXPECT_EQ(catalog->getInventoryInfoFromCategoryListByName(content::kCannedFood)->amount,
              catalogAmount);
}

}  // namespace
