// One displayed stat of an object (damage, speed, a feature switched on or off), as the crafting
// menu's upgrade panel shows it: an amount with its maximum, or an on/off state.
#pragma once

#include <string>

#include "src/prelude.h"

struct objectStatInfo {
    std::string Name;
    bool statIsAmount = true;
    Ref<Texture> statIcon;
    float currentFloatValue = 0;
    float maxFloatValue = 0;
    bool currentBoolState = false;
};
