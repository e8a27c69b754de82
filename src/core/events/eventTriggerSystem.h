// A level designer's sequencer: a trigger volume (entry, exit or both, filtered by object, tag
// or layer), the first frame, or a call from a callback list runs a list of steps. Each step
// sends engine messages to a receiver, invokes callback lists or calls remote events on the
// object that set the trigger off, at once or one after another with delays.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class eventTriggerSystem : public engine::Behaviour {
  public:
    enum class triggerType : std::int32_t { enter = 0, exit = 1, both = 2 };

    // One step of a sequence.
    struct eventInfo {
        std::string name;
        Ref<SceneObject> objectToCall;
        std::vector<std::string> functionNameList;
        float secondsDelay = 0;
        bool useRandomDelay = false;
        Vector2 randomDelayRange;
        bool sendGameObject = false;
        Ref<SceneObject> objectToSend;
        bool sendObjectDetected = false;
        std::string sendObjectDetectedFunction;
        bool sendObjectDetectedByEvent = false;
        eventParameters::eventToCallWithGameObject eventToSendObjectDetected;
        bool useEventFunction = false;
        Event<> eventFunction;
        bool useBroadcastMessage = false;
        std::vector<std::string> broadcastMessageStringList;
        bool useRemoteEvent = false;
        std::vector<std::string> remoteEventNameList;
    };

    std::vector<eventInfo> eventList;
    std::vector<eventInfo> enterEventList;
    std::vector<eventInfo> exitEventList;
    bool useSameFunctionInList = false;
    std::vector<std::string> sameFunctionList;
    bool useSameObjectToCall = false;
    bool callThisObject = false;
    Ref<SceneObject> sameObjectToCall;
    bool triggeredByButton = false;
    bool useObjectToTrigger = false;
    Ref<SceneObject> objectNeededToTrigger;
    bool useTagToTrigger = false;
    std::string tagNeededToTrigger;
    bool useTagList = false;
    std::vector<std::string> tagList;
    bool loopEventAtTheEndEnabled = false;
    bool justCallOnTrigger = false;
    bool callFunctionEveryTimeTriggered = false;
    bool eventTriggered = false;
    bool dontUseDelay = false;
    bool useSameDelay = false;
    float generalDelay = 0;
    bool useRandomDelay = false;
    Vector2 randomDelayRange;
    triggerType triggerEventType = triggerType::enter;
    bool useLayerMask = false;
    LayerMask layerMask;
    bool coroutineActive = false;
    bool setParentToNull = false;
    Ref<SceneObject> objectDetected;
    bool triggerEventAtStart = false;
    bool isEnter = false;
    bool isExit = false;
    engine::TaskHandle eventCoroutine;
    Ref<SceneObject> currentObjectToCall;

    void activateEvent();
    // Activates only while this object is active in the scene.
    void activateEventIfObjectActiveSelf();
    void checkTriggerEventTypeByFunction();
    void checkTriggerEventEnterType(SceneObject* objectToCheck);
    void checkTriggerEventExitType(SceneObject* objectToCheck);
    // Handles the object as a trigger entry (layer filter included) when it has a collider.
    void setObjectOnTriggerEnterExternally(SceneObject* objectToCheck);
    SceneObject* getLastObjectDetected() const { return objectDetected.get(); }
    void resetEventTriggered() { eventTriggered = false; }
    void setEventAsTriggered() { eventTriggered = true; }
    // Stops a running timed run; coroutineActive is left as it was.
    void stopEventCoroutine();
    // Nothing activates this component again afterwards.
    void stopAllEventsAndDisableTriggerSystem();
    void setLoopEventAtTheEndEnabledState(bool state) { loopEventAtTheEndEnabled = state; }
    void setUseLayerMaskState(bool state) { useLayerMask = state; }
    void setLayerMaskValue(LayerMask value) { layerMask = value; }
    void setUseTagToTriggerState(bool state) { useTagToTrigger = state; }
    void setUseTagListState(bool state) { useTagList = state; }
    void setTagList(std::vector<std::string> newTagList) { tagList = std::move(newTagList); }
    void addElementToTagList(const std::string& tagToAdd);
    void removeElementToTagList(const std::string& tagToRemove);
    // Appends a step that sends `functionName` to `receiver`, and makes `tag` the trigger tag.
    void setSimpleFunctionByTag(const std::string& functionName, SceneObject* receiver,
                                const std::string& tag);

    void start() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    const engine::MessageTable* messageTable() const override;

  private:
    void checkTriggerEventType(SceneObject& objectToCheck, triggerType direction, bool checkLayer);
    bool checkTag(const std::string& tagToCheck) const;
    std::vector<eventInfo>& chosenEventList();
    void activateEventAtOnce();
    engine::Task activateEventInTime();
    float stepDelay(const eventInfo& step) const;
    SceneObject* getObjectToCall(const eventInfo& step);
    void callElementFromList(const eventInfo& step);
    void checkRemoteEventsOnObjectDetected(const eventInfo& step);

    // Bumped by every new or stopped timed run: a run whose step restarted or stopped the
    // sequence sees a newer number and goes no further.
    std::uint32_t runGeneration = 0;
    bool emptyLoopWarned = false;
};
