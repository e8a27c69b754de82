/*
 * Pauses or resumes a character's patrol together with its scene object, finding the patrol on the
 * first call and reusing that result afterwards.
 */
#include "src/ai/addPatrolSystemToAI.h"

#include "engine/core/sceneObject.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/navigation/AIPatrolSystem.h"
#include "src/character/playerComponentsManager.h"

void addPatrolSystemToAI::enableOrdisablePatrolOnAI(bool state) {
    // The patrol is looked up once, through the character's registry and its target finder.
    if (!patrolSearched) {
        // Set before the lookup, so a search that finds nothing is not repeated on later calls.
        patrolSearched = true;
        if (auto* registry = sceneObject().getComponentInChildren<playerComponentsManager>(true))
            if (findObjectivesSystem* finder = registry->getFindObjectivesSystem())
                foundPatrol = finder->AIPatrolManager;
    }
    AIPatrolSystem* patrol = foundPatrol.get();
    if (!patrol) return;
    patrol->paused = !state;
    patrol->sceneObject().setActive(state);
}
