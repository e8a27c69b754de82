/*
 * Two lists with matching indices hold the attackers and their objective systems, and additions,
 * removals and deaths must change both. The second attacker starts a task that calls
 * updateSystem() on every fixed update, and that passes the turn on when its interval has run out.
 * Having the turn means that an attacker's wait flag is cleared while the others have theirs set.
 * Once one attacker or none is left, stopTurns() ends the task and clears the remaining flags. In
 * store-only mode the lists and events still work, but no attacker state is touched.
 */
#include "src/ai/navigation/AIAroundManager.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/math/random.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/ai/turnBasedCombat/turnBasedCombatSystem.h"
#include "src/character/playerComponentsManager.h"
#include "src/combat/damage/applyDamage.h"
#include "src/core/utils/QRN_Utils.h"

using engine::Time;

const engine::MessageTable* AIAroundManager::messageTable() const {
    // Built once from a copy of the base table; the strings are the names callers use, so renaming
    // a method does not require changing its entry.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("addCharacterAround", &AIAroundManager::addCharacterAround)
            .add("removeCharacterAround", &AIAroundManager::removeCharacterAround)
            .add("clearCharactersAround", &AIAroundManager::clearCharactersAround);
    return &table;
}

namespace {

// Returns null for a null character, a missing components manager or a missing objectives system,
// so callers need just one test.
findObjectivesSystem* coreOf(Transform* character) {
    if (!character) return nullptr;
    const auto* components = character->sceneObject().getComponent<playerComponentsManager>();
    return components ? components->getFindObjectivesSystem() : nullptr;
}

}  // namespace

void AIAroundManager::release(findObjectivesSystem& core) {
    // While all attacks are paused this does nothing, so every path that would end a wait,
    // including stopTurns(), leaves the attacker waiting.
    if (!pauseAttacksOnAllAIAround) core.setWaitToActivateAttackActiveState(false);
}

void AIAroundManager::setWaiting(findObjectivesSystem& core) {
    core.setWaitToActivateAttackActiveState(true);
}

// ---- events ----

void AIAroundManager::checkEventsOnTargetsChange(bool state) {
    if (useEventsOnTargetsChange) (state ? eventOnTargetsDetected : eventOnTargetsRemoved).invoke();
    if (!sendInfoToTurnBasedCombatSystemEnabled) return;
    turnBasedCombatSystem* combat = turnBasedCombatSystem::Instance();
    if (!combat) {
        // With no instance yet, one is requested and the lookup repeated; if that still yields
        // nothing, the notification is dropped.
        QRN_Utils::instantiateMainManagerOnSceneWithTypeOnApplicationPlaying(
            mainTurnBasedCombatSystemPanelName, componentClass::of<turnBasedCombatSystem>(), true);
        combat = turnBasedCombatSystem::Instance();
    }
    if (!combat) return;
    if (state)
        combat->enableWaitTimeToActivateTurnBasedCombat();
    else
        combat->disableWaitTimeToActivateTurnBasedCombat();
}

void AIAroundManager::checkEventOnFirstTargetDetected() {
    if (useEventOnFirstTargetDetected) eventOnFirstTargetDetected.invoke();
}

void AIAroundManager::checkEventOnLastTargetRemoved() {
    if (useEventOnLastTargetRemoved) eventOnLastTargetRemoved.invoke();
}

// ---- the list ----

void AIAroundManager::checkRemoveEmptyObjects() {
    // Walks backwards so that an erase shifts only entries already visited. With [A, empty, B], B
    // is checked at 2, the empty one is erased at 1, and A is still at 0.
    for (int i = static_cast<int>(charactersAround.size()) - 1; i >= 0; --i) {
        if (charactersAround[static_cast<std::size_t>(i)]) continue;
        charactersAround.erase(charactersAround.begin() + i);
        // The core list can be one shorter here, because addCharacterAround() calls this after
        // adding the character but before adding its core.
        if (i < static_cast<int>(findObjectivesSystemList.size()))
            findObjectivesSystemList.erase(findObjectivesSystemList.begin() + i);
    }
}

