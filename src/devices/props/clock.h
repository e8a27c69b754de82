// A wall clock: keeps hours, minutes and seconds running at its own speed and turns its three
// needles (the children "seconds", "minutes" and "hours") about the clock's up axis.
#pragma once

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class clock : public engine::Behaviour {
  public:
    int minutes = 0;
    int hours = 0;
    // Clock seconds per real second.
    float speed = 1;
    Ref<Transform> needleSeconds;
    Ref<Transform> needleMinutes;
    Ref<Transform> needleHours;

    int seconds = 0;
    float secInterval = 0;

    void start() override;
    void update() override;
};
