// Whether the current character can buy one unit at a price, with stock kept here. Asking only
// looks; the price is paid and the stock lowered when the condition is used (a direct call of
// checkIfConditionComplete or checkIfConditionCompleteAndReturnResult, as a device does before
// it starts), never when the volume is entered, by polling or by a refresh.
#pragma once

#include "src/core/events/QRNConditionInfo.h"

class QRNVendorConditionSystem : public QRNConditionInfo {
  public:
    int vendorObjectAmount = 0;
    bool useInfiniteVendorAmount = false;
    float vendorObjectPrice = 0;
    float customMoneyChangeSpeed = 20;

    void checkIfConditionComplete() override;
    bool checkIfConditionCompleteAndReturnResult() override;
    // True when the character's money covers the price and a unit is in stock; changes nothing.
    bool checkConditionResult();

  private:
    void payVendorPrice();
};
