// Applies one entry of a list of resolutions when its scene starts: the first on desktop
// players, the last (in full screen) on phones.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/behaviour.h"

class UniqueResolutionManager : public engine::Behaviour {
  public:
    std::vector<std::pair<int, int>> supportedResolutions{{800, 600}, {1280, 720}, {1920, 1080}};
    std::vector<std::string> resolutionStrings;

    void start() override {
        InitializeResolutions();
        SetCurrentResolution();
    }
    void InitializeResolutions();
    void SetCurrentResolution();
};
