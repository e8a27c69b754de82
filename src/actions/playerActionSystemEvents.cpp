// The runner's timed events, named action states, stop events, kill and ragdoll, and the event
// after the restoring.
#include "engine/animation/animator.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "src/actions/actionEntryAccess.h"
#include "src/ai/AINavMesh.h"
#include "src/ai/findObjectives/findObjectivesSystem.h"
#include "src/combat/health/health.h"
#include "src/core/events/remoteEventSystem.h"

namespace {

// Order is fixed: the local event, then the remote one, then the event that receives the
// character. Without a remote event system the second step is skipped and the third still runs.
void fire(actionSystem::eventInfo& event, remoteEventSystem* remote, SceneObject* character) {
    event.eventToUse.invoke();
    if (event.useRemoteEvent && remote) remote->callRemoteEvent(event.remoteEventName);
    if (event.sendCurrentPlayerOnEvent) event.eventToSendCurrentPlayer.invoke(character);
}

}  // namespace

// The search does not stop at the first match, so states sharing the name all get their event. The
// entry's actionStateToConfigure decides between activating and deactivating.
void playerActionSystem::checkSetActionState() {
    const actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry || !entry->setActionState) return;
    for (actionStateInfo& state : actionStateInfoList) {
        if (state.Name != entry->actionStateName) continue;
        if (entry->actionStateToConfigure)
            state.eventToActivateState.invoke();
        else
            state.eventToDeactivateState.invoke();
    }
}

void playerActionSystem::checkActionEventInfoList() {
    const actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry || !entry->useEventInfoList) return;
    // A task left from an earlier action is stopped before the new one is stored, so two tasks do
    // not work through event lists side by side.
    stopCheckActionEventInfoList();
    eventInfoListCoroutine = startTask(eventInfoListTask());
}

engine::Task playerActionSystem::eventInfoListTask() {
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry) co_return;
    // The list belongs to the definition, which outlives a stopped task; it is reached through
    // the definition each time so that a destroyed one ends the task.
    Ref<actionSystem> definition = currentActionInfoSystem;
    const int entryIndex = currentActionInfoEntryIndex;
    // Kept locally for the whole run, so a change of view midway does not switch lists. The copy
    // in the member tells checkIfEventOnStopAction which list was in use.
    const bool firstPerson = actionActivatedOnFirstPerson;
    eventInfoListActivatedOnFirstPerson = firstPerson;
    auto list = [&]() -> std::vector<actionSystem::eventInfo>* {
        if (!definition || entryIndex >= static_cast<int>(definition->actionInfoList.size()))
            return nullptr;
        actionSystem::actionInfo& e = definition->actionInfoList[static_cast<size_t>(entryIndex)];
        return firstPerson ? &e.firstPersonEventInfoList : &e.eventInfoList;
    };
    // The triggered marks live in the definition and survive a run, so without this reset a
    // repeated action would skip its events.
    for (actionSystem::eventInfo& event : *list()) event.eventTriggered = false;
    const bool scaled = entry->useAnimationSpeedOnDelay;
    // A speed of 0 is replaced by 1 to avoid dividing by zero.
    const float entrySpeed = entry->animationSpeed != 0 ? entry->animationSpeed : 1.0f;
    const float animator = animatorSpeed();
    // A delay of 2 with entry speed 0.5 becomes 4, and an animator speed of 0.5 makes it 8. An
    // animator speed of 1 or more, or of 0 or less, leaves the delay as it is.
    auto delayOf = [&](const actionSystem::eventInfo& event) {
        float delay = event.delayToActivate;
        if (scaled) {
            delay /= entrySpeed;
            if (animator < 1 && animator > 0) delay /= animator;
        }
        return delay;
    };

    // Here each delay counts from the common start: delays of 1 and 3 fire at about 1 and 3
    // seconds. In the accumulative mode further down, each wait begins after the previous event,
    // so the same delays fire at about 1 and 4.
    if (!entry->useAccumulativeDelay) {
        const float startTime = engine::Time::time();
        for (;;) {
            if (!currentInfo(*this) || !list()) {
                co_await engine::nextFrame();
                co_return;
            }
            bool all = true;
            const size_t count = list()->size();
            // The list is asked for again on each round because an event just fired may have
            // destroyed the definition.
            for (size_t i = 0; i < count && list(); ++i) {
                actionSystem::eventInfo& event = (*list())[i];
                if (event.eventTriggered) continue;
                // The comparison is strict, so even a delay of 0 waits until the clock has moved
                // past the start time.
                if (engine::Time::time() > startTime + delayOf(event)) {
                    event.eventTriggered = true;
                    fire(event, mainRemoteEventSystem.get(), character());
                } else {
                    all = false;
                }
            }
            co_await engine::nextFrame();
            if (all) co_return;
        }
    }
    for (size_t i = 0; list() && i < list()->size(); ++i) {
        co_await engine::waitForSeconds(delayOf((*list())[i]));
        // The action may have ended or the list shrunk during the wait, so everything is checked
        // again before the event is touched.
        if (!currentInfo(*this) || !list() || i >= list()->size()) co_return;
        actionSystem::eventInfo& event = (*list())[i];
        event.eventTriggered = true;
        fire(event, mainRemoteEventSystem.get(), character());
    }
}

