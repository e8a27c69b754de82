// The frame rate the game asks for. The loop owner of a played build paces frames to it (with
// v-sync off); headless runs keep the value, since tests pass each frame's duration themselves.
#pragma once

namespace engine {

class FrameRate {
  public:
    // -1: the platform default (as fast as possible on desktop, 30 on phones).
    static int targetFrameRate();
    static void setTargetFrameRate(int fps);
    // The frame duration the loop owner aims for, from the target and the v-sync count
    // (v-sync wins when on): 0 means "no pacing".
    static float targetFrameSeconds(float displayRefreshHz);
};

}  // namespace engine
