// The saved record of one timed crafting job.
#pragma once

#include <string>

class craftObjectInTimeSimpleInfo {
  public:
    std::string objectName;
    std::string objectCategoryName;
    int amount = 0;
    // Seconds per unit.
    float timeToCraftObject = 0;
    bool objectCreatedOnWorkbench = false;
    int workbenchID = 0;
};
