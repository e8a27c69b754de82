/*
 * Keeps the requested frame rate in the render system and turns it, with the v-sync count, into a
 * frame duration.
 */
#include "engine/render/frameRate.h"

#include "engine/io/application.h"
#include "engine/render/qualitySettings.h"
#include "engine/render/renderSystem.h"

namespace engine {

int FrameRate::targetFrameRate() {
    return RenderSystem::instance().targetFrameRate;
}

void FrameRate::setTargetFrameRate(int fps) {
    RenderSystem::instance().targetFrameRate = fps <= 0 ? -1 : fps;
}

float FrameRate::targetFrameSeconds(float displayRefreshHz) {
    int vsync = QualitySettings::vSyncCount();
    // Two v-syncs at 60 Hz give 2 / 60, about 0.033 s; a refresh rate of 0 falls through to the
    // target.
    if (vsync > 0 && displayRefreshHz > 0.0f) return float(vsync) / displayRefreshHz;
    int fps = targetFrameRate();
    if (fps > 0) return 1.0f / float(fps);
    // Phones default to 30 frames per second to save power; desktops run free.
    return Application::isMobilePlatform() ? 1.0f / 30.0f : 0.0f;
}

}  // namespace engine
