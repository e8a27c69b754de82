// Removes its scene object `m_DestroytTime` seconds of game time after its first frame.
#pragma once

#include "engine/core/behaviour.h"

class DestroyObject : public engine::Behaviour {
  public:
    float m_DestroytTime = 0;
    float m_Time = 0;

    void start() override;
    void update() override;
};
