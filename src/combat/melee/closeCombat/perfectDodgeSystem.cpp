/*
 * Two entry points, also reachable by name through the message table, lead into checkState, which
 * applies the time gates, settles the list of characters, slows them and restarts a timed task.
 * The task keeps perfectDodgeActive on while it waits and raises an event at each end. Whole-world
 * activations rebuild the list from the characters cached in start, while a single-character
 * activation adds to the list as it stands.
 */
#include "src/combat/melee/closeCombat/perfectDodgeSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/objectQueries.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "src/character/characterPropertiesSystem.h"
#include "src/character/controller/playerController.h"
#include "src/character/playerComponentsManager.h"

using engine::Debug;

namespace {
// A second activation this soon after the last one is ignored while the state is on.
constexpr float kMinTimeBetweenActivations = 0.5f;
}  // namespace

const engine::MessageTable* perfectDodgeSystem::messageTable() const {
    // Built once, on the first call, as a copy of the base class's table with three names added,
    // so the inherited messages keep working.
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("activatePerfectDodge", &perfectDodgeSystem::activatePerfectDodge)
            .add("activatePerfectDodgeToCharacter",
                 &perfectDodgeSystem::activatePerfectDodgeToCharacter)
            .add("stopActivatePerfectDodgeCoroutine",
                 &perfectDodgeSystem::stopActivatePerfectDodgeCoroutine);
    return &table;
}

void perfectDodgeSystem::start() {
    cachedPlayerComponentsManagers.clear();
    for (playerComponentsManager* registry : engine::findObjectsOfType<playerComponentsManager>())
        cachedPlayerComponentsManagers.emplace_back(registry);
}

void perfectDodgeSystem::activatePerfectDodge() {
    if (showDebugPrint) Debug::log("activating perfect dodge state", this);
    checkState();
}

void perfectDodgeSystem::activatePerfectDodgeToCharacter(SceneObject* newCharacter) {
    if (showDebugPrint) Debug::log("activating perfect dodge state to single character", this);
    if (!newCharacter) return;
    auto* registry = newCharacter->getComponent<playerComponentsManager>();
    if (!registry) return;
    AIPlayerControllerList.emplace_back(registry);
    // Tells checkState to keep the list just extended instead of rebuilding it from the cache.
    checkingSingleCharacterActive = true;
    checkState();
}

void perfectDodgeSystem::checkState() {
    if (!perfectDogdeEnabled) return;
    const float now = engine::Time::time();
    // With the state on since time 10, a call at 10.3 is dropped and one at 10.6 passes and starts
    // the wait afresh. A cooldown of 3 would hold off both until 13, whether or not the state is
    // still on. The last time starts at -1000, so an ordinary cooldown does not block the first
    // activation.
    if (perfectDodgeActive && now < lastTimePerfectDodgeActive + kMinTimeBetweenActivations) return;
    if (useCoolDown && now < lastTimePerfectDodgeActive + coolDownAmount) return;
    lastTimePerfectDodgeActive = now;

    if (!checkingSingleCharacterActive) {
        AIPlayerControllerList.clear();
        for (const Ref<playerComponentsManager>& registry : cachedPlayerComponentsManagers)
            if (std::find(AIPlayerControllerList.begin(), AIPlayerControllerList.end(), registry) ==
                AIPlayerControllerList.end())
                AIPlayerControllerList.push_back(registry);
    }
    // The choice holds for one activation; the next plain one rebuilds the list.
    checkingSingleCharacterActive = false;

    // Last to first, so that removing a destroyed character keeps the walk in step.
    for (std::size_t i = AIPlayerControllerList.size(); i-- > 0;) {
        playerComponentsManager* registry = AIPlayerControllerList[i].get();
        if (!registry) {
            AIPlayerControllerList.erase(AIPlayerControllerList.begin() +
                                         static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // The duration comes before the speed in this call: by default 4 seconds at 0.2.
        if (characterPropertiesSystem* properties = registry->getCharacterPropertiesSystem())
            properties->activateStateAffected(characterStateAffectedName,
                                              slowDownSpeedDurationOnCharacters,
                                              slowDownSpeedOnCharacters);
    }

    if (activateSlowDownOnMainPlayer)
        if (playerController* controller = mainPlayerController.get()) {
            controller->setNewAnimSpeedMultiplierDuringXTime(slowDownSpeedDurationOnPlayer);
            controller->setReducedVelocity(slowDownSpeedOnPlayer);
        }

    // Ends a running state first, so its disabled event comes before the enabled event of the new
    // run and two waits never overlap.
    stopActivatePerfectDodgeCoroutine();
    perfectDodgeCoroutine = startTask(activatePerfectDodgeCoroutine());
}

// A stopped task does not reach its own closing lines, so the event and the flag are handled here.
// When the state is already off nothing is raised, which keeps each end event single.
void perfectDodgeSystem::stopActivatePerfectDodgeCoroutine() {
    stopTask(perfectDodgeCoroutine);
    if (!perfectDodgeActive) return;
    checkEventsOnStateChange(false);
    perfectDodgeActive = false;
}

engine::Task perfectDodgeSystem::activatePerfectDodgeCoroutine() {
    perfectDodgeActive = true;
    checkEventsOnStateChange(true);
    // The characters' duration sets how long the state lasts; the main player's shorter slow-down
    // has no part in it.
    co_await engine::waitForSeconds(slowDownSpeedDurationOnCharacters);
    checkEventsOnStateChange(false);
    perfectDodgeActive = false;
}

void perfectDodgeSystem::checkEventsOnStateChange(bool state) {
    if (!useEventsOnStateChange) return;
    if (state)
        eventOnPerfectDodgeEnabled.invoke();
    else
        eventOnPerfectDodgeDisabled.invoke();
}
