// What a process station turns a blueprint's object into.
#pragma once

#include <string>

class processMaterialInfo {
  public:
    std::string materialProcessedName;
    std::string processName;
    int materialAmountNeeded = 0;
    int materialAmountToObtain = 0;
};
