// Makes the surfaces between a character's camera and the character transparent.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class setTransparentSurfaces : public engine::Behaviour {
  public:
    void setCheckSurfaceActiveState(bool state);
};