void AIAroundManager::addCharacterAround(Transform* newCharacter) {
    if (!AIManagerEnabled || !newCharacter) return;
    for (const Ref<Transform>& listed : charactersAround)
        if (listed.get() == newCharacter) return;
    charactersAround.push_back(newCharacter);
    // Emptied entries must go before the size test: one dead reference plus the newcomer makes 2,
    // but 1 after the purge, so the first-target event still fires.
    checkRemoveEmptyObjects();
    if (charactersAround.size() == 1) checkEventOnFirstTargetDetected();
    checkEventsOnTargetsChange(true);
    if (showDebugPrint) engine::Debug::log("Adding target " + newCharacter->name(), this);
    // One entry per character, a missing core included, so that both lists keep one index.
    findObjectivesSystem* core = coreOf(newCharacter);
    findObjectivesSystemList.push_back(core);
    currentTargetsAmount = static_cast<int>(charactersAround.size());
    if (onlyStoreAIAndIgnoreToSetStates) return;
    // A newcomer to a running rotation waits at once, until a draw picks it. Attackers that ignore
    // waiting return before any of their settings are changed.
    if (AIManagerActive) {
        if (!core || core->ignoreWaitToAttackWithOtherAIAroundEnabled) return;
        setWaiting(*core);
        if (useDynamicObstacleDetection)
            if (AINavMesh* nav = core->AINavMeshManager.get()) {
                nav->useDynamicObstacleDetection = true;
                nav->minObstacleRotation = minObstacleRotation;
                nav->mediumObstacleRotation = mediumObstacleRotation;
                nav->maximumObstacleRotation = maximumObstacleRotation;
            }
        if (useRandomWalkEnabled) core->setUseRandomWalkEnabledState(true);
    } else if (currentTargetsAmount >= 2) {
        // Any earlier task is stopped first, so two loops never hand out turns at once. The states
        // of both attackers are set by the first assignment, not here.
        stopUpdateCoroutine();
        updateCoroutine = startTask(updateCoroutineTask());
        AIManagerActive = true;
    }
}

void AIAroundManager::afterRemoval() {
    currentTargetsAmount = static_cast<int>(charactersAround.size());
    if (currentTargetsAmount <= 1) stopTurns();
    // Clearing the time and index makes the next step assign a fresh turn once the game time
    // exceeds the interval, with any draw allowed. The old index could now name a different
    // attacker, since removal shifts the list.
    lastTimeAttackStateAssigned = 0;
    lastAIAttackAssignedIndex = -1;
    if (charactersAround.empty()) {
        checkEventsOnTargetsChange(false);
        checkEventOnLastTargetRemoved();
    }
}

void AIAroundManager::removeCharacterAround(Transform* newCharacter) {
    if (!AIManagerEnabled) return;
    const auto listed =
        std::find_if(charactersAround.begin(), charactersAround.end(),
                     [&](const Ref<Transform>& t) { return t.get() == newCharacter; });
    if (listed != charactersAround.end()) {
        // The index is computed before the erase, which invalidates the iterator, and is then
        // reused for the parallel list.
        const auto index = static_cast<std::size_t>(listed - charactersAround.begin());
        charactersAround.erase(listed);
        if (index < findObjectivesSystemList.size())
            findObjectivesSystemList.erase(findObjectivesSystemList.begin() +
                                           static_cast<std::ptrdiff_t>(index));
        checkRemoveEmptyObjects();
        if (showDebugPrint && newCharacter)
            engine::Debug::log("Removing target " + newCharacter->name(), this);
    }
    // The core is fetched from the character because its list entry is already gone. For the same
    // reason stopTurns() cannot reach it later, so its wait flag and settings have to be undone
    // here.
    if (findObjectivesSystem* core = coreOf(newCharacter)) {
        if (!onlyStoreAIAndIgnoreToSetStates) {
            release(*core);
            if (useDynamicObstacleDetection)
                if (AINavMesh* nav = core->AINavMeshManager.get())
                    nav->setOriginalUseDynamicObstacleDetection();
            if (useRandomWalkEnabled) core->setOriginalUseRandomWalkEnabledState();
        }
    }
    afterRemoval();
}

