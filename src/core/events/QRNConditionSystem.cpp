/*
 * Forwards requests to one stored condition, either as a use or as a look-only refresh.
 */
#include "src/core/events/QRNConditionSystem.h"

#include "src/core/events/QRNConditionInfo.h"

void QRNConditionSystem::setCurrentQRNConditionInfo(QRNConditionInfo* newInfo) {
    // A newer condition replaces the older one, and disabling the system keeps the stored
    // reference for later.
    if (conditionSystemEnabled) currentQRNConditionInfo = newInfo;
}

void QRNConditionSystem::checkIfConditionComplete() {
    if (conditionSystemEnabled && currentQRNConditionInfo)
        currentQRNConditionInfo->checkIfConditionComplete();
}

void QRNConditionSystem::refreshConditionSystemCheckStatus() {
    if (conditionSystemEnabled && currentQRNConditionInfo)
        currentQRNConditionInfo->checkConditionWithoutUsing();
}
