/*
 * On entry, hands a ladder's directions and movement settings to the character's ladder component;
 * on exit, tells that component the ladder is no longer found. The tag and component checks come
 * first for both, and the enter and exit events fire only after the component has been told.
 */
#include "src/locomotion/ropesAndLadders/ladderSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/ropesAndLadders/playerLadderSystem.h"

void ladderSystem::checkTriggerInfo(Collider& col, bool isEnter) {
    if (!ladderActive) return;
    SceneObject& object = col.sceneObject();
    if (!object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    mainPlayerComponentsManager = object.getComponent<playerComponentsManager>();
    // A tagged object without a ladder component is left alone.
    mainPlayerLadderSystem = mainPlayerComponentsManager
                                 ? mainPlayerComponentsManager->mainPlayerLadderSystem.get()
                                 : nullptr;
    playerLadderSystem* climber = mainPlayerLadderSystem.get();
    if (!climber) return;
    if (!isEnter) {
        climber->setLadderFoundState(false, this);
        if (useEventsEnterExitLadder) eventToSendCurrentPlayerOnExit.invoke(&object);
        return;
    }
    climber->setLadderFoundState(true, this);
    // A missing direction falls back to the ladder's own transform and is stored, so later entries
    // find it already set.
    if (!ladderDirectionTransform) ladderDirectionTransform = &transform();
    if (!ladderRaycastDirectionTransform) ladderRaycastDirectionTransform = &transform();
    climber->setLadderDirectionTransform(ladderDirectionTransform.get(),
                                         ladderRaycastDirectionTransform.get());
    // Sent at entry only: a change made while the character is inside goes out at its next entry.
    climber->setLadderHorizontalMovementState(useLadderHorizontalMovement);
    climber->setMoveInLadderCenterState(moveInLadderCenter);
    climber->setUseLocalMovementDirectionState(useLocalMovementDirection);
    if (useEventsEnterExitLadder) eventToSendCurrentPlayerOnEnter.invoke(&object);
}
