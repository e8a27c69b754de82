// Applies the display's own mode, or one entry of a list chosen at random, in full screen when
// its scene starts.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"

namespace MyGameNamespace {

class ScreenResolutionManager : public engine::Behaviour {
  public:
    struct ResolutionSetting {
        int width = 0;
        int height = 0;
    };
    std::vector<ResolutionSetting> resolutions;
    bool stretchToAndroidScreen = false;

    void start() override { SetCurrentResolution(); }
    void SetCurrentResolution();
    ResolutionSetting ChooseResolution() const;
};

}  // namespace MyGameNamespace
