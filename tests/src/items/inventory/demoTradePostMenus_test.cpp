// The trade post's menus in the whole course go through the player's menu hub: while the
// vendor, bank or crafting menu is open the player cannot walk, even with the stick pushed,
// and the crafting panel is the hub's own, made by it with the hub handed to it.
#include <functional>
#include <string>

#include "content/levels/course/demoTradePost.h"
#include "engine/ui/rectTransform.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/input/playerInputManager.h"
#include "src/items/bank/inventoryBankUISystem.h"
#include "src/items/crafting/craftingSystem.h"
#include "src/items/crafting/craftingUISystem.h"
#include "src/items/vendors/vendorUISystem.h"
#include "src/ui/pause/menuPause.h"
#include "tests/support/demoLevelFixture.h"

namespace {

class DemoTradePostMenus : public testing_support::DemoLevelFixture {
  protected:
    // Runs until the journal has `text` from the trade post (false when the area ends first).
    bool runUntilLine(const std::string& text) {
        while (content::levelTime() < content::kTradeEnd) {
            if (lineOf(text, "trade") >= 0) return true;
            step(1);
        }
        return false;
    }
    // The stick pushed forward for half a second, as a finger on it would; how far the
    // player went.
    float walkedWithTheStickPushed() {
        auto* router = player->getComponent<playerInputManager>();
        const engine::Vector3 from = player->transform().position();
        for (int i = 0; i < 30; ++i) {
            router->manualMovementVerticalInput = 1;
            step(1);
        }
        router->manualMovementVerticalInput = 0;
        engine::Vector3 moved = player->transform().position() - from;
        moved.y = 0;
        return moved.magnitude();
    }
};

TEST_F(DemoTradePostMenus, ThePlayerCannotWalkWhileATradeMenuIsOpen) {
    runUntil(content::kTradeStart);
    // Looked up once the course has been built again by its save point's load.
    auto* registry = player->getComponent<playerComponentsManager>();
    auto* hub = registry->getPauseManager();
    ASSERT_NE(hub, nullptr);
    vendorUISystem* vendor = registry->getVendorUISystem();
    inventoryBankUISystem* bank = registry->mainInventoryBankUISystem.get();
    craftingUISystem* crafting = registry->getCraftingSystem()->mainCraftingUISystem.get();
    ASSERT_TRUE(vendor && bank && crafting);
    EXPECT_EQ(vendor->pauseManager.get(), hub);
    EXPECT_EQ(bank->pauseManager.get(), hub);
    EXPECT_EQ(crafting->pauseManager.get(), hub) << "the hub made the crafting panel";
    EXPECT_EQ(hub->getIngameMenuPanelByName(crafting->menuPanelName), crafting);

    struct Menu {
        const char* opened;
        std::function<bool()> isOpen;
    };
    const Menu menus[] = {
        {"press E at the counter", [&] { return vendor->menuOpened; }},
        {"press E at the bank chest", [&] { return bank->menuOpened; }},
        {"press E at the workbench", [&] { return crafting->menuOpened; }},
    };
    for (const Menu& menu : menus) {
        SCOPED_TRACE(menu.opened);
        ASSERT_TRUE(runUntilLine(menu.opened));
        for (int i = 0; i < 10 && !menu.isOpen(); ++i) step(1);
        ASSERT_TRUE(menu.isOpen());
        EXPECT_TRUE(hub->playerMenuActive);
        EXPECT_LT(walkedWithTheStickPushed(), 0.05f);
    }
    // The hub's copy of the crafting panel sits where the area's other panels do: the middle
    // of the trade post's canvas.
    auto* vendorPanel = vendor->vendorMenu->getComponent<engine::RectTransform>();
    auto* craftingPanel = crafting->menuPanelObject->getComponent<engine::RectTransform>();
    ASSERT_TRUE(vendorPanel && craftingPanel);
    const auto a = vendorPanel->worldCorners(), b = craftingPanel->worldCorners();
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(a[i].x, b[i].x, 0.5f) << i;
        EXPECT_NEAR(a[i].y, b[i].y, 0.5f) << i;
    }
}

}  // namespace
