// Money: whole units, spending, the stat mirror, the text events and the counting panel.
#include "engine/ui/text.h"
#include "src/items/vendors/currencySystem.h"
#include "src/progression/playerStatsSystem.h"
#include "tests/support/sceneFixture.h"

namespace {

// These tests follow money through a wallet, the stat that mirrors it and the text shown for it,
// all fed by float amounts that the wallet keeps as whole units. The fixture puts a "Money" stat
// and the wallet on one object, links them, starts recording the text event and then runs one
// frame. Receiving and spending take different routes: only the first is announced. The last test
// adds a panel and watches its number change frame by frame.
class Money : public testing_support::SceneFixture {
  protected:
    currencySystem* wallet = nullptr;
    playerStatsSystem* stats = nullptr;
    // Holds the text of each announced change in order, so an empty list proves that nothing was
    // announced.
    std::vector<std::string> texts;
    void SetUp() override {
        auto& hero = object("Hero");
        stats = &hero.addComponent<playerStatsSystem>();
        playerStatsSystem::statInfo money;
        money.Name = "Money";
        stats->statInfoList.push_back(money);
        wallet = &hero.addComponent<currencySystem>();
        wallet->playerStatsManager = stats;
        wallet->eventOnReceiveMoneyWithString.addListener(
            [this](const std::string& text) { texts.push_back(text); });
        step(1);
    }
};

TEST_F(Money, amountsAreTruncatedAndMirroredIntoTheStat) {
    wallet->increaseTotalMoneyAmount(12.7f);
    EXPECT_EQ(wallet->currentMoneyAmount, 12);
    wallet->increaseTotalMoneyAmount(-12.7f);
    EXPECT_EQ(wallet->currentMoneyAmount, 0);
    // The text keeps the fraction and the sign of the change, although the wallet moved by whole
    // units only.
    EXPECT_EQ(texts, (std::vector<std::string>{"+12.7$", "-12.7$"}));
    wallet->increaseTotalMoneyAmount(100, 0);
    EXPECT_FLOAT_EQ(stats->getStatValue("Money"), 100);
    // Restoring from the stat leaves the stat alone.
    wallet->updateMoneyAmountWithoutUpdatingStatManager(0, 40.9f);
    EXPECT_EQ(wallet->currentMoneyAmount, 40);
    EXPECT_FLOAT_EQ(stats->getStatValue("Money"), 100);
}

TEST_F(Money, aSumThatIsNotANumberOrPastTheRangeHoldsAtItsEdge) {
    // Converting NaN or a float beyond int's range is undefined in C++, so the wallet has to
    // settle the value first. The edge is 2147483520, that is 2^31 - 128, because it is the
    // largest float below 2^31; the largest int itself would round up to 2^31 and no longer fit.
    for (const auto& [sum, held] : {std::pair{std::nanf(""), 0}, std::pair{1e20f, 2147483520},
                                    std::pair{-1e20f, -2147483520}, std::pair{99.9f, 99}}) {
        wallet->initializeMoneyAmount(sum);
        EXPECT_EQ(wallet->currentMoneyAmount, held) << sum;
    }
}

TEST_F(Money, spendingChecksTheWholeAmountAndRaisesNothing) {
    wallet->initializeMoneyAmount(100);
    int received = 0;
    wallet->eventOnReceiveMoney.addListener([&] { ++received; });
    EXPECT_TRUE(wallet->canSpendMoneyAmount(100));
    EXPECT_FALSE(wallet->canSpendMoneyAmount(101));
    // 101.5 is more than the 100 held, so nothing is taken, not even the part that could be paid.
    EXPECT_FALSE(wallet->useMoney(100.5f + 1));
    EXPECT_EQ(wallet->currentMoneyAmount, 100);
    EXPECT_TRUE(wallet->useMoney(100.9f)) << "100.9 spends 100";
    EXPECT_EQ(wallet->currentMoneyAmount, 0);
    EXPECT_FLOAT_EQ(stats->getStatValue("Money"), 0);
    EXPECT_EQ(received, 0);
    // Setting the balance at the start of the test is as silent as spending: neither produced a
    // text.
    EXPECT_TRUE(texts.empty());
}

TEST_F(Money, thePanelCountsInStepsThatGrowWithTheSum) {
    auto& panel = object("Money Panel");
    auto& number = panel.addComponent<engine::Text>();
    wallet->totalMoneyAmountPanel = &panel;
    wallet->totalMoneyAmountText = &number;
    wallet->showTotalMoneyAmountOnChange = true;
    wallet->increaseMoneyTextSmoothly = true;
    // With no wait between counts and no delay before the first, the numbers start to change on
    // the first frames, which the loop below relies on.
    wallet->increaseMoneyTextRate = 0;
    wallet->delayToStartIncreasMoneyText = 0;
    wallet->timeToShowTotalMoneyAmount = 1;
    struct Case {
        float change;
        std::vector<std::string> firstShown;  // the first counted numbers
    };
    // 1800: 1 + 1800 / 900 + 12 = 15 per step; 900: steps of 1; -50 counts down by 1.
    const std::vector<Case> cases = {
        {1800, {"15 $", "30 $"}}, {900, {"1801 $", "1802 $"}}, {-50, {"2699 $", "2698 $"}}};
    // The balance carries over from case to case, 1800, then 2700, then 2650, so the second count
    // starts at 1801 and the third at 2699.
    for (const Case& c : cases) {
        std::vector<std::string> shown;
        wallet->increaseTotalMoneyAmount(c.change);
        for (int frame = 0; frame < 4 && shown.size() < 2; ++frame) {
            step(1);
            // Records a number only when it differs from the last one, so a frame without a count
            // does not fill the list.
            if (shown.empty() || shown.back() != number.text) shown.push_back(number.text);
        }
        EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 2), c.firstShown)
            << c.change;
        // Long enough for the slowest case: 900 counts of 1 at one per frame, and then the second
        // (60 frames) for which the panel stays up before it hides.
        step(1000);
        EXPECT_EQ(number.text, std::to_string(wallet->currentMoneyAmount) + " $");
        EXPECT_FALSE(panel.activeSelf());
    }
}

}  // namespace
