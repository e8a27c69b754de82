// The character's custom gravity: surface walking, free floating and zero-gravity rooms.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class playerController;
class playerCamera;

class gravitySystem : public engine::Behaviour {
  public:
    bool circumnavigableSurfaceFound = false;
    Ref<Transform> currentSurfaceBelowPlayer;
    bool gravityPowerEnabled = false;
    // Free-floating mode may be switched at all.
    bool canActivateFreeFloatingMode = true;
    bool useEventsOnFreeFloatingModeStateChange = false;
    Event<> evenOnFreeFloatingModeStateEnabled;
    Event<> eventOnFreeFloatingModeStateDisabled;
    bool useEventsOnZeroGravityModeStateChange = false;
    Event<> evenOnZeroGravityModeStateEnabled;
    Event<> eventOnZeroGravityModeStateDisabled;
    // The character's controller and camera rig, told of every mode change.
    Ref<::playerController> playerControllerManager;
    Ref<::playerCamera> playerCameraManager;

    // The modes in force.
    bool zeroGravityModeOn = false;
    bool freeFloatingModeOn = false;

    // Free floating on or off; ignored in zero-gravity mode or while it cannot be switched.
    virtual void setfreeFloatingModeOnState(bool state);
    // Zero-gravity mode on or off, leaving free floating first.
    virtual void setZeroGravityModeOnState(bool state);
    void setNewParent(Transform* newParent);
};
