// The patrol and the partner around a character action: the action runner pauses a running
// patrol when an action takes the character over and resumes it, or the partner following,
// when the action ends.
#include "engine/core/sceneObject.h"
#include "engine/core/transform.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"

Transform* findObjectivesSystem::getCurrentPartner() const {
    const AINavMesh* nav = AINavMeshManager.get();
    return nav ? nav->getCurrentPartner() : nullptr;
}

void findObjectivesSystem::checkPauseOrResumePatrolStateDuringActionActive(bool state) {
    // A character fighting keeps its fight; there is no wander or run-away state that would
    // also stop it here.
    if (onSpotted) return;
    AINavMesh* nav = AINavMeshManager.get();
    if (!nav) return;
    if (state && !nav->isPatrolling()) return;
    AIPatrolSystem* patrol = AIPatrolManager.get();
    if (!patrol || patrol->isPatrolPaused()) return;
    if (SceneObject* partnerObject = partner.get()) {
        if (state) return;
        nav->setTarget(&partnerObject->transform());
        nav->setPatrolState(false);
        nav->setTargetType(true, false);
        return;
    }
    if (state) {
        nav->setPatrolState(false);
        nav->setPatrolPauseState(true);
        return;
    }
    // As when a partner is dropped: the patrol goes on from its closest waypoint.
    nav->setPatrolPauseState(false);
    patrol->setClosestWayPoint();
    patrol->setReturningToPatrolState(true);
}
