// Marks a surface that the melee surface search finds by distance instead of by contact.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class meleeAttackSurfaceInfo;

class hiddenMeleeSurface : public engine::Behaviour {
  public:
    bool hiddenSurfaceEnabled = true;
    Ref<meleeAttackSurfaceInfo> mainMeleeAttackSurfaceInfo;

    bool isSurfaceEnabled() const { return hiddenSurfaceEnabled; }
    void setHiddenSurfaceEnabledState(bool state) { hiddenSurfaceEnabled = state; }
};
