// Named stats: caps by a fixed maximum or by another stat, floors, first-match lookup, the
// notifications with their amounts, handlers in place of the lists, templates and the saved
// amount.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "src/progression/playerStatsSystem.h"
#include "src/progression/stats/generalStatComponent.h"
#include "src/progression/stats/statsSettingsTemplate.h"
#include "tests/support/sceneFixture.h"

namespace {

// Holds one playerStatsSystem per test. add() appends a stat, listen() turns its amount
// notifications into words such as "use 8", and tests check the value together with heard, because
// a value alone does not show which kind of change was reported or with what amount.
class NamedStats : public testing_support::SceneFixture {
  protected:
    playerStatsSystem* stats = nullptr;
    std::vector<std::string> heard;

    void SetUp() override { stats = &objectWith<playerStatsSystem>("Character"); }

    // A negative maxAmount means no cap, while 0 turns the cap on with a maximum of 0. The
    // returned reference points into statInfoList, and a later add() can move the entries, so use
    // it before adding another stat.
    playerStatsSystem::statInfo& add(const std::string& name, float value, float maxAmount = -1) {
        playerStatsSystem::statInfo s;
        s.Name = name;
        s.currentValue = value;
        if (maxAmount >= 0) {
            s.useMaxAmount = true;
            s.maxAmount = maxAmount;
        }
        stats->statInfoList.push_back(std::move(s));
        return stats->statInfoList.back();
    }

    // Records every amount notification of the stat at `index`.
    void listen(size_t index) {
        auto& s = stats->statInfoList[index];
        s.eventToIncreaseStat.addListener(
            [this](float v) { heard.push_back("increase " + num(v)); });
        s.eventToUseStat.addListener([this](float v) { heard.push_back("use " + num(v)); });
        s.eventToAddAmount.addListener([this](float v) { heard.push_back("add " + num(v)); });
    }
    static std::string num(float v) { return std::to_string(static_cast<int>(std::lround(v))); }
};

TEST_F(NamedStats, AbsentNamesAndIndicesAnswerTheNeutralValues) {
    add("Health", 50);
    // Lookup is case-sensitive, and -1 stands for not found. An uncapped stat can fall below 0, as
    // in the change table, so -1 alone is no proof that a stat is absent.
    EXPECT_EQ(stats->getStatValue("health"), -1);
    EXPECT_FALSE(stats->getBoolStatValue("Missing"));
    EXPECT_EQ(stats->getStatName(-1), "");
    EXPECT_EQ(stats->getStatName(1), "");
    EXPECT_EQ(stats->getStatValueByIndex(-1), -1);
    EXPECT_EQ(stats->getStatValueIndex("Missing"), -1);
    EXPECT_EQ(stats->getStatMaxAmountByName("Health"), -1);  // no maximum in use
    stats->increasePlayerStat("Missing", 5);
    EXPECT_EQ(stats->getStatValue("Health"), 50);
}

struct ChangeCase {
    const char* what;
    float start;
    float maximum;  // -1: uncapped
    void (*change)(playerStatsSystem&);
    float expected;
    const char* notification;
};

TEST_F(NamedStats, ChangesClampAndNotifyWithTheirAmounts) {
    // The notification carries the amount asked for, not the one applied: 95 + 10 is capped at 100
    // but reports 10, not 5. A removal reports its size without the sign, so -120 takes 95 to 0
    // and reads as "use 120". The floor of 0 belongs to use and remove; an uncapped increase by -8
    // takes 5 to -3.
    const ChangeCase cases[] = {
        {"capped increase", 95, 100, [](playerStatsSystem& s) { s.increasePlayerStat("S", 10); },
         100, "increase 10"},
        {"capped add", 95, 100,
         [](playerStatsSystem& s) { s.addOrRemovePlayerStatAmount("S", 10); }, 100, "add 10"},
        {"capped remove", 95, 100,
         [](playerStatsSystem& s) { s.addOrRemovePlayerStatAmount("S", -120); }, 0, "use 120"},
        {"uncapped negative increase", 5, -1,
         [](playerStatsSystem& s) { s.increasePlayerStat("S", -8); }, -3, "increase -8"},
        {"use floors at 0", 5, -1, [](playerStatsSystem& s) { s.usePlayerStat("S", 8); }, 0,
         "use 8"},
        {"remove floors at 0", 5, -1,
         [](playerStatsSystem& s) { s.addOrRemovePlayerStatAmount("S", -8); }, 0, "use 8"},
        {"zero counts as a use", 5, -1,
         [](playerStatsSystem& s) { s.addOrRemovePlayerStatAmount("S", 0); }, 5, "use 0"},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.what);
        stats->statInfoList.clear();
        heard.clear();
        add("S", c.start, c.maximum);
        listen(0);
        c.change(*stats);
        EXPECT_FLOAT_EQ(stats->getStatValue("S"), c.expected);
        // Asserted before heard[0] is read; a failure here also ends the remaining rows.
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0], c.notification);
    }
}

