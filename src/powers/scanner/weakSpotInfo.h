// On the scanner's weak-spot marker template: the marker's own parts (its text and rectangle),
// which the scanner fills in for each marker it makes from the template.
#pragma once

#include "engine/core/behaviour.h"
#include "src/powers/scanner/scannerSystem.h"

class weakSpotInfo : public engine::Behaviour {
  public:
    scannerSystem::healthElementInfo elementInfo;
};
