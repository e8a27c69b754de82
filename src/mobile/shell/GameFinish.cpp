/*
 * Stores the target in LoadLevel::levelName before the scene change, since GameLoading reads it
 * there; colliders without the "Player" tag are ignored.
 */
#include "src/mobile/shell/GameFinish.h"

#include "engine/core/sceneManager.h"
#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/mobile/shell/LoadLevel.h"

void GameFinish::onTriggerEnter(engine::Collider& other) {
    if (!other.sceneObject().compareTag("Player")) return;
    LoadLevel::levelName = level;
    engine::SceneManager::loadScene(LoadLevel::kLoadingScene);
}
