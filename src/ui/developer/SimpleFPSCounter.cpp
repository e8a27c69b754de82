/*
 * Keeps a running average of the unscaled frame time and, once per update interval, turns it into
 * a whole frame rate that picks a ready-made string from a table shared by all instances. Starting
 * fills that table ahead of the first refresh, and switching the counter off stops the updates and
 * hides the text object.
 */
#include "src/ui/developer/SimpleFPSCounter.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/messageTable.h"
#include "engine/core/sceneObject.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"

const std::array<std::string, 241>& SimpleFPSCounter::cachedFpsStrings() {
    static const std::array<std::string, 241> cache = [] {
        std::array<std::string, 241> texts;
        for (int i = 0; i <= 240; ++i) {
            char line[32];
            std::snprintf(line, sizeof line, "%.1f ms (%d)", i == 0 ? 0.0 : 1000.0 / i, i);
            texts[static_cast<size_t>(i)] = line;
        }
        return texts;
    }();
    return cache;
}

void SimpleFPSCounter::start() {
    cachedFpsStrings();
    enableOrDisableFPSCounter(fpsCounterEnabled);
}

void SimpleFPSCounter::update() {
    if (!fpsCounterActive) return;
    const float frame = engine::Time::unscaledDeltaTime();
    // Moves the average a tenth of the way to the new frame: from 0.010 s, one 0.020 s frame gives
    // 0.011 s.
    deltaTime += (frame - deltaTime) * 0.1f;
    updateTimer += frame;
    if (updateTimer < updateInterval) return;
    updateTimer = 0;
    if (!fpsText) return;
    const float rate = deltaTime > 0 ? 1 / deltaTime : 0;
    // The clamp keeps the index inside the 241-entry table; 300 fps shows as 240.
    const int fps = std::clamp(static_cast<int>(std::nearbyint(rate)), 0, 240);
    if (fps == lastDisplayedFps) return;
    lastDisplayedFps = fps;
    fpsText->text = cachedFpsStrings()[static_cast<size_t>(fps)];
}

void SimpleFPSCounter::enableOrDisableFPSCounter(bool state) {
    if (state == fpsCounterActive) return;
    fpsCounterActive = state;
    if (fpsText) fpsText->sceneObject().setActive(state);
}

const engine::MessageTable* SimpleFPSCounter::messageTable() const {
    static const engine::MessageTable table =
        engine::MessageTable(Behaviour::messageTable())
            .add("enableOrDisableFPSCounter", &SimpleFPSCounter::enableOrDisableFPSCounter);
    return &table;
}
