/*
 * Runs a configured list of steps when a contact, a direct call or the start of the object sets it
 * off. Contacts pass the layer, direction, object and tag tests, which record objectDetected for
 * the steps to read, and then join direct calls in activateEvent. That method marks the trigger as
 * used and either runs the steps within the call or starts a coroutine that waits before each one.
 * The timed run, its restart and its stop agree through runGeneration on which run is current. At
 * its end a timed run may loop by activating the trigger again.
 */
#include "src/core/events/eventTriggerSystem.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "engine/math/random.h"
#include "engine/physics/collider.h"
#include "src/character/playerComponentsManager.h"
#include "src/core/events/remoteEventSystem.h"

// ---- activation ----

void eventTriggerSystem::start() {
    if (triggerEventAtStart) activateEvent();
}

void eventTriggerSystem::activateEvent() {
    // Looping passes through this guard too: with callFunctionEveryTimeTriggered off, the
    // activation at the end of a timed run is turned away unless eventTriggered has been reset, so
    // loopEventAtTheEndEnabled alone gives a single run.
    if (eventTriggered && !callFunctionEveryTimeTriggered) return;
    // Set before the steps run, so a step that calls back into a one-shot trigger is turned away
    // by the guard above instead of recursing.
    eventTriggered = true;
    if (setParentToNull) transform().setParent(nullptr);
    if (dontUseDelay) {
        activateEventAtOnce();
        return;
    }
    stopTask(eventCoroutine);
    // Raised before the new run starts, because that run copies the number as its own. Going from
    // 4 to 5, an old run holding 4 finds itself replaced while the new one holds 5 and carries on.
    ++runGeneration;
    eventCoroutine = startTask(activateEventInTime());
}

void eventTriggerSystem::activateEventIfObjectActiveSelf() {
    if (sceneObject().activeInHierarchy()) activateEvent();
}

void eventTriggerSystem::checkTriggerEventTypeByFunction() {
    if (eventTriggered && !callFunctionEveryTimeTriggered) return;
    // triggeredByButton shuts out this call and contacts; activateEvent itself doesn't test it, so
    // a direct call and triggerEventAtStart still work.
    if (triggeredByButton) return;
    activateEvent();
}

void eventTriggerSystem::stopEventCoroutine() {
    stopTask(eventCoroutine);
    ++runGeneration;
}

void eventTriggerSystem::stopAllEventsAndDisableTriggerSystem() {
    stopEventCoroutine();
    // Both assignments are needed: the guards refuse a call only when the trigger is marked as
    // used and repeating is off.
    callFunctionEveryTimeTriggered = false;
    eventTriggered = true;
}

// ---- contacts ----

void eventTriggerSystem::onTriggerEnter(Collider& other) {
    checkTriggerEventType(other.sceneObject(), triggerType::enter, true);
}

void eventTriggerSystem::onTriggerExit(Collider& other) {
    checkTriggerEventType(other.sceneObject(), triggerType::exit, true);
}

void eventTriggerSystem::checkTriggerEventEnterType(SceneObject* objectToCheck) {
    // The false argument skips the layer mask, so an object handed in by a call is tested on
    // direction, object and tag only.
    if (objectToCheck) checkTriggerEventType(*objectToCheck, triggerType::enter, false);
}

void eventTriggerSystem::checkTriggerEventExitType(SceneObject* objectToCheck) {
    if (objectToCheck) checkTriggerEventType(*objectToCheck, triggerType::exit, false);
}

void eventTriggerSystem::setObjectOnTriggerEnterExternally(SceneObject* objectToCheck) {
    if (objectToCheck && objectToCheck->getComponent<Collider>())
        checkTriggerEventType(*objectToCheck, triggerType::enter, true);
}

// Callers pass enter or exit as the direction, never both. An enter trigger drops an exit contact,
// while a both trigger accepts either and notes which one it was, so that chosenEventList can pick
// the matching list.
void eventTriggerSystem::checkTriggerEventType(SceneObject& objectToCheck, triggerType direction,
                                               bool checkLayer) {
    if (checkLayer && useLayerMask && !layerMask.contains(objectToCheck.layer())) return;
    if (eventTriggered && !callFunctionEveryTimeTriggered) return;
    if (triggeredByButton) return;
    if (direction != triggerEventType) {
        if (triggerEventType != triggerType::both) return;
        // Both flags are rewritten together, so only one is true after a contact. An exit after an
        // entry gives isEnter false and isExit true, which selects exitEventList.
        isEnter = direction == triggerType::enter;
        isExit = direction == triggerType::exit;
    }
    // Each passing test activates on its own: a repeatable trigger may start up to three
    // times for one contact (each start replaces the run before it).
    if (useObjectToTrigger && objectNeededToTrigger.get() == &objectToCheck) {
        // Stored before activating because a trigger without delays runs its steps inside
        // activateEvent, and those steps read objectDetected. On a one-shot trigger the first
        // passing test uses up the activation and the later ones are refused.
        objectDetected = Ref<SceneObject>(objectToCheck);
        activateEvent();
    }
    if (useTagToTrigger && checkTag(objectToCheck.tag())) {
        objectDetected = Ref<SceneObject>(objectToCheck);
        activateEvent();
    }
    if (justCallOnTrigger) {
        objectDetected = Ref<SceneObject>(objectToCheck);
        activateEvent();
    }
}

