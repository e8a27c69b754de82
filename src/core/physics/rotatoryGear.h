// Marks a gear object. While `rotationEnabled` is set, a character that grabs it turns it
// instead of carrying it.
#pragma once

#include "engine/core/behaviour.h"

class rotatoryGear : public engine::Behaviour {
  public:
    bool rotationEnabled = false;

    void setRotationEnabledState(bool state) { rotationEnabled = state; }
};