TEST_F(NamedStats, AnotherStatCapsAndAnAbsentOneLeavesItUncapped) {
    add("Max Health", 50);
    // The stat's own maximum of 0 gives way to the other stat: 80 becomes 50, not 0.
    auto& h = add("Health", 10, 0);
    h.useOtherStatAsMaxAmount = true;
    h.otherStatAsMaxAmountName = "Max Health";
    stats->updateStatValue("Health", 80);
    EXPECT_EQ(stats->getStatValue("Health"), 50);

    stats->statInfoList[1].otherStatAsMaxAmountName = "Gone";
    stats->updateStatValue("Health", 80);
    EXPECT_EQ(stats->getStatValue("Health"), 80);
    // True although no cap applies, so a true answer does not prove that a limit holds.
    EXPECT_TRUE(stats->isStatOnMaxAmount("Health"));
}

TEST_F(NamedStats, TheFirstOfTwoNamesakesChangesExceptForTheBoolUpdate) {
    add("Twin", 1).statIsAmount = false;
    add("Twin", 2).statIsAmount = false;
    int activations = 0;
    stats->statInfoList[1].eventToActivateBoolStat.addListener([&](bool) { ++activations; });
    stats->increasePlayerStat("Twin", 5);
    stats->enableOrDisableBoolPlayerStat("Twin", true);
    EXPECT_EQ(stats->statInfoList[0].currentValue, 6);
    EXPECT_EQ(stats->statInfoList[1].currentValue, 2);
    EXPECT_TRUE(stats->statInfoList[0].currentBoolState);
    EXPECT_FALSE(stats->statInfoList[1].currentBoolState);
    // updateBoolStatValue goes on past the first match, while increasePlayerStat and
    // enableOrDisableBoolPlayerStat stop there. It also leaves the second twin's activation event
    // alone, even on the change from false to true.
    stats->updateBoolStatValue("Twin", false);
    stats->updateBoolStatValue("Twin", true);
    EXPECT_TRUE(stats->statInfoList[1].currentBoolState);
    EXPECT_EQ(activations, 0);
}

TEST_F(NamedStats, AHandlerReplacesTheListsButTheValueListStillRuns) {
    auto& handler = objectWith<generalStatComponent>("Handler");
    auto& s = add("Money", 0);
    s.useCustomStatTypeForEvents = true;
    s.customStatType = &handler;
    s.useEventToSendValueOnUpdateStat = true;
    std::vector<std::pair<int, float>> updates;
    s.eventToSendValueOnUpdateStat.addListener(
        [&](int index, float value) { updates.emplace_back(index, value); });
    listen(0);

    stats->initializeStatsValues();  // 0
    stats->updateStatValue("Money", 7.9f);
    stats->initializeStatsValues();  // the handler truncates 7.9 to 7
    EXPECT_EQ(handler.currentStatAmount, 7);
    // The handler works in whole amounts: 0.5 counts as 0 and keeps 7, then 2.7 counts as 2 twice,
    // and 7 + 2 + 2 = 11.
    stats->usePlayerStat("Money", 0.5f);
    EXPECT_EQ(handler.currentStatAmount, 7);
    stats->increasePlayerStat("Money", 2.7f);
    stats->increasePlayerStat("Money", 2.7f);
    EXPECT_EQ(handler.currentStatAmount, 11);
    EXPECT_TRUE(heard.empty());
    // One entry, from updateStatValue: initializing, using and increasing do not feed this list.
    // It gets 7.9 uncut, as the truncation is the handler's.
    ASSERT_EQ(updates.size(), 1u);
    EXPECT_EQ(updates[0].first, 0);
    EXPECT_FLOAT_EQ(updates[0].second, 7.9f);
}

