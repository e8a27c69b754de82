// A player stat that a blueprint requires, and optionally changes after each unit crafted.
#pragma once

#include <string>

class craftingStatInfo {
  public:
    std::string statName;
    int valueRequired = 0;
    // Use `statValueToUse` as the minimum and add it to the stat after each unit (negative
    // values spend the stat).
    bool useStatValue = false;
    int statValueToUse = 0;

    int requiredMinimum() const { return useStatValue ? statValueToUse : valueRequired; }
};
