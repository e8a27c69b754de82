// A reward given through its giver saves the game on a hidden record of the slot being played:
// the player's shown save, the one continue takes, and the last checkpoint, the one the death
// reload takes, are still there after it; the list stays bounded and mono still reads it.
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/items/vendors/currencySystem.h"
#include "src/mobile/rewards/RewardGiver.h"
#include "src/mobile/rewards/RewardManager.h"
#include "tests/src/save/saveScene.h"

namespace {

using station = saveGameSystem::saveStationInfo;

class RewardSave : public SaveScene {
  protected:
    hero h;
    currencySystem* money = nullptr;
    int givers = 0;

    void SetUp() override {
        SaveScene::SetUp();
        h = build(4);
        h.object->setTag("Player");
        auto& registry = h.object->addComponent<playerComponentsManager>();
        registry.mainSaveGameSystem = h.saves;
        money = &h.object->addComponent<currencySystem>();
        registry.mainCurrencySystem = money;
        h.object->addComponent<engine::BoxCollider>(Vector3(1, 2, 1));
        h.object->addComponent<engine::Rigidbody>().setIsKinematic(true);
        auto& roster = objectWith<playerCharactersManager>("Roster");
        playerCharactersManager::playerInfo entry;
        entry.playerControllerGameObject = h.object;
        roster.playerList.push_back(entry);
        auto& rewards = objectWith<RewardManager>("Rewards");
        RewardPreset gift;
        gift.presetName = "Gift";
        gift.giveMoney = true;
        gift.moneyAmount = 5;
        gift.useLevelRestriction = false;
        gift.giveOnlyOncePerRange = false;
        rewards.allPresets.push_back(std::move(gift));
        step(2);
    }

    // A giver some way off; the player walks into it and back out.
    void walkIntoAGiver() {
        const Vector3 at(40.0f + 10.0f * givers, 0, 0);
        auto& giver = objectWith<RewardGiver>("Giver " + std::to_string(givers++));
        giver.presetName = "Gift";
        giver.transform().setPosition(at);
        giver.sceneObject().addComponent<engine::BoxCollider>(Vector3(2, 2, 2)).setIsTrigger(true);
        step(2);
        const Vector3 from = h.object->transform().position();
        h.object->transform().setPosition(at);
        step(3);
        h.object->transform().setPosition(from);
        step(3);
    }
    void menuSave(int slot, Vector3 where) {
        h.object->transform().setPosition(where);
        h.saves->setSaveGameTransformInfo(&h.object->transform(), true);
        h.saves->selectSaveSlot(slot);
        h.saves->saveGame();
    }
};

// What the player did before the rewards, and what continue and the death reload take after.
struct RewardCase {
    const char* name;
    std::vector<int> menuSlots;  // menu saves made first, in order, at x = 1, 2, ...
    bool checkpoint;             // then a checkpoint save at x = 7
    int continuedSlot;           // the slot continue takes after the rewards
    float continuedX;
};

void PrintTo(const RewardCase& c, std::ostream* os) {
    *os << c.name;
}

class RewardSaveCases : public RewardSave, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardSaveCases, TheRewardsHiddenSaveKeepsTheShownSavesAndTheLastCheckpoint) {
    const RewardCase& c = GetParam();
    float x = 1;
    for (int slot : c.menuSlots) menuSave(slot, Vector3(x++, 0, 0));
    if (c.checkpoint) {
        h.object->transform().setPosition(Vector3(7, 0, 0));
        h.saves->saveGameCheckpoint(nullptr, 3, 0, false, false, false);
    }
    walkIntoAGiver();
    walkIntoAGiver();
    EXPECT_EQ(money->currentMoneyAmount, 10);

    const auto list = readMaster();
    ASSERT_FALSE(list.empty());
    // The rewards saved into the slot being played, on one hidden record, the slot's last.
    EXPECT_FALSE(list.back().showSaveSlot);
    EXPECT_EQ(list.back().saveNumber, c.continuedSlot);
    EXPECT_EQ(
        std::count_if(list.begin(), list.end(), [](const station& s) { return !s.showSaveSlot; }),
        1);
    EXPECT_TRUE(h.saves->isThereSaveSlotsLoaded());

    h.manager->getCurrentSaveList().clear();
    h.saves->continueGame();
    EXPECT_FALSE(log.contains("there is no game to continue"));
    EXPECT_EQ(engine::Preferences::getInt("saveNumber", -1), c.continuedSlot);
    EXPECT_FLOAT_EQ(engine::Preferences::getFloat("saveStationPositionX"), c.continuedX);

    engine::Preferences::deleteAll();
    h.saves->reloadLastCheckpoint();
    if (c.checkpoint) {
        // The checkpoint's slot, which the rewards saved on since.
        EXPECT_EQ(engine::Preferences::getInt("loadingGame", -1), 1);
        EXPECT_EQ(engine::Preferences::getInt("saveNumber", -1), 0);
    } else {
        EXPECT_FALSE(engine::Preferences::hasKey("loadingGame"));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, RewardSaveCases,
                         testing::Values(RewardCase{"AMenuSave", {1}, false, 1, 1},
                                         RewardCase{"SavesToSlotsOneThenTwo", {0, 1}, false, 1, 2},
                                         RewardCase{"ACheckpoint", {}, true, 0, 7}),
                         [](const testing::TestParamInfo<RewardCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(RewardSave, EachSlotKeepsItsNewestRecordOfEachKindOnlyAndMonoReadsThem) {
    for (int i = 0; i < 4; ++i) {
        menuSave(1, Vector3(static_cast<float>(i), 0, 0));
        walkIntoAGiver();
    }
    h.saves->saveGameCheckpoint(nullptr, 2, 0, false, false, false);  // the first free slot: 0
    menuSave(0, Vector3(9, 0, 0));
    const auto list = readMaster();
    std::vector<std::pair<int, bool>> kinds;
    for (const station& s : list) kinds.emplace_back(s.saveNumber, s.showSaveSlot);
    EXPECT_EQ(kinds,
              (std::vector<std::pair<int, bool>>{{1, true}, {1, false}, {0, true}, {0, true}}));
    EXPECT_FLOAT_EQ(list[0].saveStationPositionX, 3);
    EXPECT_TRUE(list[2].isCheckpointSave);
    EXPECT_FALSE(list[3].isCheckpointSave);

    // A load of slot 2 takes its last record, the reward's, whose sections the reward wrote.
    h.manager->getCurrentSaveList().clear();
    h.saves->selectSaveSlot(1);
    h.saves->loadGame();
    EXPECT_EQ(engine::Preferences::getInt("saveNumber", -1), 1);

    if (!savePeer()) GTEST_SKIP() << "mono is not installed";
    const std::string dump = runPeer("master '" + masterList() + "'");
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 4) << dump;
    EXPECT_NE(dump.find("slot 1 chapter"), std::string::npos) << dump;
    EXPECT_NE(dump.find("shown False checkpoint False"), std::string::npos) << dump;
    EXPECT_NE(dump.find("shown True checkpoint True 2"), std::string::npos) << dump;
}

}  // namespace
