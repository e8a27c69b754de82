// The orders a companion understands, by name: an order fires its callbacks, can stay "in
// process" for a time and can start a simple AI action; the target that comes with an order is
// passed on to the order's callbacks and to its action.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

class simpleAIAction;

class characterToReceiveOrders : public engine::Behaviour {
  public:
    struct characterOrderInfo {
        std::string Name;
        bool orderEnabled = true;
        bool useEventOnOrderReceived = false;
        Event<> eventOnOrderReceived;
        bool useOrderActionDuration = false;
        float orderActionDuration = 0;
        Event<> eventOnOrderActionComplete;
        bool useEventToSendTarget = false;
        Event<Transform*> eventToSendTarget;
        bool useSimpleAIAction = false;
        Ref<simpleAIAction> mainSimpleAIAction;
        bool sendTargetOnSimpleAIAction = false;
    };

    std::vector<characterOrderInfo> characterOrderInfoList;
    bool showDebugPrint = false;
    bool orderInProcess = false;
    Ref<Transform> currentTarget;

    void activateOrder(const std::string& orderName);
    void setCustomTarget(Transform* newTarget);
    bool containsOrderName(const std::string& orderName) const;
    bool isOrderInProcess() const { return orderInProcess; }
    void stopOrderActionCoroutine();
    // The entry last found by `activateOrder` (the current order); none before the first.
    characterOrderInfo* getCurrentOrder() const { return newCharacterOrderInfo; }

  private:
    // Points into `characterOrderInfoList`, which scene data fills before play.
    characterOrderInfo* newCharacterOrderInfo = nullptr;
    engine::TaskHandle orderTask;
    engine::Task orderActionTask(float duration);
};
