// The game manager's hold on the engine's frame pacing: target frame rate and vertical sync.
#include "engine/render/frameRate.h"
#include "engine/render/qualitySettings.h"
#include "src/core/managers/gameManager.h"

void gameManager::setEngineFrameRate(int fps, int vSyncCount) {
    engine::QualitySettings::setVSyncCount(vSyncCount);
    engine::FrameRate::setTargetFrameRate(fps);
}

int gameManager::engineTargetFrameRate() {
    return engine::FrameRate::targetFrameRate();
}

int gameManager::engineVSyncCount() {
    return engine::QualitySettings::vSyncCount();
}