bool eventTriggerSystem::checkTag(const std::string& tagToCheck) const {
    // The list replaces the single tag rather than adding to it: while useTagList is on,
    // tagNeededToTrigger is not compared, and an empty list matches nothing.
    if (useTagList) return std::find(tagList.begin(), tagList.end(), tagToCheck) != tagList.end();
    return tagToCheck == tagNeededToTrigger;
}

// ---- the steps ----

std::vector<eventTriggerSystem::eventInfo>& eventTriggerSystem::chosenEventList() {
    // A both trigger that runs before its first contact, for example from start, has neither flag
    // set and falls through to eventList. Enter and exit triggers use eventList as well.
    if (triggerEventType == triggerType::both) {
        if (isExit) return exitEventList;
        if (isEnter) return enterEventList;
    }
    return eventList;
}

void eventTriggerSystem::activateEventAtOnce() {
    std::vector<eventInfo>& list = chosenEventList();
    // Indexed: a step may append steps (setSimpleFunctionByTag); they run from the next time.
    const std::size_t count = list.size();
    // The second bound covers a step that shortens the list: if five steps are cut to three during
    // the pass, the loop ends at index 3 instead of reading past the end.
    for (std::size_t i = 0; i < count && i < list.size(); ++i) callElementFromList(list[i]);
}

float eventTriggerSystem::stepDelay(const eventInfo& step) const {
    // The shared setting overrides the steps' own delays. A random delay is drawn again on each
    // call, so steps sharing one range still get different waits.
    if (useSameDelay)
        return useRandomDelay ? engine::Random::range(randomDelayRange.x, randomDelayRange.y)
                              : generalDelay;
    return step.useRandomDelay
               ? engine::Random::range(step.randomDelayRange.x, step.randomDelayRange.y)
               : step.secondsDelay;
}

// The wait comes before its step, the first included, and the waits add up: delays of 2 and 3
// seconds run the steps about 2 and 5 seconds after the start.
engine::Task eventTriggerSystem::activateEventInTime() {
    const std::uint32_t generation = runGeneration;
    coroutineActive = true;
    std::vector<eventInfo>& list = chosenEventList();
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        // A wait of 0 s still resumes at the next frame.
        co_await engine::waitForSeconds(stepDelay(list[i]));
        // The list may have been shortened during the wait. Breaking, rather than returning, still
        // reaches the code below that clears coroutineActive and handles looping.
        if (i >= list.size()) break;
        callElementFromList(list[i]);
        // Returning here leaves coroutineActive alone, since after a restart the flag belongs to
        // the newer run.
        if (generation != runGeneration) co_return;  // the step restarted or stopped us
    }
    coroutineActive = false;
    if (!loopEventAtTheEndEnabled) co_return;
    // A run over no steps ends without waiting; looping straight on would re-run it forever
    // within this frame, so every loop waits at least one frame.
    if (count == 0) {
        // The warning is given once per component, and only if repeating is on, because otherwise
        // the activation below is refused and nothing loops.
        if (!emptyLoopWarned && callFunctionEveryTimeTriggered) {
            emptyLoopWarned = true;
            engine::Debug::logWarning(
                "WARNING: the event trigger system " + name() +
                    " loops over an empty list of events; each loop waits one frame",
                this);
        }
        co_await engine::nextFrame();
        // A restart or stop during that frame makes this run outdated, and it must not begin
        // another.
        if (generation != runGeneration) co_return;
    }
    // Looping by a fresh activation chooses the list again, so a both trigger follows its latest
    // contact direction, and it applies the one-shot guard again.
    activateEvent();
}

SceneObject* eventTriggerSystem::getObjectToCall(const eventInfo& step) {
    SceneObject* receiver = nullptr;
    // With a shared receiver the step's own objectToCall is ignored, and callThisObject wins over
    // sameObjectToCall. The result may be null, which the caller has to handle.
    if (useSameObjectToCall)
        receiver = callThisObject ? &sceneObject() : sameObjectToCall.get();
    else
        receiver = step.objectToCall.get();
    currentObjectToCall = receiver;
    return receiver;
}

