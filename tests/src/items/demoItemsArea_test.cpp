// The items area of the demo level run for fixed frames: the pilot walks over the spikes and the
// pickups, uses the health kit with the quick-use key and returns to the open strip.
#include <algorithm>
#include <string>
#include <vector>

#include "content/items/demoItemCatalog.h"
#include "content/scenes/demoItems.h"
#include "content/scenes/demoLevel.h"
#include "engine/core/sceneManager.h"
#include "engine/core/time.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health.h"
#include "src/items/inventoryManager.h"
#include "tests/support/sceneFixture.h"

namespace {

class DemoItemsArea : public testing_support::SceneFixture {
  protected:
    static inline std::vector<std::string> lines;
    engine::SceneObject* player = nullptr;

    void SetUp() override {
        lines.clear();
        content::registerDemoScenes(lines);
        engine::SceneManager::loadScene("DemoLevel");
        step(1);
        player = engine::SceneObject::findWithTag("Player");
        ASSERT_NE(player, nullptr);
    }

    void runUntil(float seconds) {
        while (engine::Time::time() < seconds) step(1);
    }

    bool journalHas(const std::string& text) const {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    }
};

TEST_F(DemoItemsArea, ThePlayerPicksUpUsesTheKitAndReturnsToTheStrip) {
    auto* inventory = player->getComponent<playerComponentsManager>()->getInventoryManager();
    health* life = player->getComponent<playerComponentsManager>()->getHealth();
    ASSERT_NE(inventory, nullptr);
    ASSERT_NE(life, nullptr);
    runUntil(content::kItemsStart);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kDoorKey), -1);
    // Earlier areas of the level may have hurt the player already.
    const float healthBefore = life->healthAmount;
    runUntil(content::kItemsEnd);

    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kDoorKey), 1);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kPistolAmmo), 3);
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kCannedFood), 2);
    // The one kit was used on the wounds of the spikes.
    EXPECT_EQ(inventory->getInventoryObjectAmountByName(content::kHealthKit), -1);
    EXPECT_FLOAT_EQ(life->healthAmount, healthBefore - content::kSpikeDamage + 25);
    EXPECT_TRUE(journalHas("Health Kit x 1 Stored"));
    EXPECT_TRUE(journalHas("Health Kit used: 25 health restored"));
    EXPECT_TRUE(journalHas("Door Key Stored"));

    const engine::Vector3 end = player->transform().position();
    EXPECT_GE(end.z, -4.0f);
    EXPECT_LE(end.z, -1.0f);
    EXPECT_GE(end.x, -6.0f);
    EXPECT_LE(end.x, 16.0f);
}

}  // namespace
