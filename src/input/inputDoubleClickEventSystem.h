// Fires its callback list after a number of presses in quick succession: either each gap between
// two presses stays under `maxTimeBetweenClicks` (gap mode), or the whole series fits in
// `maxTimeForAllClicks` (series mode). A router's entry calls `checkClickInput` on each press.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class inputDoubleClickEventSystem : public engine::Behaviour {
  public:
    bool checkDoubleClickEnabled = true;
    float maxTimeBetweenClicks = 0.4f;
    bool useMaxTimeDuringAllClicks = false;
    float maxTimeForAllClicks = 0;
    int numberOfClicksToActivateInput = 0;
    int currentNumberOfClicks = 0;
    Event<> eventOnActivateInput;
    // Time of the last press (gap mode) or of the series start (series mode, 0 = no series).
    float lastTimeClickUsed = 0;
    bool pressedInTime = false;

    void checkClickInput();

    const engine::MessageTable* messageTable() const override;

  private:
    void checkClickInGapMode(float now);
    void checkClickInSeriesMode(float now);
};
