// Shortcuts that freeze, release and convert computer-run characters: the pause protocol with
// its priority, its scene-wide variants, the change of faction, and the forwards that hand
// targets and vehicles to a character's AI. The scene's controllers are searched once, at the
// call, so characters created afterwards are not affected.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/characterFactionManager.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/camera/playerCamera.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/health/health.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"

namespace {

// A null object gives a null registry, so callers can pass an unchecked pointer and test only the
// result. The references inside the registry can be empty too, which is why callers test the
// result of get() a second time.
playerComponentsManager* registryOf(SceneObject* character) {
    return character ? character->getComponent<playerComponentsManager>() : nullptr;
}

// Compares addresses, so an object counts as listed only when the list holds that very object, not
// its parent or a child. An entry whose get() gives null matches nothing, and an empty list
// answers false for every object.
bool listHolds(const std::vector<Ref<SceneObject>>& list, const SceneObject& object) {
    return std::any_of(list.begin(), list.end(),
                       [&](const Ref<SceneObject>& entry) { return entry.get() == &object; });
}

// Every computer-run controller of the scene, in search order.
std::vector<playerController*> computerRunControllers() {
    // The filtered pointers are gathered before any caller starts to act, so the loops below run
    // over a fixed set. They are not owned; each caller uses them within its own loop and keeps
    // none.
    std::vector<playerController*> found;
    for (playerController* controller : engine::findObjectsOfType<playerController>())
        if (controller->usedByAI) found.push_back(controller);
    return found;
}

// Clears the targets of a character that changed sides and restarts its collider so that
// triggers around it see it anew.
void forgetEnemies(findObjectivesSystem* objectives, playerController* controller) {
    // The two halves are independent: a character without an objectives system still gets its
    // collider restarted, and one without a controller still loses its targets.
    if (objectives) {
        objectives->clearFullEnemiesList();
        objectives->removeCharacterAsTargetOnSameFaction();
        objectives->resetAITargets();
    }
    if (controller) {
        // Off first, then on, so the collider ends enabled whatever its state was before. The two
        // calls belong together; stopping after the first would leave the character without its
        // main collider.
        controller->setMainColliderState(false);
        controller->setMainColliderState(true);
    }
}

}  // namespace

// The stored priority works as a lock. A pause with priority 2 stores 2; a resume with 1 then
// returns without touching anything because 2 > 1, while a resume with 2 passes and frees the
// character. After a resume the stored value is 0, so a call with a negative priority is ignored.
void QRN_Utils::pauseOrResumeCharacter(bool state, playerController* currentPlayerController,
                                       int pauseCharacterPriority) {
    if (!currentPlayerController) return;
    playerController& controller = *currentPlayerController;
    // Only a pause of equal or lower priority can be overridden.
    if (controller.pauseCharacterPriority > pauseCharacterPriority) return;

    if (state) {
        // Pausing a paused character again can raise the lock: held at 1 and paused again at 3, it
        // stores 3, and from then on a resume needs at least 3.
        controller.pauseCharacterPriority = pauseCharacterPriority;
        controller.overrideAnimationSpeedActive = true;
        controller.setReducedVelocity(0);
    } else {
        // Pauses are not counted. One resume of sufficient priority frees the character, however
        // many pauses came before it.
        controller.pauseCharacterPriority = 0;
        controller.overrideAnimationSpeedActive = false;
        controller.setNormalVelocity();
    }
    // These switches change with every accepted call and come before the navigation checks, so a
    // character without a navigation component is still held or released through its controller.
    controller.setCanMoveAIState(!state);
    controller.addExtraRotationPaused = state;
    controller.ignoreCameraDirectionOnStrafeMovement = state;

    SceneObject& character = controller.sceneObject();
    // From here on both the registry and the navigation component are required. Without either
    // one, the forced detection on release is skipped as well.
    if (!registryOf(&character)) return;
    AINavMesh* navigation = character.getComponent<AINavMesh>();
    if (!navigation) return;
    navigation->pauseAI(state);
    // A released character looks at everything around it again.
    if (!state)
        if (auto* objectives = character.getComponent<findObjectivesSystem>())
            objectives->forceFovTriggerToDetectAnythingAround();
}

// Each character is judged by its own stored priority, so one call can change some and leave
// others. A resume with 1 frees those paused at 0 or 1 and leaves one paused at 2 where it is.
void QRN_Utils::pauseOrResumeAIOnScene(bool state, int pauseCharacterPriority) {
    for (playerController* controller : computerRunControllers())
        pauseOrResumeCharacter(state, controller, pauseCharacterPriority);
}

