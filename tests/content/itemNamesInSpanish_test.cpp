// The items in the player's language: every category and item each level's catalog holds has
// its name and its description in the inventory's table; the inventory screen, its language
// changed while it stands open, writes the items' names again in Spanish and back in English;
// a pickup's line on the HUD reads in the language of its moment.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <unordered_map>

#include "content/items/demoItemCatalog.h"
#include "content/scenes/levelNames.h"
#include "content/ui/menuWidgets.h"
#include "engine/core/objectQueries.h"
#include "engine/input/keyCode.h"
#include "engine/ui/text.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/items/menus/inventoryMenuIconElement.h"
#include "src/items/pickups/pickUpsScreenInfo.h"
#include "src/ui/localization/gameLanguageSelector.h"
#include "src/ui/localization/localizationFileLoader.h"
#include "tests/content/playedByHand.h"
#include "tests/support/demoLevelFixture.h"
#include "tests/support/testSaveFolder.h"

namespace {

std::unordered_map<std::string, std::string> inventoryTable(const std::string& language) {
    QRN::Localization::localizationFileLoader table;
    table.loadFile(content::kInventoryTable, true);
    auto rows = table.GetDictionaryValues(language);
    return rows ? *rows : std::unordered_map<std::string, std::string>{};
}

class ItemNamesInSpanish : public testing_support::DemoLevelFixture,
                           public testing::WithParamInterface<const char*> {
  protected:
    ItemNamesInSpanish() : DemoLevelFixture(GetParam()) {}
    testing_support::TestSaveFolder folder{"item_names_in_spanish"};
};

TEST_P(ItemNamesInSpanish, EveryItemOfTheCatalogHasItsSpanishNameAndDescription) {
    step(5);
    const auto spanish = inventoryTable("Spanish");
    ASSERT_FALSE(spanish.empty()) << "the inventory's table was not read";
    auto* catalog = engine::findObjectOfType<inventoryListManager>();
    ASSERT_NE(catalog, nullptr);
    std::set<std::string> missing;
    const auto expectRow = [&](const std::string& text) {
        const auto row = spanish.find(text);
        if (!text.empty() && (row == spanish.end() || row->second.empty())) missing.insert(text);
    };
    for (const inventoryCategoryInfo& category : catalog->inventoryCategoryInfoList) {
        expectRow(category.Name);
        for (const inventoryInfo& item : category.inventoryList) {
            expectRow(item.Name);
            expectRow(item.objectInfo);
        }
    }
    std::string list;
    for (const std::string& m : missing) list += "\n  \"" + m + "\"";
    EXPECT_TRUE(missing.empty()) << missing.size() << " item texts without Spanish:" << list;
}

INSTANTIATE_TEST_SUITE_P(Levels, ItemNamesInSpanish,
                         testing::Values(content::kCourseLevel, content::kCompoundLevel,
                                         content::kOutskirtsLevel, content::kHarbourLevel,
                                         content::kDepotLevel, content::kProvingLevel));

// The inventory open, the language changed from the Options' selector: the slots' names follow.
class InventoryFollowsTheLanguage : public testing_support::PlayedByHand {
  protected:
    InventoryFollowsTheLanguage() : PlayedByHand(content::kCourseLevel, {"(the player alone)"}) {}
    void TearDown() override {
        if (gameLanguageSelector* selector = gameLanguageSelector::Instance())
            selector->setGameLanguage("English");
        PlayedByHand::TearDown();
    }
    // The names the inventory's slots show now.
    std::set<std::string> slotNames() const {
        std::set<std::string> names;
        for (const inventoryInfo& slot : part<inventoryManager>()->inventoryList)
            if (slot.amount > 0 && slot.menuIconElement)
                if (engine::Text* name = slot.menuIconElement->iconName.get())
                    names.insert(name->text);
        return names;
    }
};

TEST_F(InventoryFollowsTheLanguage, TheOpenInventoryWritesItsItemsNamesAgain) {
    inventoryManager* inventory = part<inventoryManager>();
    ASSERT_NE(inventory, nullptr);
    inventory->addObjectAmountToInventoryByName(content::kHealthKit, 2);
    tap(engine::KeyCode::I);
    step(20);
    EXPECT_TRUE(slotNames().count(content::kHealthKit));
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(2);
    EXPECT_TRUE(slotNames().count("Botiquín"));
    EXPECT_FALSE(slotNames().count(content::kHealthKit));
    gameLanguageSelector::Instance()->setGameLanguage("English");
    step(2);
    EXPECT_TRUE(slotNames().count(content::kHealthKit));
    tap(engine::KeyCode::I);
}

// Walked over in Spanish, a pickup's line on the HUD reads in Spanish, its amount put in.
TEST_F(InventoryFollowsTheLanguage, APickupsLineReadsInTheLanguageOfTheMoment) {
    gameLanguageSelector::Instance()->setGameLanguage("Spanish");
    step(2);
    auto* lines = engine::findObjectOfType<pickUpsScreenInfo>();
    ASSERT_NE(lines, nullptr);
    const engine::Vector3 at = player->transform().position();
    ASSERT_NE(content::placeItemPickup(content::levelItemCatalog(), content::kHealthKit, at.x,
                                       at.y + 0.5f, at.z, 1),
              nullptr);
    inventoryManager* inventory = part<inventoryManager>();
    for (int i = 0; i < 120 && inventory->getInventoryObjectAmountByName(content::kHealthKit) < 1;
         ++i)
        step(1);
    // The line follows the take by a few frames.
    for (int i = 0; i < 30 && lines->textList.empty(); ++i) step(1);
    ASSERT_FALSE(lines->textList.empty()) << "no line on the HUD for the pickup";
    EXPECT_EQ(lines->textList.back().text, "Botiquín x 1 guardado");
}

}  // namespace
