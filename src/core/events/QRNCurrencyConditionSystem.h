// Whether the current character has at least a given amount of money.
#pragma once

#include "src/core/events/QRNConditionInfo.h"

class QRNCurrencyConditionSystem : public QRNConditionInfo {
  public:
    float amountToCheck = 0;

    void checkIfConditionComplete() override;
    bool checkIfConditionCompleteAndReturnResult() override;
    bool checkConditionResult();
};