// Listed characters keep the state they have, paused or not. With an empty list this does the same
// as pauseOrResumeAIOnScene.
void QRN_Utils::pauseOrResumeAIOnSceneWithExceptionList(
    bool state, int pauseCharacterPriority, const std::vector<Ref<SceneObject>>& AIExceptionList) {
    for (playerController* controller : computerRunControllers())
        if (!listHolds(AIExceptionList, controller->sceneObject()))
            pauseOrResumeCharacter(state, controller, pauseCharacterPriority);
}

// Whether a character is an enemy is asked anew at each call. One that changes sides between the
// pause and the resume may therefore no longer match, and would have to be resumed by another
// call.
void QRN_Utils::pauseOrResumeEnemyAIOnScene(bool state, const std::string& playerFactionName,
                                            int pauseCharacterPriority) {
    for (playerController* controller : computerRunControllers()) {
        playerComponentsManager* registry = registryOf(&controller->sceneObject());
        characterFactionManager* faction =
            registry ? registry->mainCharacterFactionManager.get() : nullptr;
        // A character without a registry or a faction manager counts as no enemy and is neither
        // paused nor resumed.
        if (faction && faction->isCharacterEnemy(playerFactionName))
            pauseOrResumeCharacter(state, controller, pauseCharacterPriority);
    }
}

// Includes the characters that are not computer-run. It works beside the priority protocol:
// pauseCharacterPriority is neither read nor written, and navigation and addExtraRotationPaused
// stay as they are.
void QRN_Utils::pauseOrResumeAllCharactersScene(bool state) {
    for (playerController* controller : engine::findObjectsOfType<playerController>()) {
        controller->overrideAnimationSpeedActive = state;
        if (state)
            controller->setReducedVelocity(0);
        else
            controller->setNormalVelocity();
        controller->setCanMoveAIState(!state);
        controller->ignoreCameraDirectionOnStrafeMovement = state;
    }
}

void QRN_Utils::pauseOrResumeAttackActiveStateOnAllAIOnScene(
    const std::vector<Ref<SceneObject>>& listOfCharactersToIgnore, bool state,
    bool useRandomWalkEnabled) {
    // An empty ignore list ends the call before any character is touched, for both values of
    // state.
    if (listOfCharactersToIgnore.empty()) return;
    for (playerController* controller : computerRunControllers()) {
        SceneObject& character = controller->sceneObject();
        if (listHolds(listOfCharactersToIgnore, character)) continue;
        playerComponentsManager* registry = registryOf(&character);
        findObjectivesSystem* objectives =
            registry ? registry->mainFindObjectivesSystem.get() : nullptr;
        if (!objectives) continue;
        // Holding and releasing are not symmetric: the release also reaches characters that the
        // hold skipped. Pass the same useRandomWalkEnabled to both calls, since the original walk
        // setting is brought back only when the release gets true.
        if (state) {
            // A behaviour that never waits for the others keeps attacking.
            if (objectives->ignoreWaitToAttackWithOtherAIAroundEnabled) continue;
            objectives->setWaitToActivateAttackActiveState(true);
            if (useRandomWalkEnabled) objectives->setUseRandomWalkEnabledState(true);
        } else {
            objectives->setWaitToActivateAttackActiveState(false);
            if (useRandomWalkEnabled) objectives->setOriginalUseRandomWalkEnabledState();
        }
    }
}