void AIAroundManager::clearCharactersAround() {
    checkRemoveEmptyObjects();
    for (const Ref<Transform>& character : charactersAround)
        if (findObjectivesSystem* core = coreOf(character.get())) {
            if (onlyStoreAIAndIgnoreToSetStates) continue;
            release(*core);
            if (useDynamicObstacleDetection)
                if (AINavMesh* nav = core->AINavMeshManager.get())
                    nav->setOriginalUseDynamicObstacleDetection();
            if (useRandomWalkEnabled) core->setOriginalUseRandomWalkEnabledState();
        }
    charactersAround.clear();
    findObjectivesSystemList.clear();
    // Runs on the emptied lists, so it stops the turns and raises the removal events; the
    // attackers had to be released in the loop above.
    afterRemoval();
}

// ---- questions ----

bool AIAroundManager::characterDetectedByAIAround() const {
    for (const Ref<findObjectivesSystem>& core : findObjectivesSystemList)
        if (core && core->isOnSpotted()) return true;
    return false;
}

bool AIAroundManager::checkIfPlayerDetectedByAIAround(SceneObject* mainPlayerGameObject) const {
    if (!mainPlayerGameObject) return false;
    for (const Ref<findObjectivesSystem>& core : findObjectivesSystemList)
        if (core && core->isOnSpotted() && core->getCurrentTargetToAttack() == mainPlayerGameObject)
            return true;
    return false;
}

float AIAroundManager::getMinDistanceToPlayer(Transform* playerTransform,
                                              bool ignoreIfPlayerIsCurrentTarget) const {
    // A result of -1 means that no attacker qualified, so callers must test for a negative value
    // before comparing distances.
    if (!playerTransform || findObjectivesSystemList.empty()) return -1;
    float best = -1;
    for (const Ref<findObjectivesSystem>& core : findObjectivesSystemList) {
        if (!core || !core->isOnSpotted()) continue;
        // With the flag true, spotted attackers count whatever their target; with false, only
        // those whose current target is this player do.
        if (!ignoreIfPlayerIsCurrentTarget &&
            core->getCurrentTargetToAttack() != &playerTransform->sceneObject())
            continue;
        const float d =
            Vector3::distance(playerTransform->position(), core->transform().position());
        // The negative start value lets the first distance in: for 8 and then 3, best goes from -1
        // to 8 to 3.
        if (best < 0 || d < best) best = d;
    }
    return best;
}

// ---- turns ----

engine::Task AIAroundManager::updateCoroutineTask() {
    // The loop has no exit of its own; it runs until stopUpdateCoroutine() stops the task.
    for (;;) {
        co_await engine::waitForFixedUpdate();
        updateSystem();
    }
}

// With one attacker left there are no turns to take: whoever was still waiting may attack.
void AIAroundManager::stopTurns() {
    // Remembered before the flag is cleared: if no rotation was running, no attacker was put on
    // hold by it and none needs releasing.
    const bool wasActive = AIManagerActive;
    stopUpdateCoroutine();
    AIManagerActive = false;
    if (!wasActive || onlyStoreAIAndIgnoreToSetStates) return;
    for (const Ref<findObjectivesSystem>& core : findObjectivesSystemList)
        if (core) release(*core);
}

void AIAroundManager::stopUpdateCoroutine() {
    if (!updateCoroutine.empty()) stopTask(updateCoroutine);
}