TEST_F(NamedStats, InitializationFollowsTheLoadingAndTemplateSwitches) {
    auto& s = add("Strength", 3);
    int initialized = 0;
    s.eventToInitializeStat.addListener([&](float) { ++initialized; });
    stats->initializeStatsOnlyWhenLoadingGame = true;
    stats->initializeStatsValues();
    EXPECT_EQ(initialized, 0);

    // With the template switch the notifications go out even without a template asset.
    stats->initializeValuesWhenNotLoadingFromTemplate = true;
    stats->initializeStatsValues();
    EXPECT_EQ(initialized, 1);

    auto asset = std::make_shared<statsSettingsTemplate>();
    // Entries are matched by name: Strength is at index 0 in the stats and at 1 here, and 12
    // arrives, not 9.
    asset->statTemplateInfoList = {{"Other", 9, true}, {"Strength", 12, false}};
    stats->mainStatsSettingsTemplate = asset;
    std::vector<float> values;
    stats->statInfoList[0].eventToInitializeStat.addListener([&](float v) { values.push_back(v); });
    stats->initializeStatsValues();
    ASSERT_EQ(values.size(), 1u);
    EXPECT_EQ(values[0], 12);

    // Loading skips the template and pushes the loaded value.
    stats->statInfoList[0].currentValue = 4;
    stats->setIsLoadingGameState(true);
    stats->initializeStatsValues();
    EXPECT_EQ(values.back(), 4);
}

TEST_F(NamedStats, TheSavedAmountLeavesOutTheTemporaryExtra) {
    add("Power", 30);
    stats->increaseExtraPlayerStat("Power", 20);
    EXPECT_EQ(stats->getStatValue("Power"), 50);
    EXPECT_EQ(stats->statInfoList[0].extraCurrentValue, 20);
    // 50 - 20 = 30. Saving 50 would turn the temporary extra into a permanent part of the stat.
    EXPECT_EQ(playerStatsSystem::savedAmount(stats->statInfoList[0]), 30);
}

TEST_F(NamedStats, InvalidAmountsAreRefusedWithAWarning) {
    add("Health", 40, 100);
    // NaN compares false with any number, so a plain check against 0 and 100 would not catch it,
    // and infinity would end at the cap of 100. Both are refused instead, and 40 stays.
    stats->increasePlayerStat("Health", std::nanf(""));
    stats->updateStatValue("Health", INFINITY);
    EXPECT_EQ(stats->getStatValue("Health"), 40);
    EXPECT_TRUE(log.contains(
        "WARNING: the stat Health was given an invalid amount in increasePlayerStat, the stat "
        "keeps its value"));
}

TEST_F(NamedStats, InactiveStatsIgnoreChangesButAnswerQueries) {
    add("Health", 40);
    stats->setPlayerStatsActiveState(false);
    stats->increasePlayerStat("Health", 10);
    stats->updateStatValue("Health", 1);
    EXPECT_EQ(stats->getStatValue("Health"), 40);
}

TEST_F(NamedStats, TheTemporalNameCarriesTheNextAmount) {
    add("Ammo", 1);
    stats->setTemporalStatName("Ammo");
    // The first call uses up the name: 1 + 4 = 5, and the second, left without a name, does not
    // take the stat to 9.
    stats->increasePlayerStateOfTemporalStat(4);
    stats->increasePlayerStateOfTemporalStat(4);  // the name was used up
    EXPECT_EQ(stats->getStatValue("Ammo"), 5);
}

}  // namespace