void QRN_Utils::activateBrainWashOnCharacter(
    SceneObject* currentCharacter, const std::string& factionToConfigure, const std::string& newTag,
    bool setNewName, const std::string& newName, bool AIIsFriend,
    bool followPartnerOnTriggerEnabled, bool setPlayerAsPartner, SceneObject* newPartner,
    bool useRemoteEvents, const std::vector<std::string>& remoteEventNameList) {
    // The registry and the faction manager are required, and without them nothing changes, not
    // even the tag. The name, navigation, objectives, events and controller steps are each skipped
    // on their own when their component is missing.
    playerComponentsManager* registry = registryOf(currentCharacter);
    if (!registry) return;
    characterFactionManager* faction = registry->mainCharacterFactionManager.get();
    if (!faction) return;

    // Leave the old faction's list, change sides, join the new faction's list.
    faction->removeCharacterDeadFromFaction();
    faction->changeCharacterToFaction(factionToConfigure);
    faction->addCharacterFromFaction();

    currentCharacter->setTag(newTag);

    // An empty name keeps the stored one but shows it in the new side's colour.
    if (setNewName)
        if (health* characterHealth = registry->mainHealth.get()) {
            if (AIIsFriend) {
                if (!newName.empty()) characterHealth->setAllyNewNameIngame(newName);
                characterHealth->updateNameWithAlly();
            } else {
                if (!newName.empty()) characterHealth->setEnemyNewNameIngame(newName);
                characterHealth->updateNameWithEnemy();
            }
        }

    // Pausing and resuming at once restarts the navigation.
    if (AINavMesh* navigation = currentCharacter->getComponent<AINavMesh>()) {
        // Goes straight to the navigation, past the priority check of pauseOrResumeCharacter. The
        // resume comes last, so navigation ends unpaused whatever its state was before.
        navigation->pauseAI(true);
        navigation->pauseAI(false);
    }

    if (auto* objectives = currentCharacter->getComponent<findObjectivesSystem>()) {
        objectives->clearFullEnemiesList();
        objectives->removeCharacterAsTargetOnSameFaction();
        objectives->resetAITargets();
        // The partner settings follow resetAITargets() so that the reset cannot undo them.
        // newPartner is handed on unchecked and may be null.
        objectives->followPartnerOnTrigger = followPartnerOnTriggerEnabled;
        if (setPlayerAsPartner) objectives->addPlayerAsPartner(newPartner);
    }

    // The events fire after the faction, tag, name and targets are set, so whatever they trigger
    // meets the character on its new side. Names are called in list order, and a repeated name is
    // called again.
    if (useRemoteEvents)
        if (auto* events = currentCharacter->getComponent<remoteEventSystem>())
            for (const std::string& name : remoteEventNameList) events->callRemoteEvent(name);

    if (playerController* controller = registry->mainPlayerController.get()) {
        controller->setMainColliderState(false);
        controller->setMainColliderState(true);
    }
}

void QRN_Utils::removeEnemiesFromNewFriendFaction(Transform* characterTransform) {
    if (!characterTransform) return;
    SceneObject& character = characterTransform->sceneObject();
    playerComponentsManager* registry = registryOf(&character);
    if (!registry) return;
    // The faction itself is not changed here; the caller has to do that first. The registry is
    // required even though the objectives system is read from the object.
    forgetEnemies(character.getComponent<findObjectivesSystem>(),
                  registry->mainPlayerController.get());
}

void QRN_Utils::removeTargetFromAIEnemyList(SceneObject* objectToRemove) {
    if (!objectToRemove) return;
    // The object is reported as out of range to every computer-run character that has a registry
    // and an objectives system, without asking first whether it was a target there.
    for (playerController* controller : computerRunControllers()) {
        SceneObject& character = controller->sceneObject();
        if (!registryOf(&character)) continue;
        if (auto* objectives = character.getComponent<findObjectivesSystem>())
            objectives->setObjectOutOfRange(objectToRemove);
    }
}

void QRN_Utils::setAICharacterOnVehicle(SceneObject* newVehicle, SceneObject* currentCharacter) {
    playerComponentsManager* registry = registryOf(currentCharacter);
    // Only the character's side is checked; newVehicle is passed on as it is, null included.
    if (findObjectivesSystem* objectives =
            registry ? registry->mainFindObjectivesSystem.get() : nullptr)
        objectives->setAICharacterOnVehicle(newVehicle);
}

void QRN_Utils::getOffFromVehicleToDriverAI(Transform* currentCharacter) {
    if (!currentCharacter) return;
    playerComponentsManager* registry = registryOf(&currentCharacter->sceneObject());
    if (findObjectivesSystem* objectives =
            registry ? registry->mainFindObjectivesSystem.get() : nullptr)
        objectives->getOffFromVehicle();
}

void QRN_Utils::checkAndSet2_5dModeOnAiIfCurrentViewInSceneActive(
    findObjectivesSystem* currentFindObjectivesSystem) {
    if (!currentFindObjectivesSystem) return;
    playerComponentsManager* registry = registryOf(findMainPlayerOnScene());
    playerCamera* camera = registry ? registry->mainPlayerCamera.get() : nullptr;
    // This can only switch the mode on. When the main player's camera is missing or not in that
    // view, the AI keeps the mode it already has.
    if (!camera || !camera->is2_5ViewActive()) return;
    // The pivot and the movement axis come from the main player's camera, so the AI is set up with
    // the same values as the view.
    currentFindObjectivesSystem->enableOrDisable2_5ModeOnAIWithPivotPositionValues(
        true, camera->getOriginalLockedCameraPivotPosition(), camera->isMoveInXAxisOn2_5d());
}
