// The player's side of a puzzle station: knows the current puzzle and relays the player's
// puzzle input (turning, hold distance, reset) to it while the player plays.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class puzzleSystem;

class puzzleSystemPlayerManagement : public engine::Behaviour {
  public:
    bool usingPuzzle = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<puzzleSystem> currentPuzzleSystem;

    void setUsingPuzzleState(bool state);
    void setcurrentPuzzleSystem(puzzleSystem* puzzle) { currentPuzzleSystem = puzzle; }
    void checkEventsOnStateChange(bool state);

    void puzzleObjectInputSetRotateObjectState(bool state);
    void puzzleObjectInputIncreaseObjectHolDistanceByButton(bool state);
    void puzzleObjectInputDecreaseObjectHolDistanceByButton(bool state);
    void puzzleObjectInputSetObjectHolDistanceByMouseWheel(bool farther);
    void puzzleObjectInputResetPuzzle();

    const engine::MessageTable* messageTable() const override;

  private:
    puzzleSystem* playing() const;
};
