// A usable object offering several named interactions at once. The character's use path passes
// the names bound to the pressed input; the first enabled interaction of the list whose name is
// among them fires its callback lists (at once or after its delay) and may retire the object
// from the acting character's device list.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class multipleInteractionSystem : public engine::Behaviour {
  public:
    struct interactionInfo {
        std::string Name;
        bool interactionEnabled = true;
        Ref<SceneObject> interactionObject;
        bool removeDeviceFromUsingDeviceSystemOnUse = false;
        bool disableDeviceTrigger = false;
        bool useDelayOnInteraction = false;
        float delayToActivateInteraction = 0;
        Event<> eventOnInteraction;
        Event<SceneObject*> eventToSendCharacter;
        bool useRemoteEventsOnCharacter = false;
        std::vector<std::string> remoteEventNameList;
    };

    bool interactionEnabled = true;
    std::string playerTag = "Player";
    std::vector<interactionInfo> interactionInfoList;
    bool showDebugPrint = false;
    bool interactionPauseActive = false;
    std::vector<Ref<SceneObject>> playerList;
    bool useEventOnTriggerEnter = false;
    Event<SceneObject*> eventOnTriggerEnter;
    bool useEventOnTriggerExit = false;
    Event<SceneObject*> eventOnTriggerExit;
    Ref<SceneObject> mainInteractionObject;
    Ref<Collider> mainCollider;

    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void activateInteraction(const std::vector<std::string>& names, SceneObject* character);
    void confirmActivateInteraction(std::size_t interaction, SceneObject* character);
    void stopActivateInteractionCoroutine();
    void setInteractionPauseActiveState(bool state) { interactionPauseActive = state; }
    void removeDeviceFromPlayerList();
    void setMainColliderEnabledState(bool state);
    void enableOrDisableInteraction(bool state);
    void disableInteractionIfActive();
    void removeDeviceFromListAndDisableInteraction();
    void disableEntireMultipleInteraction();

    const engine::MessageTable* messageTable() const override;

  private:
    engine::TaskHandle delayCoroutine;
    engine::Task delayedInteraction(std::size_t interaction, Ref<SceneObject> character);
};
