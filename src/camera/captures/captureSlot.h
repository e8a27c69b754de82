// The component on each gallery slot: the slot's record, filled in the slot template.
#pragma once

#include "engine/core/behaviour.h"
#include "src/camera/captures/cameraCaptureSystem.h"

class captureSlot : public engine::Behaviour {
  public:
    cameraCaptureSystem::captureButtonInfo captureInfo;
};
