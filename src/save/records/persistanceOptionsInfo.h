// The options save records: one option's values (all four kinds, whatever the option uses), a
// player's list of them and one slot's player records. The option record is also the entry of
// the JSON quick save.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/jsonSchema.h"
#include "engine/io/nrbf/nrbfCodec.h"

// Carries option values in two forms: the slot file nests them under player and slot records,
// while the JSON quick save uses the option record by itself. Options are identified by name, so
// their order in a list need not match the editor's.
class persistanceOptionsInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceOptionsInfo";

    std::string optionName;
    // A scroll bar's value is a bool, so it has just two positions; a slider holds a float and a
    // drop-down an int.
    bool currentScrollBarValue = false;
    float currentSliderValue = 0;
    bool currentToggleValue = false;
    int currentDropDownValue = 0;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceOptionsInfo;
        // The editor's use flags are not among the members. A slider option at 0.75 is stored as
        // false, 0.75, false, 0, and the reader must learn from the editor's entry that only the
        // 0.75 matters.
        return std::tuple{nrbf::member("optionName", &S::optionName),
                          nrbf::member("currentScrollBarValue", &S::currentScrollBarValue),
                          nrbf::member("currentSliderValue", &S::currentSliderValue),
                          nrbf::member("currentToggleValue", &S::currentToggleValue),
                          nrbf::member("currentDropDownValue", &S::currentDropDownValue)};
    }
    // Lists the fields a second time for JSON; a new field has to be added both here and in the
    // tuple above to reach both forms.
    ENGINE_JSON_RECORD(persistanceOptionsInfo, optionName, currentScrollBarValue,
                       currentSliderValue, currentToggleValue, currentDropDownValue)
};

class persistancePlayerOptionsInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerOptionsInfo";

    int playerID = 0;
    std::vector<persistanceOptionsInfo> optionsList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerOptionsInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("optionsList", &S::optionsList)};
    }
};

class persistancePlayerOptionsListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerOptionsListBySaveSlotInfo";

    int saveNumber = 0;
    std::vector<persistancePlayerOptionsInfo> playerOptionsList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerOptionsListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerOptionsList", &S::playerOptionsList)};
    }
};