void eventTriggerSystem::callElementFromList(const eventInfo& step) {
    SceneObject* receiver = getObjectToCall(step);
    // Null when no object set the trigger off, as with a plain activateEvent call; the parts of
    // the step that need a detected object are then skipped.
    SceneObject* detected = objectDetected.get();
    // Whether this step sends anything by name; only those need a receiver.
    const bool sendsMessages =
        useSameFunctionInList
            ? !sameFunctionList.empty()
            : (step.sendObjectDetected && detected && !step.sendObjectDetectedByEvent) ||
                  (!step.useEventFunction &&
                   (step.useBroadcastMessage ? !step.broadcastMessageStringList.empty()
                                             : !step.functionNameList.empty()));
    // Only a warning: callback lists and remote events need no receiver, so the rest of the step
    // still runs.
    if (!receiver && sendsMessages)
        engine::Debug::logWarning(
            "WARNING: no object to call has been configure on the event trigger system " + name() +
                ", check it is correctly assigned",
            this);

    const engine::MessageArgument objectArgument =
        step.sendGameObject ? engine::MessageArgument(step.objectToSend.get())
                            : engine::MessageArgument();
    // The shared functions replace everything the step would do itself, including its callbacks
    // and remote events. Of the step only its receiver, unless that is shared too, its object
    // argument and its delay still count.
    if (useSameFunctionInList) {
        if (receiver)
            for (const std::string& function : sameFunctionList)
                receiver->sendMessage(function, objectArgument);
        return;
    }

    // This and the remote events come in addition to the step's main action below, and run before
    // it.
    if (step.sendObjectDetected && detected) {
        if (step.sendObjectDetectedByEvent)
            step.eventToSendObjectDetected.invoke(detected);
        else if (receiver)
            receiver->sendMessage(step.sendObjectDetectedFunction,
                                  engine::MessageArgument(detected));
    }
    if (step.useRemoteEvent) checkRemoteEventsOnObjectDetected(step);

    // The three main actions exclude one another, in this order: a step with useEventFunction on
    // invokes its callbacks and leaves its function names unsent. A broadcast carries no object
    // argument.
    if (step.useEventFunction) {
        step.eventFunction.invoke();
    } else if (step.useBroadcastMessage) {
        if (receiver)
            for (const std::string& function : step.broadcastMessageStringList)
                receiver->broadcastMessage(function);
    } else if (receiver) {
        for (const std::string& function : step.functionNameList)
            receiver->sendMessage(function, objectArgument);
    }
}

void eventTriggerSystem::checkRemoteEventsOnObjectDetected(const eventInfo& step) {
    SceneObject* detected = objectDetected.get();
    if (!detected) return;
    remoteEventSystem* events = detected->getComponent<remoteEventSystem>();
    // A player's table may sit on another object, so the registry on the detected object is the
    // second place to look. An object with neither is skipped quietly.
    if (!events) {
        if (auto* registry = detected->getComponent<playerComponentsManager>())
            events = registry->mainRemoteEventSystem.get();
    }
    if (!events) return;
    for (const std::string& eventName : step.remoteEventNameList)
        events->callRemoteEvent(eventName);
}

// ---- settings changed at run time ----

void eventTriggerSystem::addElementToTagList(const std::string& tagToAdd) {
    if (std::find(tagList.begin(), tagList.end(), tagToAdd) == tagList.end())
        tagList.push_back(tagToAdd);
}

void eventTriggerSystem::removeElementToTagList(const std::string& tagToRemove) {
    auto it = std::find(tagList.begin(), tagList.end(), tagToRemove);
    // Erases the first match only. That is enough for tags added one by one, which are kept
    // unique, but a list given to setTagList may hold a tag twice.
    if (it != tagList.end()) tagList.erase(it);
}

void eventTriggerSystem::setSimpleFunctionByTag(const std::string& functionName,
                                                SceneObject* receiver, const std::string& tag) {
    // The other fields keep their defaults, so the step sends no object and has zero delay. It
    // joins eventList, which a both trigger no longer uses once it has had a contact.
    eventInfo step;
    step.objectToCall = receiver;
    step.functionNameList.push_back(functionName);
    eventList.push_back(std::move(step));
    tagNeededToTrigger = tag;
    useTagToTrigger = true;
}

const engine::MessageTable* eventTriggerSystem::messageTable() const {
    using E = eventTriggerSystem;
    // Built on the first call and shared by all instances; the strings are the names by which
    // messages reach these methods.
    static const engine::MessageTable table =
        engine::MessageTable()
            .add("activateEvent", &E::activateEvent)
            .add("activateEventIfObjectActiveSelf", &E::activateEventIfObjectActiveSelf)
            .add("checkTriggerEventTypeByFunction", &E::checkTriggerEventTypeByFunction)
            .add("checkTriggerEventEnterType", &E::checkTriggerEventEnterType)
            .add("checkTriggerEventExitType", &E::checkTriggerEventExitType)
            .add("setObjectOnTriggerEnterExternally", &E::setObjectOnTriggerEnterExternally)
            .add("resetEventTriggered", &E::resetEventTriggered)
            .add("setEventAsTriggered", &E::setEventAsTriggered)
            .add("stopEventCoroutine", &E::stopEventCoroutine)
            .add("stopAllEventsAndDisableTriggerSystem", &E::stopAllEventsAndDisableTriggerSystem)
            .add("setLoopEventAtTheEndEnabledState", &E::setLoopEventAtTheEndEnabledState)
            .add("setUseLayerMaskState", &E::setUseLayerMaskState)
            .add("setLayerMaskValue", &E::setLayerMaskValue)
            .add("setUseTagToTriggerState", &E::setUseTagToTriggerState)
            .add("setUseTagListState", &E::setUseTagListState)
            .add("setTagList", &E::setTagList)
            .add("addElementToTagList", &E::addElementToTagList)
            .add("removeElementToTagList", &E::removeElementToTagList);
    return &table;
}
