/*
 * Keeps the current checkpoint and decides what happens to a character who gets up after death.
 * Checkpoint elements report their transform to setCurrentCheckpointElement, and the stored
 * element is what respawnPlayer later uses as its target. The death setting chooses between
 * reloading the last save, moving the character and simply getting up in place.
 */
#include "src/save/checkpoints/checkpointSystem.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "engine/physics/physics.h"
#include "engine/physics/raycastHit.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/save/checkpoints/checkpointElement.h"
#include "src/save/system/saveGameSystem.h"

void checkpointSystem::setCurrentCheckpointElement(Transform* currentCheckpoint) {
    // The two lists run in parallel: transform i belongs to element i, so their order must agree.
    // An unknown transform leaves the current checkpoint unchanged.
    for (size_t i = 0; i < checkPointList.size(); ++i)
        if (checkPointList[i].get() == currentCheckpoint && i < checkPoinElementtList.size())
            currentCheckpointElement = checkPoinElementtList[i].get();
}

bool checkpointSystem::checkCheckpointStateOnCharacterGetUp(
    ragdollActivator* currentRagdollActivator, SceneObject* character) {
    // False means there is no checkpoint to act on; once past this line the result is true,
    // whichever branch runs.
    if (!thereIsLastCheckpoint()) return false;
    switch (deathLoackCheckpointType) {
        case deathLoadCheckpoint::reloadScene: {
            auto* registry =
                character ? character->getComponent<playerComponentsManager>() : nullptr;
            if (saveGameSystem* saves = registry ? registry->getSaveGameSystem() : nullptr)
                saves->reloadLastCheckpoint();
            break;
        }
        case deathLoadCheckpoint::respawn:
            if (currentRagdollActivator) currentRagdollActivator->quickGetUp();
            respawnPlayer(character);
            break;
        case deathLoadCheckpoint::none:
            if (currentRagdollActivator) currentRagdollActivator->getUp();
            break;
    }
    return true;
}

void checkpointSystem::respawnPlayer(SceneObject* currentPlayer) {
    checkpointElement* checkpoint = currentCheckpointElement.get();
    if (!checkpoint) {
        engine::Debug::log("WARNING, NO CHECKPOINT STORED");
        return;
    }
    if (!currentPlayer) return;
    Transform* target = checkpoint->useCustomSaveTransform && checkpoint->customSaveTransform
                            ? checkpoint->customSaveTransform.get()
                            : &checkpoint->transform();
    Vector3 position = target->position();
    const Quaternion rotation = target->rotation();
    // Onto the ground below; without ground the player stands at the target itself.
    engine::RaycastHit hit;
    // The ray starts one unit above the target, so a target lying exactly on the ground still hits
    // it. With the target at height 0 and ground at -3, the player is put at -3.
    if (engine::Physics::raycast(position + Vector3::up(), Vector3::down(), hit,
                                 engine::Physics::infinity, layerToRespawn))
        position = hit.point;
    if (auto* controller = currentPlayer->getComponent<playerController>()) {
        // Stopping and freeing the movement clears what the stick and jump had asked for.
        controller->changeScriptState(false);
        controller->changeScriptState(true);
        controller->setPlayerVelocityToZero();
        // The move is a teleport, not a fall.
        controller->setLastTimeFalling();
        // The camera object is placed separately, with the same position and rotation as the
        // player.
        if (SceneObject* rig = controller->getPlayerCameraGameObject())
            rig->transform().setPositionAndRotation(position, rotation);
    }
    currentPlayer->transform().setPositionAndRotation(position, rotation);
}

void checkpointSystem::disableCheckPoint(int checkpointID) {
    // Each call sets every listed element, not just the matching one. With IDs 1, 2 and 3,
    // disabling 2 and then 3 leaves 1 and 2 active.
    for (const Ref<checkpointElement>& element : checkPoinElementtList)
        if (checkpointElement* checkpoint = element.get())
            checkpoint->sceneObject().setActive(checkpoint->checkpointID != checkpointID);
}
