// Named remote events: a per-object table of named entries, each with callback lists bound in
// scene data. Any code that holds the object calls an event by its name, with no value or with
// an amount, a bool, a scene object, a transform or a string. The first enabled entry of that
// exact name takes the call, even when its list for that kind of call is switched off.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "src/core/events/eventParameters.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class remoteEventSystem : public engine::Behaviour {
  public:
    struct eventInfo {
        std::string Name;
        bool eventEnabled = true;
        bool disableEventAfterActivation = false;
        bool useRegularEvent = true;
        Event<> eventToActive;
        bool useAmountOnEvent = false;
        eventParameters::eventToCallWithAmount eventToActiveAmount;
        bool useBoolOnEvent = false;
        eventParameters::eventToCallWithBool eventToActiveBool;
        bool useGameObjectOnEvent = false;
        eventParameters::eventToCallWithGameObject eventToActiveGameObject;
        bool useTransformOnEvent = false;
        eventParameters::eventToCallWithTransform eventToActiveTransform;
        bool useStringOnEvent = false;
        eventParameters::eventToCallWithString eventToActivateString;
        bool pauseVisibleOnEditor = false;
    };

    bool remoteEventsEnabled = true;
    bool activateRemoteEventsOnStart = false;
    std::vector<std::string> remoteEventsOnStartList;
    std::vector<eventInfo> eventInfoList;
    bool showDebugPrint = false;
    std::vector<std::string> objectSearchResultList;
    std::string objectSearcherName;
    bool searchObjectsActive = false;

    void callRemoteEvent(const std::string& eventName);
    void callRemoteEventWithAmount(const std::string& eventName, float amount);
    void callRemoteEventWithBool(const std::string& eventName, bool state);
    void callRemoteEventWithGameObject(const std::string& eventName, SceneObject* objectToSend);
    void callRemoteEventWithTransform(const std::string& eventName, Transform* transformToSend);
    void callRemoteEventWithString(const std::string& eventName, const std::string& value);
    // A second name for callRemoteEvent.
    void callRemoveEvent(const std::string& eventName);

    void setEnabledEventState(const std::string& eventName);
    void setDisabledEventState(const std::string& eventName);
    // Works on the first entry of that name, also while the table is switched off.
    void setEnabledOrDisabledEventState(bool state, const std::string& eventName);
    void checkRemoteEventsOnStartList();

    void start() override;

  private:
    // The first enabled entry named `eventName`, or null; a found one-shot entry disables
    // itself only after its call, through `finishCall`.
    eventInfo* findEntry(const std::string& eventName);
    void finishCall(eventInfo& entry, const std::string& eventName, bool logAfter);
    engine::Task callRemoteEventsOnStart();

    eventInfo* currentEventInfo = nullptr;
    int eventInfoListCount = 0;
};
