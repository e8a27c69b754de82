// The saved record of one timed crafting job.
#pragma once

#include <string>
#include <tuple>

#include "engine/io/nrbf/nrbfCodec.h"

class craftObjectInTimeSimpleInfo {
  public:
    static constexpr auto nrbfClassName = "craftObjectInTimeSimpleInfo";

    std::string objectName;
    std::string objectCategoryName;
    int amount = 0;
    // Seconds per unit.
    float timeToCraftObject = 0;
    bool objectCreatedOnWorkbench = false;
    int workbenchID = 0;

    // The saved form, in the member order of the inventory save file.
    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = craftObjectInTimeSimpleInfo;
        return std::tuple{nrbf::member("objectName", &S::objectName),
                          nrbf::member("objectCategoryName", &S::objectCategoryName),
                          nrbf::member("amount", &S::amount),
                          nrbf::member("timeToCraftObject", &S::timeToCraftObject),
                          nrbf::member("objectCreatedOnWorkbench", &S::objectCreatedOnWorkbench),
                          nrbf::member("workbenchID", &S::workbenchID)};
    }
};
