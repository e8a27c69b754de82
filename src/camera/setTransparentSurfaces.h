// Makes the surfaces between a character's camera and the character transparent.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setTransparentSurfaces : public engine::Behaviour {
  public:
    // Surface checking may be used at all; while off, switching it does nothing.
    bool checkSurfaceEnabled = true;
    bool useEventsOnStartCheckSurface = false;
    Event<> eventOnStartCheckSurface;
    bool useEventsOnStopCheckSurface = false;
    Event<> eventOnStopCheckSurface;

    // Checking runs each frame while on.
    bool checkSurfaceActive = false;

    // Starts or stops making surfaces see-through. The surface test and the release of claimed
    // surfaces belong to the per-frame check, built with the surface manager.
    virtual void setCheckSurfaceActiveState(bool state);
};
