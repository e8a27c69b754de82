/*
 * Adds a rope volume to the climbing component's list of jump targets on entry and takes it out on
 * exit; setJumpActive searches that list for the next rope.
 */
#include "src/locomotion/ropesAndLadders/climbRopeTriggerMatchSystem.h"

#include "engine/core/sceneObject.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/locomotion/ropesAndLadders/climbRopeSystem.h"
#include "src/locomotion/ropesAndLadders/climbRopeTriggerSystem.h"

void climbRopeTriggerMatchSystem::checkTriggerInfo(Collider& other, bool isEnter) {
    if (!movementZoneActive || !(isEnter ? checkOnTriggerEnter : checkOnTriggerExit)) return;
    SceneObject& object = other.sceneObject();
    if (!object.compareTag(tagToCheck)) return;
    currentPlayer = &object;
    auto* registry = object.getComponent<playerComponentsManager>();
    auto* rope =
        registry ? dynamic_cast<climbRopeSystem*>(registry->getClimbRopeExternaControllerBehavior())
                 : nullptr;
    // A tagged object without a climbing component still becomes currentPlayer, but no list
    // changes.
    if (!rope) return;
    if (isEnter)
        rope->addClimbRopeTriggerMatchSystem(this);
    else
        rope->removeClimbRopeTriggerMatchSystem(this);
}
