// A small survival scene: a game manager and a player with health, an inventory, a collider and
// the survival component, stepped in fixed frames.
#pragma once

#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/physics/boxCollider.h"
#include "engine/physics/rigidbody.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/core/managers/gameManager.h"
#include "src/items/inventory/inventoryManager.h"
#include "src/mobile/survival/SurvivalSessionData.h"
#include "src/mobile/survival/SurvivalStats.h"
#include "tests/support/sceneFixture.h"

namespace survival_test {

using Varnhold::SurvivalStats;
using Stage = SurvivalStats::СтадияПараметра;

// Builds the survival player into the current scene and returns its survival component.
inline SurvivalStats& buildSurvivalPlayer(engine::SceneObject*& playerOut) {
    if (!gameManager::Instance())
        engine::SceneObject::create("Game Manager").addComponent<gameManager>();
    engine::SceneObject& player = engine::SceneObject::create("Player");
    player.setTag("Player");
    player.addComponent<engine::BoxCollider>(engine::Vector3(1, 2, 1));
    player.addComponent<engine::Rigidbody>().setIsKinematic(true);
    auto& registry = player.addComponent<playerComponentsManager>();
    registry.mainHealth = &player.addComponent<health>();
    registry.mainInventoryManager = &player.addComponent<inventoryManager>();
    playerOut = &player;
    return player.addComponent<SurvivalStats>();
}

class SurvivalScene : public testing_support::SceneFixture {
  protected:
    engine::SceneObject* player = nullptr;
    SurvivalStats* stats = nullptr;

    void SetUp() override {
        // The store outlives scenes and engines: each test starts without carried values.
        if (Varnhold::SurvivalSessionData::Instance)
            Varnhold::SurvivalSessionData::Instance->Сбросить();
        stats = &buildSurvivalPlayer(player);
    }
    health& life() { return *player->getComponent<health>(); }
    // Runs whole seconds of game time in 0.02 s frames.
    void runSeconds(float seconds) {
        const int frames = static_cast<int>(seconds / 0.02f + 0.5f);
        step(frames, 0.02f);
    }
};

}  // namespace survival_test
