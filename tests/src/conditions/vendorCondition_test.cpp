// The vendor condition: asking whether the character can buy only looks; the price is paid and
// the stock lowered once per use, never on entering the volume or on a refresh.
#include <gtest/gtest.h>

#include "src/core/events/QRNVendorConditionSystem.h"
#include "tests/src/conditions/conditionScene.h"

namespace {

using Lines = std::vector<std::string>;

class VendorCondition : public ConditionScene {
  protected:
    // Stock is finite unless the caller turns on useInfiniteVendorAmount after the volume has been
    // built.
    QRNVendorConditionSystem& vendor(float price, int stock) {
        auto& condition = volume<QRNVendorConditionSystem>("Vending Machine");
        condition.vendorObjectPrice = price;
        condition.vendorObjectAmount = stock;
        return condition;
    }
};

TEST_F(VendorCondition, enteringTheVolumeOnlyLooksAndEachUsePaysOnce) {
    conditionCharacter hero = character("Hero", 100);
    std::vector<std::string> moneyTexts;
    // The listener holds a reference to the local list, so the list is declared first and must
    // outlive the calls made in this test.
    hero.money->eventOnReceiveMoneyWithString.addListener(
        [&](std::string text) { moneyTexts.push_back(text); });
    auto& condition = vendor(30, 1);

    walkIn(hero);
    EXPECT_EQ(lines(), (Lines{"complete", "enter"}));
    // The entry reported "complete", so the condition did evaluate the sale: 30 is within 100 and
    // one unit is left. Money and stock must still be untouched.
    EXPECT_EQ(hero.money->currentMoneyAmount, 100);
    EXPECT_EQ(condition.vendorObjectAmount, 1);

    // A refresh of the character's condition system looks again without paying.
    hero.conditions->refreshConditionSystemCheckStatus();
    EXPECT_EQ(hero.money->currentMoneyAmount, 100);

    // The use (a device asking before it starts) pays and takes the last unit.
    journal.clear();
    EXPECT_TRUE(condition.checkIfConditionCompleteAndReturnResult());
    // The first use pays 100 - 30 = 70 and lowers the stock from 1 to 0.
    EXPECT_EQ(hero.money->currentMoneyAmount, 70);
    EXPECT_EQ(condition.vendorObjectAmount, 0);
    EXPECT_EQ(hero.money->customMoneyChangeSpeed, 20);
    // The price is a float, yet the text shows it without decimals, with the minus sign in front
    // and the currency sign behind.
    EXPECT_EQ(moneyTexts, (Lines{"-30$"}));

    // Out of stock: false, and it costs nothing.
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
    // The 70 left would still cover a price of 30, so the refusal comes from the empty stock
    // alone.
    EXPECT_EQ(hero.money->currentMoneyAmount, 70);
    EXPECT_EQ(condition.vendorObjectAmount, 0);
    EXPECT_EQ(lines(), (Lines{"complete", "not complete"}));
}

TEST_F(VendorCondition, walkingInAndOutRepeatedlyNeverCharges) {
    conditionCharacter hero = character("Hero", 50);
    auto& condition = vendor(20, 5);
    // Leaving clears the character, so each visit evaluates afresh and writes "complete" again. A
    // charge on entry would show at once: one visit would leave 30 of the 50 and 4 of the 5 units.
    for (int visit = 0; visit < 3; ++visit) {
        walkIn(hero);
        walkOut(hero);
    }
    EXPECT_EQ(hero.money->currentMoneyAmount, 50);
    EXPECT_EQ(condition.vendorObjectAmount, 5);
    EXPECT_EQ(lines(), (Lines{"complete", "enter", "exit", "complete", "enter", "exit", "complete",
                              "enter", "exit"}));
}

TEST_F(VendorCondition, usesThroughTheConditionSystemPayAndStockRulesHold) {
    struct Case {
        const char* label;
        int money;
        float price;
        int stock;
        bool infinite;
        bool expected;
        int moneyAfter;
        int stockAfter;
    };
    // Money equal to the price is enough: 30 - 30 = 0. A refused sale changes neither side, as
    // with 29 against 30. A negative stock means none left, not unlimited. Infinite stock is paid
    // for (100 - 30 = 70), but its count stays at 0. A price of 0 can be met with an empty purse
    // and still uses up a unit, 1 to 0.
    const Case cases[] = {
        {"exact money buys", 30, 30, 2, false, true, 0, 1},
        {"too little money", 29, 30, 2, false, false, 29, 2},
        {"no stock", 100, 30, 0, false, false, 100, 0},
        {"negative stock", 100, 30, -1, false, false, 100, -1},
        {"infinite stock ignores the count", 100, 30, 0, true, true, 70, 0},
        {"free item", 0, 0, 1, false, true, 0, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.label);
        // Each case compares the whole journal with a single line, so the results of the case
        // before must be gone.
        journal.clear();
        conditionCharacter hero = character(std::string("Hero ") + test.label, test.money);
        auto& condition = volume<QRNVendorConditionSystem>(test.label, Vector3(100, 0, 0));
        condition.vendorObjectPrice = test.price;
        condition.vendorObjectAmount = test.stock;
        condition.useInfiniteVendorAmount = test.infinite;
        condition.setCurrentPlayer(hero.object);
        // Both links are made by hand here, in place of walking in: the condition gets its
        // character, and the character's system gets the condition it will ask. Neither step
        // writes a result, so the one line expected below belongs to the request.
        hero.conditions->setCurrentQRNConditionInfo(&condition);
        // The character's own request is a use.
        hero.conditions->checkIfConditionComplete();
        EXPECT_EQ(lines(), (Lines{test.expected ? "complete" : "not complete"}));
        EXPECT_EQ(hero.money->currentMoneyAmount, test.moneyAfter);
        EXPECT_EQ(condition.vendorObjectAmount, test.stockAfter);
    }
}

TEST_F(VendorCondition, infiniteStockPaysOnEveryUse) {
    conditionCharacter hero = character("Hero", 100);
    auto& condition = vendor(40, 0);
    condition.useInfiniteVendorAmount = true;
    condition.setCurrentPlayer(hero.object);
    EXPECT_TRUE(condition.checkIfConditionCompleteAndReturnResult());
    EXPECT_TRUE(condition.checkIfConditionCompleteAndReturnResult());
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
    // Two sales go through, 100 - 40 = 60 and 60 - 40 = 20. The third fails because 20 is less
    // than 40, and nothing is taken from the rest. The stock of 0 does not stop any of them.
    EXPECT_EQ(hero.money->currentMoneyAmount, 20);
}

TEST_F(VendorCondition, aCharacterWithoutMoneyCannotBuy) {
    conditionCharacter hero = character("Hero", 100);
    hero.registry->mainCurrencySystem = nullptr;
    // A price of 0 with one unit in stock is sold even to an empty purse in the table above. The
    // refusal here therefore rests on the missing currency system, and the unit must stay in
    // stock.
    auto& condition = vendor(0, 1);
    condition.setCurrentPlayer(hero.object);
    EXPECT_FALSE(condition.checkIfConditionCompleteAndReturnResult());
    EXPECT_EQ(condition.vendorObjectAmount, 1);
}

}  // namespace
