// Gives a computer-run character's patrol a switch for scene logic: pausing it hides the patrol's
// object, resuming shows it again.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class AIPatrolSystem;
class AIWayPointPatrol;

class addPatrolSystemToAI : public engine::Behaviour {
  public:
    Ref<AIPatrolSystem> mainAIPatrolSystem;
    Ref<SceneObject> AIWaypointPatrolUniversalPrefab;
    Ref<AIWayPointPatrol> mainAIWaypointPatrol;
    std::string explanation;

    // Resumes (true) or pauses (false) the character's patrol; nothing without one.
    void enableOrdisablePatrolOnAI(bool state);

  private:
    bool patrolSearched = false;
    Ref<AIPatrolSystem> foundPatrol;
};
