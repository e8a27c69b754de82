/*
 * Parks a computer-run character before it enters the pool and brings it back to a playable state
 * after it leaves. The base element calls the two steps around its spawn and despawn events.
 * Despawning pauses navigation and makes the body kinematic, and a completed spawn undoes both at
 * its end. Revival work is done only for a character that came out dead, while forgetting targets
 * applies to living ones too.
 */
#include "src/core/pooling/QRN_PoolingElementAI.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/rigidbody.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/gravity/gravitySystem.h"
#include "src/character/ragdoll/ragdollActivator.h"
#include "src/character/states/playerStatesManager.h"
#include "src/combat/health/health.h"
#include "src/core/utils/QRN_Utils.h"

void QRN_PoolingElementAI::setRigidbodyKinematicState(bool state) {
    if (playerController* controller = mainPlayerController.get())
        if (Rigidbody* body = controller->mainRigidbody.get()) body->setIsKinematic(state);
}

void QRN_PoolingElementAI::checkObjectStateBeforeDespawn() {
    // Navigation is paused before the hierarchy is rearranged, and the kinematic switch comes
    // last.
    if (AINavMesh* navigation = mainAINavMesh.get()) navigation->pauseAI(true);
    if (ragdollActivator* ragdoll = mainRagdollActivator.get())
        ragdoll->setModelAndSkeletonParentInsideCharacter();
    // The character and its camera rig go back under the pooled root.
    if (gravitySystem* gravity = mainGravitySystem.get())
        if (SceneObject* root = mainPoolGameObject.get()) gravity->setNewParent(&root->transform());
    if (findObjectivesSystem* objectives = mainFindObjectivesSystem.get()) {
        objectives->checkAIBehaviorStateOnCharacterDespawn();
        objectives->resetAIToOriginalPosition();
    }
    setRigidbodyKinematicState(true);
}

void QRN_PoolingElementAI::checkObjectStateAfterSpawn() {
    health* characterHealth = mainHealth.get();
    ragdollActivator* ragdoll = mainRagdollActivator.get();
    findObjectivesSystem* objectives = mainFindObjectivesSystem.get();
    AINavMesh* navigation = mainAINavMesh.get();
    playerController* controller = mainPlayerController.get();

    // Remembered before the resurrection, because isDead() no longer tells afterwards whether the
    // character had to be revived, and several later steps depend on it.
    const bool wasDead = characterHealth && characterHealth->isDead();
    if (wasDead) {
        if (controller) controller->resetAnimator();
        // A revived pooled character stands up at once.
        if (ragdoll) {
            ragdoll->activateQuickGetUpInsteadOfRegularGetUp = true;
            ragdoll->forceQuickGetUpOnCharacter = true;
            ragdoll->disabledCheckGetUpPaused();
            ragdoll->setCharacterBodyParentOut();
        }
        characterHealth->resurrectFromExternalCall();
        // The forced quick get-up covers only this resurrection, so it is cleared right after the
        // call.
        if (ragdoll) ragdoll->forceQuickGetUpOnCharacter = false;
    }
    // A character the resurrection did not bring back stays as it is.
    if (characterHealth && characterHealth->isDead()) return;

    if (objectives) {
        objectives->clearFullEnemiesList();
        objectives->removeCharacterAsTargetOnSameFaction();
        objectives->resetAITargets();
        objectives->removeTargetInfo();
    }
    if (wasDead) {
        characterHealth->setHealthAmountOnMaxValue();
        if (controller) controller->setCharacterMeshGameObjectState(true);
        if (ragdoll) ragdoll->setCharacterBodyActiveState(true);
    }
    if (navigation) navigation->pauseAI(false);

    if (playerStatesManager* states = mainPlayerStatesManager.get();
        states && setRandomPlayerModeOnSpawnEnabled && states->useRandomPlayerModeOnStart) {
        states->checkUseRandomPlayerModeOnStart();
        // A revived character also takes the mode just chosen as its current one; a living one
        // only gets the random choice.
        if (wasDead) states->setDefaultPlayersModeAsCurrentOne();
    }
    if (wasDead && objectives) objectives->resetAIToOriginalPosition();

    if (objectives) objectives->checkAIBehaviorStateOnCharacterSpawn();
    if (navigation) navigation->resetInitialTargetCheckedOnCharacterSpawn();

    if (setMainPlayerAsTargetOnSpawnEnabled && navigation)
        if (Transform* mainPlayer = QRN_Utils::findMainPlayerTransformOnScene())
            navigation->follow(mainPlayer);

    // The body is released last, once the character's state, targets and navigation have been set.
    setRigidbodyKinematicState(false);
}
