// The prompt settings of a usable device. This declaration holds what the input layer reads: the
// device's display name, shown by the tap-to-move scheme's device panel.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class deviceStringAction : public engine::Behaviour {
  public:
    // The device's display name.
    std::string deviceName;
};
