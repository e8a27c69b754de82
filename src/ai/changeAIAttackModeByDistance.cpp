/*
 * Each check reads the distance to the target, switches attack mode when the range has changed,
 * and then starts or stops the sprint. The two range flags record which side was applied last, so
 * a mode is requested once per crossing and not on every check. The attack mode change goes
 * through the decision core, the sprint through the player controller.
 */
#include "src/ai/changeAIAttackModeByDistance.h"

#include "engine/core/debug.h"
#include "engine/math/random.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/core/utils/QRN_Utils.h"

// Looks for the character in order: the core's AITransform, then the player controller's
// transform, then this object's own.
std::string changeAIAttackModeByDistance::currentModeName() const {
    const findObjectivesSystem* core = mainFindObjectivesSystem.get();
    Transform* character = core && core->AITransform ? core->AITransform.get() : nullptr;
    if (!character && mainPlayerController) character = &mainPlayerController->transform();
    return QRN_Utils::getCurrentPlayersModeName(character ? character : &transform());
}

// Without a core or navigation driver the distance is 0, which counts as close for any positive
// threshold and never starts a sprint unless the sprint minimum is negative.
float changeAIAttackModeByDistance::distanceToTarget() const {
    const findObjectivesSystem* core = mainFindObjectivesSystem.get();
    const AINavMesh* nav = core ? core->AINavMeshManager.get() : nullptr;
    return nav ? nav->getCurrentDistanceToTarget() : 0;
}

void changeAIAttackModeByDistance::apply(bool shortRange) {
    const bool useRandom =
        shortRange ? useRandomShortRangeAttackMode : useRandomLongRangeAttackMode;
    const auto& list = shortRange ? randomShortRangeAttackModeList : randomLongRangeAttackModeList;
    std::string wanted = shortRange ? shortRangeAttackModeName : longRangeAttackModeName;
    const std::string current = currentModeName();
    // An empty list keeps the fixed name.
    if (useRandom && !list.empty()) {
        // Draws with replacement until a name differs from the current mode, at most three times
        // the list size: two names give up to 6 draws. The limit ends the loop when the list holds
        // only the current mode.
        const int draws = 3 * static_cast<int>(list.size());
        for (int i = 0; i < draws; ++i) {
            wanted = list[engine::Random::range(0, static_cast<int>(list.size()))];
            if (wanted != current) break;
        }
    }
    // An unknown current mode always leads to a request; a matching one sends nothing.
    if (current.empty() || current != wanted) {
        if (findObjectivesSystem* core = mainFindObjectivesSystem.get())
            core->changeCurrentAttackMode(wanted);
        if (showDebugPrint) engine::Debug::log("change mode result True " + wanted);
    }
    // Set even when no request was sent, so this range is not tried again until the other one is
    // applied or the flags are reset.
    shortRangeAttackModeActive = shortRange;
    longRangeAttackModeActive = !shortRange;
}

void changeAIAttackModeByDistance::checkChangeAttackModeBasedOnDistanceToTarget() {
    const float distance = distanceToTarget();
    if (changeAttackModeBasedOnDistanceToTarget) {
        // With a threshold of 5, a distance of 4.9 is short range and exactly 5 is long range.
        if (distance < maxDistanceForShortRangeAttackMode && !shortRangeAttackModeActive)
            apply(true);
        else if (distance >= maxDistanceForShortRangeAttackMode && !longRangeAttackModeActive)
            apply(false);
    }
    playerController* motor = mainPlayerController.get();
    if (!useSprintBasedOnDistanceToTarget || !motor) return;
    if (distance > minDistanceToTargetToSprint) {
        if (!motor->isPlayerRunning()) {
            motor->inputStartToRun();
            // Marks the run as started here, so the branch below leaves alone a run begun
            // elsewhere.
            sprintActive = true;
        }
    } else if (sprintActive && motor->isPlayerRunning()) {
        motor->forceStopRun();
        sprintActive = false;
    }
}

void changeAIAttackModeByDistance::resetAttackModeActiveState() {
    // With both flags down, the next check applies a mode again whatever the distance.
    shortRangeAttackModeActive = longRangeAttackModeActive = false;
    if (sprintActive)
        if (playerController* motor = mainPlayerController.get()) motor->forceStopRun();
    sprintActive = false;
}
