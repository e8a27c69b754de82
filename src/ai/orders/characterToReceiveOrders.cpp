/*
 * Looks up orders by name and remembers the last one found as the current order, which later
 * targets and the duration timer refer to. activateOrder therefore has to come before
 * setCustomTarget for a target to be passed on. At most one duration task is tracked, and
 * orderInProcess follows it.
 */
#include "src/ai/orders/characterToReceiveOrders.h"

#include <algorithm>

#include "engine/core/debug.h"
#include "engine/core/task.h"
#include "engine/core/transform.h"
#include "src/ai/orders/simpleAIAction.h"

void characterToReceiveOrders::activateOrder(const std::string& orderName) {
    if (showDebugPrint) engine::Debug::log("order to Check " + orderName, this);
    const auto found =
        std::find_if(characterOrderInfoList.begin(), characterOrderInfoList.end(),
                     [&](const characterOrderInfo& o) { return o.Name == orderName; });
    // An unknown name leaves the previous order current and its timer running.
    if (found == characterOrderInfoList.end()) return;
    // Set before the enabled check, so a disabled order also becomes the current one, although
    // none of its callbacks or actions start here.
    newCharacterOrderInfo = &*found;
    characterOrderInfo& order = *found;
    if (!order.orderEnabled) return;
    if (showDebugPrint) engine::Debug::log("order activated " + orderName, this);
    if (order.useEventOnOrderReceived) order.eventOnOrderReceived.invoke();
    if (order.useOrderActionDuration) {
        stopTask(orderTask);
        // A stopped task never reaches its own reset, so the flag is cleared here before the new
        // task sets it again.
        orderInProcess = false;
        orderTask = startTask(orderActionTask(order.orderActionDuration));
    }
    if (order.useSimpleAIAction)
        if (simpleAIAction* action = order.mainSimpleAIAction.get()) action->startAIAction();
}

engine::Task characterToReceiveOrders::orderActionTask(float duration) {
    orderInProcess = true;
    co_await engine::waitForSeconds(duration);
    // The order current at the end completes, which may be a later one without a duration.
    if (newCharacterOrderInfo) newCharacterOrderInfo->eventOnOrderActionComplete.invoke();
    orderInProcess = false;
}

void characterToReceiveOrders::setCustomTarget(Transform* newTarget) {
    currentTarget = newTarget;
    // A null target clears the stored one but is not passed on.
    if (!newTarget || !newCharacterOrderInfo) return;
    characterOrderInfo& order = *newCharacterOrderInfo;
    if (order.useEventToSendTarget) order.eventToSendTarget.invoke(newTarget);
    if (order.sendTargetOnSimpleAIAction && order.useSimpleAIAction)
        if (simpleAIAction* action = order.mainSimpleAIAction.get())
            action->setCustomTarget(newTarget);
}

// A disabled order counts as not contained. With duplicate names the first entry decides, as in
// activateOrder.
bool characterToReceiveOrders::containsOrderName(const std::string& orderName) const {
    const auto found =
        std::find_if(characterOrderInfoList.begin(), characterOrderInfoList.end(),
                     [&](const characterOrderInfo& o) { return o.Name == orderName; });
    return found != characterOrderInfoList.end() && found->orderEnabled;
}

// Cancels the wait without firing the completion event; the current order stays set.
void characterToReceiveOrders::stopOrderActionCoroutine() {
    stopTask(orderTask);
    orderInProcess = false;
}
