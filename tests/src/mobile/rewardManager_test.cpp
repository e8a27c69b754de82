// The reward manager: entitlements are delivered exactly once per range (or once at all), wait
// for a player and a level of their range, survive a restart, and are gone after a reset.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/io/files.h"
#include "engine/io/jsonRecord.h"
#include "engine/io/preferences.h"
#include "src/mobile/rewards/NewGameMenu.h"
#include "src/mobile/rewards/RewardStateLimits.h"
#include "src/mobile/rewards/RewardToggleTarget.h"
#include "tests/src/mobile/rewardScene.h"

using engine::Preferences;

// Runs each case from an empty store through a list of scenes. Entering a scene builds a new
// player without money, so the amount read there is what that visit paid and not a running total.
TEST_F(RewardScene, AnEntitlementWaitsForItsRangeAndIsPaidOncePerRangeAcrossARestart) {
    struct Case {
        const char* name;
        bool perRange;
        std::vector<LevelRange> ranges;
        // The scenes are entered in this order. Each second number is the money expected in that
        // scene after the delivery loop has had its turn.
        std::vector<std::pair<int, int>> scenesAndMoney;
    };
    // In the overlap case level 6 lies in both ranges and is paid under 2-10, so 7 gets nothing.
    // Level 12 lies in 5-13 alone and is paid, after which 11, where 2-10 no longer reaches, gets
    // nothing. An empty range list accepts any level that has a player.
    const Case cases[] = {
        {"per range", true, {{2, 13}, {14, 15}}, {{3, 30}, {5, 0}, {14, 30}, {15, 0}, {3, 0}}},
        {"once", false, {{2, 13}, {14, 15}}, {{14, 30}, {3, 0}, {15, 0}}},
        // Overlapping ranges: the first in list order that holds the level names the key.
        {"overlap", true, {{2, 10}, {5, 13}}, {{6, 30}, {7, 0}, {12, 30}, {11, 0}}},
        {"any level", false, {}, {{9, 30}, {10, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The store is emptied before the restart, so the new manager does not load the previous
        // case's state.
        Preferences::deleteAll();
        restart();
        rewards().AddEntitlement("coins", {}, 30, 0, 0, c.perRange, c.ranges, {}, {}, false);
        // The main menu has no player: the goods wait, also through a restart.
        wait(2.5f);
        ASSERT_EQ(rewards().currentState().entitlements.size(), 1u);
        // Only what was saved in the preferences reaches the new engine, so a payment after this
        // point proves that the waiting entitlement was stored.
        restart();
        for (auto [scene, paid] : c.scenesAndMoney) {
            enter(scene);
            wait(2.5f);
            EXPECT_EQ(money(), paid) << "in scene " << scene;
        }
        // An entitlement leaves the list once it is used up: after its single payment, or per
        // range when both ranges have been served.
        EXPECT_TRUE(rewards().currentState().entitlements.empty());
    }
}

TEST_F(RewardScene, AnUpdatedEntitlementKeepsTheRangesItServed) {
    rewards().AddEntitlement("daily_Daily_Day3", {}, 30, 0, 0, true, {{2, 13}, {14, 15}}, {}, {},
                             false);
    enter(3);
    wait(2.5f);
    EXPECT_EQ(money(), 30);
    // The same day claimed again: the entry is updated, range 2-13 is not paid a second time.
    rewards().AddEntitlement("daily_Daily_Day3", {}, 50, 0, 0, true, {{2, 13}, {14, 15}}, {}, {},
                             false);
    // Level 4 lies in 2-13, whose delivery is remembered under the same id, so the raised amount
    // is not paid here. Range 14-15 is still open and pays the new 50, not the old 30.
    enter(4);
    wait(2.5f);
    EXPECT_EQ(money(), 0);
    enter(14);
    wait(2.5f);
    EXPECT_EQ(money(), 50);
}

TEST_F(RewardScene, FlagsNeedNoPlayerAndARedeliveryGuardedIdIsNeverTakenAgain) {
    auto& door = engine::SceneObject::create("Day 3 Door");
    auto& toggle = door.addComponent<RewardToggleTarget>();
    toggle.flagName = "Unlock_Day3";
    step(1);
    // One frame lets the toggle run. The flag is unknown at this point, and the door goes
    // inactive.
    EXPECT_FALSE(door.activeSelf());  // no flag yet: the default

    rewards().AddEntitlement("unlock", {}, 0, 0, 0, false, {}, {"Unlock_Day3"}, {}, true);
    // No wait and no player: an entitlement that carries only flags is delivered within the call.
    // The final true guards its id against redelivery, which is why the id appears among the
    // completed ones.
    EXPECT_TRUE(rewards().GetRewardFlag("Unlock_Day3"));
    EXPECT_EQ(rewards().currentState().completedEntitlementIds, std::vector<std::string>{"unlock"});
    // Asks for the flag to be cleared under the completed id. The whole request is ignored, so the
    // flag stays on and nothing is queued.
    rewards().AddEntitlement("unlock", {}, 0, 0, 0, false, {}, {}, {"Unlock_Day3"}, true);
    EXPECT_TRUE(rewards().GetRewardFlag("Unlock_Day3"));
    EXPECT_TRUE(rewards().currentState().entitlements.empty());

    // The toggle reads the flag when it is enabled again, and after a restart the flag is kept.
    door.setActive(true);
    // While the toggle is disabled the door is switched off and on again, and it ends active so
    // that enabling the toggle can take effect. That last step is the one meant to read the flag.
    toggle.setEnabled(false);
    door.setActive(false);
    door.setActive(true);
    toggle.setEnabled(true);
    EXPECT_TRUE(door.activeSelf());
    restart();
    EXPECT_TRUE(rewards().HasRewardFlag("Unlock_Day3"));
    // For a flag that was not stored the caller's second argument comes back.
    EXPECT_FALSE(rewards().GetRewardFlag("Unknown", false));
}

TEST_F(RewardScene, DirectGivesPayAPlayerAtOnceAndQueueWithoutOne) {
    // No player: queued under a fresh id; an item of amount 0 counts as 1.
    EXPECT_TRUE(rewards().GiveMoney(20));
    EXPECT_TRUE(rewards().GiveItem("Medkit", 0));
    // An amount of 0 is refused for money, unlike for items, where it counts as 1. An item without
    // a name is refused whatever its amount. Neither call may add to the queue, so its size below
    // stays at 2.
    EXPECT_FALSE(rewards().GiveMoney(0));
    EXPECT_FALSE(rewards().GiveItem("", 3));
    const auto& queued = rewards().currentState().entitlements;
    ASSERT_EQ(queued.size(), 2u);
    // A search from the end limited to position 0 tests whether the id starts with the prefix.
    EXPECT_EQ(queued[0].id.rfind("money_", 0), 0u);
    // "money_" has 6 characters, so the whole id is 42 long.
    EXPECT_EQ(queued[0].id.size(), std::string("money_").size() + 36);
    EXPECT_EQ(queued[1].items[0].amount, 1);
    enter(2);
    EXPECT_TRUE(rewards().GiveMoney(5));
    // The 5 is there at once, while the queued 20 still waits for the delivery loop. After the
    // wait both are paid, 5 + 20 = 25.
    EXPECT_EQ(money(), 5);
    wait(2.5f);
    EXPECT_EQ(money(), 25);
}

TEST_F(RewardScene, ANewGameResetsEveryRewardAndStartsTheLevel) {
    // The flag is set without a player while the money waits, so the reset has both a flag and an
    // open entitlement to remove.
    rewards().AddEntitlement("coins", {}, 30, 0, 0, true, {{2, 13}}, {"Seen"}, {}, false);
    Preferences::setInt("LastReward", 3);
    Preferences::setInt("loadingGame", 1);
    Preferences::setString(RewardManager::kPendingKey, "{}");
    int resets = 0;
    // The event is static and outlives the test, and the listener refers to a local counter, so
    // the token is needed to take it off again at the end.
    const auto token = RewardManager::onRewardProgressReset.addListener([&] { ++resets; });
    auto& menu = engine::SceneObject::create("New Game").addComponent<NewGameMenu>();
    menu.StartNewGame(2);
    EXPECT_TRUE(rewards().currentState().entitlements.empty());
    EXPECT_FALSE(rewards().HasRewardFlag("Seen"));
    // The count starts at 0 in the emptied store, and one reset raises it by one.
    EXPECT_EQ(RewardManager::GetGeneration(), 1);
    EXPECT_EQ(resets, 1);
    EXPECT_FALSE(Preferences::hasKey("LastReward"));
    EXPECT_FALSE(Preferences::hasKey(RewardManager::kPendingKey));
    // The default of -1 tells a missing key from a stored 0: this key is set back, while the
    // reward keys are removed.
    EXPECT_EQ(Preferences::getInt("loadingGame", -1), 0);
    RewardManager::onRewardProgressReset.removeListener(token);
}

TEST_F(RewardScene, AnOlderPendingRecordIsMigratedAndAnUnreadableStateStartsEmpty) {
    Preferences::setString(RewardManager::kPendingKey, R"({"money": 40, "experience": 0})");
    // The older record is looked for when a manager starts, so it takes a new run to migrate it.
    restart();
    ASSERT_EQ(rewards().currentState().entitlements.size(), 1u);
    EXPECT_EQ(rewards().currentState().entitlements[0].id, "legacy_pending");
    EXPECT_FALSE(Preferences::hasKey(RewardManager::kPendingKey));
    // Compares the beginning of the stored text, which fixes the order of the fields and the form
    // without spaces. It also shows that the migrated state was saved and does not live in memory
    // alone.
    EXPECT_EQ(Preferences::getString(RewardManager::kStateKey)
                  .rfind(R"({"entitlements":[{"id":"legacy_pending","items":[],"money":40,)", 0),
              0u)
        << Preferences::getString(RewardManager::kStateKey);

    // The unreadable text is kept beside the preferences before the empty state replaces it.
    Preferences::setString(RewardManager::kStateKey, "{not json");
    Preferences::save();
    restart();
    EXPECT_TRUE(rewards().currentState().entitlements.empty());
    // The copy's name is the preferences file's path followed by the key, so copies of different
    // keys do not overwrite each other.
    const std::string aside = Preferences::filePath() + ".RewardManager_State.damaged";
    EXPECT_EQ(engine::Files::readAll(aside), "{not json");
    // Both fragments must stand in one message: the key that could not be read and the place where
    // its text was kept.
    const auto warned = [&] {
        for (const std::string& m : log->messages())
            if (m.find("(RewardManager_State) не читается") != std::string::npos &&
                m.find("сохранён в '" + aside + "'") != std::string::npos)
                return true;
        return false;
    };
    EXPECT_TRUE(warned()) << testing::PrintToString(log->messages());
    // The manager keeps working from the empty state. The new entry replaces the unreadable text
    // in the store, while the copy beside it stays as it was.
    rewards().AddEntitlement("coins", {}, 30, 0, 0, false, {}, {}, {}, false);
    EXPECT_NE(Preferences::getString(RewardManager::kStateKey), "{not json");
    EXPECT_EQ(engine::Files::readAll(aside), "{not json");
}

TEST_F(RewardScene, AnOlderPendingRecordPastTheItemBoundKeepsItsFirstItemsAndTheWholeText) {
    // 100 items, past what one entitlement's list holds, and money.
    PendingRewards pending;
    // Each amount is its index plus one, so a kept item shows both which one it is and that its
    // amount was not mixed up.
    for (int i = 0; i < 100; ++i) pending.items.push_back({"Item " + std::to_string(i), i + 1});
    pending.money = 40;
    // The same text is compared with the copy later, which has to match character for character.
    const std::string text = engine::JsonRecord::write(pending, -1);
    Preferences::setString(RewardManager::kPendingKey, text);
    Preferences::save();
    restart();

    ASSERT_EQ(rewards().currentState().entitlements.size(), 1u);
    const Entitlement& migrated = rewards().currentState().entitlements[0];
    EXPECT_EQ(migrated.id, "legacy_pending");
    ASSERT_EQ(migrated.items.size(), RewardStateLimits::maxListEntries);
    // The list holds 64 entries, numbered 0 to 63, so the last one kept is "Item 63" with the
    // amount 64. Cutting the items leaves the money whole.
    EXPECT_EQ(migrated.items.back().itemName, "Item 63");
    EXPECT_EQ(migrated.items.back().amount, 64);
    EXPECT_EQ(migrated.money, 40);
    const std::string aside = Preferences::filePath() + ".RewardManager_Pending.damaged";
    EXPECT_TRUE(log->contains("RewardManager: старая запись наград в '" + Preferences::filePath() +
                              "' (RewardManager_Pending) больше допустимого: предметов 100 "
                              "(допустимо 64); перенесено то, что помещается, полная запись "
                              "сохранена в '" +
                              aside + "'"))
        << testing::PrintToString(log->messages());
    EXPECT_EQ(engine::Files::readAll(aside), text);
    // The record may go because its full text now lies in the copy; otherwise the next start would
    // migrate it again.
    EXPECT_FALSE(Preferences::hasKey(RewardManager::kPendingKey));
}

TEST_F(RewardScene, AnOlderPendingRecordThatCannotBeTakenWholeGoesOnlyOnceItsCopyIsKept) {
    PendingRewards pending;
    // 65 is one more than the list holds, the smallest record that cannot be taken whole.
    pending.items.assign(65, ItemReward{"Medkit", 1});
    const std::string tooLong = engine::JsonRecord::write(pending, -1);
    struct Case {
        const char* name;
        std::string text;
        // Whether writing the copy is made to fail during the first restart.
        bool copyFails;
        const char* problem;
    };
    const Case cases[] = {
        {"unreadable", "{\"items\": [", false, "не читается"},
        {"unreadable, no copy", "{\"items\": [", true, "не читается"},
        {"too long, no copy", tooLong, true, "больше допустимого: предметов 65"},
    };
    // Looks at warnings only, so the same words in an ordinary log line do not count.
    auto warned = [&](std::string_view fragment) {
        for (const engine::LogEntry& e : log->entries())
            if (e.type == engine::LogType::Warning && e.message.find(fragment) != std::string::npos)
                return true;
        return false;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Preferences::deleteAll();
        Preferences::setString(RewardManager::kPendingKey, c.text);
        Preferences::save();
        // Left without its ending, so that the fault below hits every file whose path begins this
        // way and not just the final name.
        const std::string aside = Preferences::filePath() + ".RewardManager_Pending";
        // The copy of an earlier case would pass for this one's.
        std::filesystem::remove(aside + ".damaged");
        if (c.copyFails)
            engine::Files::setFaultHook([&](std::string_view, const std::string& path) {
                return path.rfind(aside, 0) == 0 ? engine::Files::Fault::fail
                                                 : engine::Files::Fault::none;
            });
        restart();
        // Cleared before the second restart, which must be able to write the copy. The hook also
        // refers to a path that lives only for this round.
        engine::Files::setFaultHook({});

        // Holds for the record that is too long as well: without a copy of the whole text not even
        // the part that fits is taken.
        EXPECT_TRUE(rewards().currentState().entitlements.empty());
        EXPECT_TRUE(warned(std::string("(RewardManager_Pending) ") + c.problem))
            << testing::PrintToString(log->messages());
        if (c.copyFails) {
            // Nothing is migrated and the record stays for the next start.
            EXPECT_TRUE(
                warned("сохранить её рядом не удалось, запись оставлена до следующего запуска"));
            EXPECT_EQ(Preferences::getString(RewardManager::kPendingKey), c.text);
            restart();
            // With writing possible again, the long record becomes one entitlement and the
            // unreadable one yields nothing.
            EXPECT_EQ(rewards().currentState().entitlements.size(), c.text == tooLong ? 1u : 0u);
        } else {
            EXPECT_EQ(engine::Files::readAll(aside + ".damaged"), c.text);
        }
        // In every case the record is gone by now, after the first start or after the second, and
        // a copy was written first.
        EXPECT_FALSE(Preferences::hasKey(RewardManager::kPendingKey));
    }
}

TEST_F(RewardScene, AStateOfTooManyEntriesKeepsWhatFitsAndTheWholeTextBesideThePreferences) {
    // 5,000 flag-only entitlements, each guarded against redelivery and setting a flag of its
    // own, and the 5,000 flags: past the bounds of both lists.
    constexpr std::size_t count = 5000;
    // Built from the state's own types and written as JSON, so the stored text is valid and only
    // its size is out of bounds.
    RewardState stored;
    for (std::size_t i = 0; i < count; ++i) {
        Entitlement e;
        e.id = "e" + std::to_string(i);
        e.flagsOn = {"f" + std::to_string(i)};
        e.preventRedelivery = true;
        stored.entitlements.push_back(e);
        // The flag is stored under the name its entitlement will set, but is not switched on here.
        // Only a delivery can make it true later.
        FlagEntry flag;
        flag.name = "f" + std::to_string(i);
        stored.flags.push_back(flag);
    }
    // Does two jobs: 100 keys exceed the 64 a list may hold, and having any key marks this
    // entitlement as already delivered, which matters in the delivery pass below.
    stored.entitlements[0].deliveredKeys.assign(100, "R2_13");
    const std::string text = engine::JsonRecord::write(stored, -1);
    Preferences::setString(RewardManager::kStateKey, text);
    Preferences::save();
    restart();

    constexpr std::size_t bound = RewardStateLimits::maxEntitlements;
    const RewardState& state = rewards().currentState();
    EXPECT_EQ(state.entitlements.size(), bound);
    EXPECT_EQ(state.flags.size(), RewardStateLimits::maxFlags);
    // The entitlement itself is kept and only its list is shortened, from 100 keys to 64.
    EXPECT_EQ(state.entitlements[0].deliveredKeys.size(), RewardStateLimits::maxListEntries);
    const std::string aside = Preferences::filePath() + ".RewardManager_State.damaged";
    EXPECT_TRUE(log->contains(
        "RewardManager: состояние наград в '" + Preferences::filePath() +
        "' (RewardManager_State) больше допустимого: прав 5000 (допустимо 4096), флагов 5000 "
        "(допустимо 4096), прав со списками длиннее 64 элементов 1; оставлено то, что "
        "помещается, полное состояние сохранено в '" +
        aside + "'"))
        << testing::PrintToString(log->messages());
    EXPECT_EQ(engine::Files::readAll(aside), text);
    // The cut state is stored at once: the next start reads it alone and warns no more.
    restart();
    // A reference to the manager's state after this restart, so the checks below the wait see what
    // the delivery changed.
    const RewardState& kept = rewards().currentState();
    EXPECT_EQ(kept.entitlements.size(), bound);
    // A second copy would get this name, so its absence shows that nothing was cut or set aside
    // again.
    EXPECT_FALSE(engine::Files::exists(aside + ".1"));
    // Each restart begins a new log, so these messages belong to the second start alone.
    for (const std::string& message : log->messages())
        EXPECT_EQ(message.find("больше допустимого"), std::string::npos) << message;

    // One delivery pass sets every kept entitlement's flag and records its id once, from the
    // last entitlement to the first.
    wait(2.5f);
    // Every kept entitlement is guarded and has only flags, so one pass empties the list and moves
    // all ids to the completed ones, which have room for the same number.
    EXPECT_TRUE(kept.entitlements.empty());
    ASSERT_EQ(kept.completedEntitlementIds.size(), bound);
    // Going from last to first, the pass records e4095 at the front and e0 at the back.
    EXPECT_EQ(kept.completedEntitlementIds.front(), "e" + std::to_string(bound - 1));
    EXPECT_EQ(kept.completedEntitlementIds.back(), "e0");
    // The kept entitlements set f0 to f4095, names already in the shortened list, so a full flag
    // list needs no new entry.
    EXPECT_EQ(kept.flags.size(), RewardStateLimits::maxFlags);
    // The first had been delivered already (it has keys): removed and recorded, not set again.
    EXPECT_FALSE(rewards().GetRewardFlag("f0"));
    EXPECT_TRUE(rewards().GetRewardFlag("f1"));
    EXPECT_TRUE(rewards().GetRewardFlag("f" + std::to_string(bound - 1)));
    // With a bound of 4096 this is f4096, the first flag past the cut. Its entitlement was cut as
    // well, so nothing brings it back.
    EXPECT_FALSE(rewards().HasRewardFlag("f" + std::to_string(bound)));
    restart();
    EXPECT_EQ(rewards().currentState().completedEntitlementIds.size(), bound);
    // The copy still holds all 5,000 entries after two more starts and a delivery.
    EXPECT_EQ(engine::Files::readAll(aside), text);
}
