// A game of numbered scenes for the reward layer: scene 0 is the main menu (no player), every
// other scene has a main player with money and experience. The preferences store lives in a
// folder of the test's own; `restart` starts a new engine on the same store, as a new run of the
// application would.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include <unistd.h>

#include "engine/core/sceneManager.h"
#include "engine/io/preferences.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/managers/playerCharactersManager.h"
#include "src/items/vendors/currencySystem.h"
#include "src/mobile/rewards/RewardManager.h"
#include "tests/support/sceneFixture.h"

class RewardScene : public ::testing::Test {
  protected:
    static constexpr float frame = 1.0f / 60.0f;
    std::filesystem::path folder;
    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::Engine> engine;
    // Set up each new manager before its first frame (presets, settings).
    std::function<void(RewardManager&)> configure;

    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("rewards_" + std::to_string(::getpid()) + "_" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        engine::Preferences::setFolder(folder.string());
        engine::Preferences::deleteAll();
        restart();
    }
    void TearDown() override {
        engine.reset();
        log.reset();
        engine::Preferences::setFolder("");
        std::filesystem::remove_all(folder);
    }

    // A new run: a fresh engine, the scenes registered, the main menu with its reward manager.
    void restart() {
        engine.reset();
        log.reset();  // captures nest: the old one goes before the new one starts
        log = std::make_unique<engine::LogCapture>();
        engine = std::make_unique<engine::Engine>();
        for (int i = 0; i <= 20; ++i)
            engine::SceneManager::registerScene("Scene " + std::to_string(i),
                                                [i] { buildScene(i); });
        auto& rewards = engine::SceneObject::create("Rewards").addComponent<RewardManager>();
        rewards.showDebugPrint = true;
        if (configure) configure(rewards);
        step(1);
    }

    static void buildScene(int index) {
        if (index == 0) return;
        auto& player = engine::SceneObject::create("Player");
        player.setTag("Player");
        auto& registry = player.addComponent<playerComponentsManager>();
        registry.mainCurrencySystem = &player.addComponent<currencySystem>();
        auto& roster =
            engine::SceneObject::create("Roster").addComponent<playerCharactersManager>();
        playerCharactersManager::playerInfo entry;
        entry.playerControllerGameObject = &player;
        roster.playerList.push_back(entry);
    }

    void enter(int scene) {
        engine::SceneManager::loadScene(scene);
        step(1);
    }
    void step(int frames) {
        for (int i = 0; i < frames; ++i) engine->runFrame(frame);
    }
    // Seconds of game time, so the delivery loop gets its turns.
    void wait(float seconds) { step(static_cast<int>(seconds / frame) + 1); }

    RewardManager& rewards() { return *RewardManager::Instance(); }
    int money() {
        auto* player = engine::SceneObject::findWithTag("Player");
        auto* registry = player ? player->getComponent<playerComponentsManager>() : nullptr;
        return registry && registry->getCurrencySystem()
                   ? registry->getCurrencySystem()->currentMoneyAmount
                   : -1;
    }
};
