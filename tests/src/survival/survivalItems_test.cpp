// Items change survival values: a fall in a listed item's count restores its parameters once,
// and an item standing in an active quick-access slot gives its lasting effect.
#include <cmath>
#include <string>
#include <vector>

#include "src/items/inventory/inventoryInfo.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/quickAccess/inventoryQuickAccessSlotsSystem.h"
#include "src/powers/meters/staminaSystem.h"
#include "tests/src/survival/survivalScene.h"

using namespace survival_test;

namespace {

class SurvivalItems : public SurvivalScene {
  protected:
    std::vector<inventoryInfo>& items() {
        return player->getComponent<inventoryManager>()->getInventoryList();
    }
    void hold(const std::string& name, int amount) {
        for (inventoryInfo& slot : items())
            if (slot.Name == name) {
                slot.amount = amount;
                return;
            }
        inventoryInfo slot;
        slot.Name = name;
        slot.amount = amount;
        items().push_back(slot);
    }
    void SetUp() override {
        SurvivalScene::SetUp();
        SurvivalStats::ЭффектПредметаВыживания food;
        food.НазваниеПредмета = "Canned Food";
        food.ВосстановлениеГолода = 25;
        SurvivalStats::ЭффектПредметаВыживания pills;
        pills.НазваниеПредмета = "Iodine Pills";
        pills.УменьшениеРадиации = 50;
        stats->ЭффектыПредметов = {food, pills};
        stats->ВключитьЛоги = true;
    }
};

TEST_F(SurvivalItems, EatingRestoresAPercentOfTheMaximumOncePerFall) {
    hold("Canned Food", 5);
    hold("Iodine Pills", 1);
    stats->Голод.МаксимальноеЗначение = 200;
    stats->Голод.ТекущееЗначение = 100;
    step(1, 0.02f);  // the first count only sets the baseline
    const float start = stats->Голод.ТекущееЗначение;

    // Three units gone between two checks count as one use.
    hold("Canned Food", 2);
    runSeconds(1.1f);
    EXPECT_NEAR(stats->Голод.ТекущееЗначение, start + 50 - 0.1f * 1, 0.11f);
    EXPECT_TRUE(log.contains("Использован предмет: Canned Food, было 5, стало 2"));
    EXPECT_TRUE(log.contains("Восстановлен Голод на 50."));

    // The last unit leaving the inventory counts too.
    stats->Радиация.ТекущееЗначение = 80;
    items().erase(items().begin() + 1);
    runSeconds(1.1f);
    EXPECT_NEAR(stats->Радиация.ТекущееЗначение, 30, 0.2f);
    EXPECT_TRUE(log.contains("Использован/удалён предмет: Iodine Pills"));
}

// A loaded game rebuilds the slots from the saved list: fewer units than a moment ago is not the
// player eating, while a use after the load still counts.
TEST_F(SurvivalItems, ALoadThatLowersACountIsNotAUse) {
    auto& catalog =
        engine::SceneObject::create("Main Inventory Manager").addComponent<inventoryListManager>();
    catalog.inventoryCategoryInfoList.push_back(inventoryCategoryInfo{});
    inventoryInfo food;
    food.Name = "Canned Food";
    catalog.addNewInventoryObject(0, food);
    auto* inventory = player->getComponent<inventoryManager>();
    inventoryListElement saved;
    saved.Name = "Canned Food";
    saved.amount = 1;
    inventory->inventoryListManagerList = {saved};

    hold("Canned Food", 4);
    stats->Голод.ТекущееЗначение = 40;
    runSeconds(1.1f);  // the baseline: four tins
    const float before = stats->Голод.ТекущееЗначение;

    inventory->inventoryList.clear();
    inventory->setInventoryFromInventoryListManager();
    ASSERT_EQ(inventory->getInventoryObjectAmountByName("Canned Food"), 1);
    runSeconds(1.1f);
    EXPECT_NEAR(stats->Голод.ТекущееЗначение, before - 0.1f, 0.11f);
    for (const std::string& line : log.messages())
        EXPECT_EQ(line.find("Использован"), std::string::npos) << line;

    hold("Canned Food", 0);
    runSeconds(1.1f);
    EXPECT_GT(stats->Голод.ТекущееЗначение, before + 20);
    EXPECT_TRUE(log.contains("Использован предмет: Canned Food, было 1, стало 0"));
}

TEST_F(SurvivalItems, AQuickSlotItemGivesItsEffectOnlyWhileActiveAndHeld) {
    auto& bar = player->addComponent<inventoryQuickAccessSlotsSystem>();
    SurvivalStats::ЭффектБыстрогоСлота mask;
    mask.НазваниеПредмета = "Gas Mask";
    mask.СопротивлениеТоксинов = 0.8f;
    mask.УменьшениеЖажды = 0.5f;
    stats->ЭффектыБыстрыхСлотов = {mask};
    step(1, 0.02f);

    inventoryInfo held;
    held.Name = "Gas Mask";
    held.amount = 1;
    // The same item in two slots: the inactive first one is passed over.
    bar.quickAccessSlotInfoList = {{false, held}, {true, held}};
    bar.OnQuickSlotsChanged.invoke();
    EXPECT_TRUE(stats->ЭффектыБыстрыхСлотов[0].Активен);
    EXPECT_FLOAT_EQ(stats->Токсины.Сопротивление, 0.8f);
    EXPECT_TRUE(log.contains("Эффект Gas Mask активирован."));
    // A second check in a row does not apply it twice.
    stats->ПроверитьИзмененияБыстрыхСлотов();
    EXPECT_FLOAT_EQ(stats->Токсины.Сопротивление, 0.8f);

    stats->Жажда.ТекущееЗначение = 50;
    const float hunger = stats->Голод.ТекущееЗначение;
    runSeconds(2);
    // Each tick thirst falls 0.15 and the mask gives back 0.5; hunger counts the ticks.
    const float ticks = std::round((hunger - stats->Голод.ТекущееЗначение) / 0.1f);
    EXPECT_GE(ticks, 1);
    EXPECT_NEAR(stats->Жажда.ТекущееЗначение, 50 + 0.35f * ticks, 1e-3f);

    bar.quickAccessSlotInfoList[1].inventoryInfoAssigned->amount = 0;
    bar.OnQuickSlotsChanged.invoke();
    EXPECT_FALSE(stats->ЭффектыБыстрыхСлотов[0].Активен);
    EXPECT_FLOAT_EQ(stats->Токсины.Сопротивление, 0);
    EXPECT_TRUE(log.contains("Эффект Gas Mask деактивирован."));
}

// The stamina refill bonus rises while the item is held and falls back when it leaves the bar;
// a character without a stamina system only loses that bonus, the others still apply.
TEST_F(SurvivalItems, AQuickSlotStaminaBonusRaisesTheRefillRateWhileHeld) {
    auto& bar = player->addComponent<inventoryQuickAccessSlotsSystem>();
    auto& registry = *player->getComponent<playerComponentsManager>();
    SurvivalStats::ЭффектБыстрогоСлота drink;
    drink.НазваниеПредмета = "Energy Drink";
    drink.БонусРегенерацииВыносливости = 6;
    drink.СопротивлениеРадиации = 0.25f;
    stats->ЭффектыБыстрыхСлотов = {drink};
    step(1, 0.02f);

    inventoryInfo held;
    held.Name = "Energy Drink";
    held.amount = 1;
    bar.quickAccessSlotInfoList = {{true, held}};

    // No stamina system yet: the resistance still applies.
    bar.OnQuickSlotsChanged.invoke();
    EXPECT_FLOAT_EQ(stats->Радиация.Сопротивление, 0.25f);
    bar.quickAccessSlotInfoList.clear();
    bar.OnQuickSlotsChanged.invoke();
    EXPECT_FLOAT_EQ(stats->Радиация.Сопротивление, 0);

    auto& stamina = player->addComponent<staminaSystem>();
    stamina.UIElementsAssigned = false;
    registry.mainStaminaSystem = &stamina;
    const float baseRate = stamina.refillStaminaRate;
    bar.quickAccessSlotInfoList = {{true, held}};
    bar.OnQuickSlotsChanged.invoke();
    EXPECT_FLOAT_EQ(stamina.refillStaminaRate, baseRate + 6);
    stats->ПроверитьИзмененияБыстрыхСлотов();
    EXPECT_FLOAT_EQ(stamina.refillStaminaRate, baseRate + 6);

    bar.quickAccessSlotInfoList[0].inventoryInfoAssigned->amount = 0;
    bar.OnQuickSlotsChanged.invoke();
    EXPECT_FLOAT_EQ(stamina.refillStaminaRate, baseRate);
}

}  // namespace
