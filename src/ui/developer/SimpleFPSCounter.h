// The frame rate on screen: smoothed, refreshed twice a second, from preformatted texts.
#pragma once

#include <array>
#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

namespace engine {
class Text;
}

class SimpleFPSCounter : public engine::Behaviour {
  public:
    bool fpsCounterEnabled = true;
    Ref<engine::Text> fpsText;
    float deltaTime = 0;
    bool fpsCounterActive = false;
    float updateInterval = 0.5f;
    float updateTimer = 0;
    int lastDisplayedFps = -1;
    int lastDisplayedMsec = -1;

    void onEnable() override { fpsCounterActive = true; }
    void start() override;
    void update() override;
    void enableOrDisableFPSCounter(bool state);

    // "16.7 ms (60)" for 60, up to 240.
    static const std::array<std::string, 241>& cachedFpsStrings();

    const engine::MessageTable* messageTable() const override;
};
