// The player's crafting goes with him into every level: the recipe he learnt in the outskirts,
// where only learnt recipes are offered to him, is still his in the harbour, reached through the
// level door and built again from a slot (the inventory's save section keeps his crafting's
// state, which a level without his crafting dropped).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "src/character/playerComponentsManager.h"
#include "src/items/crafting/craftingSystem.h"
#include "tests/content/arrivedInTheHarbour.h"

namespace {

class PlayerCrafting : public testing_support::ArrivedInTheHarbour {
  protected:
    void beforeTheDoor() override {
        auto* crafting = part<craftingSystem>();
        ASSERT_NE(crafting, nullptr) << "no crafting in the outskirts";
        crafting->setUseOnlyBlueprintsUnlockedState(true);
        crafting->addNewBlueprintsUnlockedElement(content::kHealthKit);
    }
};

TEST_F(PlayerCrafting, TheRecipeHeLearntBeforeTheDoorIsStillHis) {
    auto* crafting = part<craftingSystem>();
    ASSERT_NE(crafting, nullptr);
    EXPECT_EQ(part<playerComponentsManager>()->getCraftingSystem(), crafting);
    EXPECT_TRUE(crafting->isUseOnlyBlueprintsUnlockedActive());
    EXPECT_EQ(crafting->getBlueprintsUnlockedListValue(),
              (std::vector<std::string>{content::kHealthKit}));
}

}  // namespace
