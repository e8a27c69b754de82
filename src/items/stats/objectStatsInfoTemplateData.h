// A named group of stats templates, shared and read-only while the game runs.
#pragma once

#include <string>
#include <vector>

#include "src/items/stats/objectStatsInfoTemplate.h"

struct objectStatsInfoTemplateData {
    std::string Name;
    int ID = 0;
    std::string description;
    std::vector<objectStatsInfoTemplate*> objectStatsInfoTemplateList;
};
