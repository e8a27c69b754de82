// The character's head-look component. This declaration holds what the framework core, the
// traversal modes and the aiming components read and write.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class headTrack : public engine::Behaviour {
  public:
    bool externalHeadTrackPauseActive = false;
    bool useSmoothHeadTrackDisable = false;
    // The camera body weight at start, and the value the live weight moves toward.
    float originalCameraBodyWeight = 0;
    float cameraBodyWeightTarget = 0;
    bool headTrackActiveWhileAiming = false;
    bool canUseHeadTrackOnLockedCameraActive = false;

    void setHeadTrackSmoothPauseState(bool state) {
        externalHeadTrackPauseActive = useSmoothHeadTrackDisable = state;
    }
    void setOriginalCameraBodyWeightValue() { cameraBodyWeightTarget = originalCameraBodyWeight; }
};
