// The player's side of a fixed hiding place: it knows the place in use and relays the player's
// view-reset and zoom input to it while the player hides there.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class hideCharacterFixedPlaceSystem;

class hideCharacterFixedPlaceSystemPlayerManagement : public engine::Behaviour {
  public:
    bool playerHiding = false;
    bool useEventsOnStateChange = false;
    Event<> evenOnStateEnabled;
    Event<> eventOnStateDisabled;
    Ref<hideCharacterFixedPlaceSystem> currentFixedHideSystem;

    void setPlayerHidingState(bool state);
    void setcurrentFixedHideSystem(hideCharacterFixedPlaceSystem* place) {
        currentFixedHideSystem = place;
    }
    void checkEventsOnStateChange(bool state);

    // Input handlers, bound to named actions in scene data.
    void hideInputResetCameraTransform();
    void hideInputSetIncreaseZoomStateByButton(bool state);
    void hideInputSetDecreaseZoomStateByButton(bool state);
    void hideInputSetZoomValueByMouseWheel(bool state);

    const engine::MessageTable* messageTable() const override;

  private:
    hideCharacterFixedPlaceSystem* placeInUse() const;
};