void AIAroundManager::updateSystem() {
    // With an interval of 5 and the last turn given at 20, the next is given on the first step
    // after 25.
    if (Time::time() > lastTimeAttackStateAssigned + timeToAssignAttackToNextAI) {
        updateAttackAssignState();
        lastTimeAttackStateAssigned = Time::time();
    }
}

void AIAroundManager::updateAttackAssignState() {
    const int cores = static_cast<int>(findObjectivesSystemList.size());
    int chosen = 0;
    if (cores > 0) {
        // A draw must differ from the attacker that had the turn before this step (any draw
        // does at the first step) and must not ignore turns; after 100 draws index 0 is taken.
        const int previous = lastAIAttackAssignedIndex;
        // With three cores and a previous index of 1, draws of 0 and 2 are acceptable and 1 is
        // drawn again. The cap on tries ends the search when no other attacker is eligible.
        bool found = false;
        for (int tries = 0; tries < 100; ++tries) {
            const int draw = engine::Random::range(0, cores);
            const findObjectivesSystem* core =
                findObjectivesSystemList[static_cast<std::size_t>(draw)].get();
            if ((previous == -1 || draw != previous) && core &&
                !core->ignoreWaitToAttackWithOtherAIAroundEnabled) {
                chosen = draw;
                found = true;
                break;
            }
        }
        if (!found && showDebugPrint) engine::Debug::log("COUNTER LOOP", this);
        lastAIAttackAssignedIndex = chosen;
    }
    // Bounded by both the stored count and the core list, so a difference between them cannot
    // index past the end.
    for (int i = 0; i < currentTargetsAmount && i < cores; ++i) {
        findObjectivesSystem* core = findObjectivesSystemList[static_cast<std::size_t>(i)].get();
        if (!core) continue;
        const bool ignores = core->ignoreWaitToAttackWithOtherAIAroundEnabled;
        // The chosen attacker gets its original walking behaviour back along with its turn.
        // Attackers that ignore turns are neither put on hold nor made to wander.
        if (i == chosen) {
            release(*core);
            if (useRandomWalkEnabled) core->setOriginalUseRandomWalkEnabledState();
        } else if (!ignores) {
            setWaiting(*core);
            if (useRandomWalkEnabled) core->setUseRandomWalkEnabledState(true);
        }
        if (useDynamicObstacleDetection && !ignores)
            if (AINavMesh* nav = core->AINavMeshManager.get()) {
                nav->useDynamicObstacleDetection = true;
                nav->minObstacleRotation = minObstacleRotation;
                nav->mediumObstacleRotation = mediumObstacleRotation;
                nav->maximumObstacleRotation = maximumObstacleRotation;
            }
    }
    // The dead are dropped only after the loop above, because chosen is an index into the list as
    // it stood at the draw.
    for (int i = static_cast<int>(charactersAround.size()) - 1; i >= 0; --i) {
        Transform* character = charactersAround[static_cast<std::size_t>(i)].get();
        if (!character || !applyDamage::checkIfDead(&character->sceneObject())) continue;
        charactersAround.erase(charactersAround.begin() + i);
        if (i < static_cast<int>(findObjectivesSystemList.size()))
            findObjectivesSystemList.erase(findObjectivesSystemList.begin() + i);
    }
    currentTargetsAmount = static_cast<int>(charactersAround.size());
    // If one of two attackers has died, the survivor may have been set waiting just above; this
    // releases it, as no later draw would.
    if (currentTargetsAmount <= 1) stopTurns();
    if (charactersAround.empty()) {
        checkEventsOnTargetsChange(false);
        checkEventOnLastTargetRemoved();
        // Reset only when the list is empty, whereas afterRemoval() resets on every call; deaths
        // that leave others fighting do not restart the turn clock.
        lastTimeAttackStateAssigned = 0;
        lastAIAttackAssignedIndex = -1;
    }
    if (showDebugPrint) engine::Debug::log("AI to attack selected " + std::to_string(chosen), this);
}