// Works on the current entry, so it must run while that entry is still set.
void playerActionSystem::checkIfEventOnStopAction() {
    actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry) return;
    if (entry->useEventIfActionStopped) entry->eventIfActionStopped.invoke();
    if (entry->resumeAIOnActionEnd) {
        if (AINavMesh* nav = mainAINavmesh.get()) {
            nav->pauseAI(false);
            if (findObjectivesSystem* objectives = mainFindObjectivesSystem.get())
                objectives->checkPauseOrResumePatrolStateDuringActionActive(false);
            if (entry->setMoveNavMeshPaused) nav->moveNavMeshPausedDuringAction = false;
        }
    }
    std::vector<actionSystem::eventInfo>* list = &entry->eventInfoList;
    // Clearing the flag makes the next stop use the normal list unless a new event task records
    // first person again.
    if (eventInfoListActivatedOnFirstPerson) {
        list = &entry->firstPersonEventInfoList;
        eventInfoListActivatedOnFirstPerson = false;
    }
    // Marked events fire whether or not the timed task has already triggered them.
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].callThisEventIfActionStopped)
            fire((*list)[i], mainRemoteEventSystem.get(), character());
}

void playerActionSystem::checkKillOrEnterOnRagdollState() {
    const actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry || !(entry->killCharacter || entry->activateCharacterRagdoll)) return;
    stopCheckKillOrEnterOnRagdollState();
    killOrEnterOnRagdollStateCoroutine = startTask(killOrEnterOnRagdollStateTask());
}

// Ragdoll and kill run one after the other, so their delays add up: 1 second for the ragdoll and 2
// for the kill give a kill after about 3 seconds, plus a frame.
engine::Task playerActionSystem::killOrEnterOnRagdollStateTask() {
    const actionSystem::actionInfo* entry = currentInfo(*this);
    if (!entry) co_return;
    // The values are read at the start: the entry may change while the task waits.
    const actionSystem::actionInfo values = *entry;
    SceneObject* self = character();
    if (values.activateCharacterRagdoll) {
        if (values.delatyToActivateCharacterRagdoll > 0)
            co_await engine::waitForSeconds(values.delatyToActivateCharacterRagdoll);
        // The push goes through the character's health, which hands it to its ragdoll.
        health* h = mainHealth.get();
        if (!h) h = self->getComponent<health>();
        if (h) {
            const float duration =
                values.ragdollStateDuration > 0 ? values.ragdollStateDuration : 0;
            // Without force, a duration of 0 or less selects the push without a time limit. With
            // force, such a duration is passed on as 0.
            if (!values.addForceToRagdoll) {
                if (values.ragdollStateDuration > 0)
                    h->pushCharacterWithoutForceXAmountOfTime(duration);
                else
                    h->pushCharacterWithoutForce();
            } else {
                const Transform& t = self->transform();
                // Forward is the default, the local direction replaces it, and a set reference
                // transform overrides both. The local vector is not normalised, so its length
                // scales the push: (0, 0, 2) with a force of 10 gives 20 along forward.
                Vector3 direction = t.forward();
                if (values.useLocalCharacterRagdollForceDirection) {
                    const Vector3 l = values.localCharacterRagdollForceDirection;
                    direction = t.right() * l.x + t.up() * l.y + t.forward() * l.z;
                }
                if (values.useDirectionForRagdoll)
                    if (Transform* reference = values.directionForRagdollTransform.get())
                        direction = reference->forward();
                h->pushFullCharacterXAmountOfTime(duration, direction * values.ragdollForce);
            }
        }
        co_await engine::nextFrame();
    }
    if (values.killCharacter) {
        if (values.delayToKillCharacter > 0)
            co_await engine::waitForSeconds(values.delayToKillCharacter);
        if (health* h = mainHealth.get()) h->killByButtonWithoutRagdollForce();
        co_await engine::nextFrame();
        co_await engine::nextFrame();
    }
}

void playerActionSystem::checkEventAfterResumePlayerCoroutine(
    actionSystem* temporalCurrentActionSystem) {
    afterResumeCoroutine = startTask(afterResumeTask(temporalCurrentActionSystem));
}

// The definition is held as a Ref and read after the wait, so one destroyed in the meantime is
// skipped. Passing it in also ties the event to the action that ended, even if another has become
// current.
engine::Task playerActionSystem::afterResumeTask(Ref<actionSystem> definition) {
    co_await engine::waitForSeconds(0.1f);
    if (actionSystem* d = definition.get()) d->checkEventAfterResumePlayer();
}
