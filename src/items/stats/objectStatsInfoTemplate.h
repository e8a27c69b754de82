// The stats an object shows, shared and read-only while the game runs.
#pragma once

#include <string>
#include <vector>

#include "src/items/stats/objectStatInfo.h"

struct objectStatsInfoTemplate {
    std::string Name;
    int ID = 0;
    bool usedOnObject = false;
    std::vector<std::string> usableObjectList;
    std::vector<objectStatInfo> objectStatInfoList;
};
