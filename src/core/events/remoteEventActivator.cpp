/*
 * Resolves a target object, finds the remoteEventSystem on it and makes one call or a series of
 * calls there. callEvent does the resolving and packs the component's fields into a settings
 * record; callEventsOnSystem then chooses between that record and the step list. Being static and
 * fed only through its parameters, the latter can serve other components as well.
 */
#include "src/core/events/remoteEventActivator.h"

#include "engine/core/debug.h"
#include "engine/core/sceneObject.h"
#include "src/core/events/remoteEventSystem.h"
#include "src/core/utils/QRN_Utils.h"

namespace {

// One call with the first value kind switched on, in the order amount, bool, scene object,
// transform; a plain call when none is.
void callWithFirstValue(remoteEventSystem& target, const std::string& name,
                        const remoteEventActivator::removeEventInfo& values) {
    // Only one value travels per call: with both useAmount and useBool on, the amount is sent and
    // the bool is ignored.
    if (values.useAmount)
        target.callRemoteEventWithAmount(name, values.amountValue);
    else if (values.useBool)
        target.callRemoteEventWithBool(name, values.boolValue);
    else if (values.useGameObject)
        target.callRemoteEventWithGameObject(name, values.gameObjectToUse.get());
    else if (values.useTransform)
        target.callRemoteEventWithTransform(name, values.transformToUse.get());
    else
        target.callRemoteEvent(name);
}

}  // namespace

void remoteEventActivator::callEventsOnSystem(remoteEventSystem& target,
                                              const removeEventInfo& settings, bool useSteps,
                                              bool useSameName,
                                              const std::vector<removeEventInfo>& steps,
                                              const removeEventInfo*& currentStep) {
    if (!useSteps) {
        callWithFirstValue(target, settings.remoteEventToCall, settings);
        return;
    }
    // The steps replace the single call, so an empty list calls nothing. Under useSameName the
    // name comes from the settings, but the value still comes from each step.
    for (const removeEventInfo& step : steps) {
        currentStep = &step;
        callWithFirstValue(target,
                           useSameName ? settings.remoteEventToCall : step.remoteEventToCall, step);
    }
}

void remoteEventActivator::callRemoteEvent(SceneObject* objectToCall) {
    // Kept only if assignObjectManually is off; otherwise callEvent overwrites it with
    // objectToAssign.
    currentObjectToCall = objectToCall;
    callEvent();
}

void remoteEventActivator::setObjectToCall(SceneObject* objectToCall) {
    currentObjectToCall = objectToCall;
}

void remoteEventActivator::findPlayerOnScene() {
    // Called directly, this replaces an object that is already assigned; callEvent searches only
    // when there is none.
    if (searchPlayerOnSceneIfNotAssigned) objectToAssign = QRN_Utils::findMainPlayerOnScene();
}

void remoteEventActivator::callEvent() {
    if (assignObjectManually) {
        // The found player stays in objectToAssign, so later calls skip the search for as long as
        // that reference holds.
        if (!objectToAssign && searchPlayerOnSceneIfNotAssigned) findPlayerOnScene();
        if (!objectToAssign) {
            engine::Debug::log(
                "WARNING: no object has been assigned manually on remote event activator");
            return;
        }
        currentObjectToCall = objectToAssign;
    }

    SceneObject* target = currentObjectToCall.get();
    if (!target) return;
    remoteEventSystem* table = target->getComponent<remoteEventSystem>();
    // A target without a table is passed over without a message, unlike a missing manual
    // assignment.
    if (!table) return;

    if (showDebugPrint)
        engine::Debug::log("object detected on remote event activator " + target->name());

    // Rebuilt on each call, so fields changed at run time take effect on the next one. The record
    // is local, which is why currentEventInfo is only ever pointed at entries of
    // removeEventInfoList.
    removeEventInfo settings;
    settings.remoteEventToCall = remoteEventToCall;
    settings.useAmount = useAmount;
    settings.amountValue = amountValue;
    settings.useBool = useBool;
    settings.boolValue = boolValue;
    settings.useGameObject = useGameObject;
    settings.gameObjectToUse = gameObjectToUse;
    settings.useTransform = useTransform;
    settings.transformToUse = transformToUse;
    callEventsOnSystem(*table, settings, useRemoveEventInfoList, useSameRemoteEvenToCall,
                       removeEventInfoList, currentEventInfo);
}
