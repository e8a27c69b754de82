// The skills save records: one skill's state, one category's skills (both by position in the
// skills system), a player's list of categories and one slot's player records.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

// Stores skill progress four levels deep: slot, player, category, skill. Slots and players carry a
// number, while categories and skills carry no name or ID and are found by their index alone. Each
// level describes its own fields in a static tuple, and the level above includes it as a list
// member.
class persistanceSkillInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceSkillInfo";

    bool skillUnlocked = false;
    bool skillActive = false;
    bool skillComplete = false;
    // The amount, the yes/no state and the level are all present for every skill, and no field
    // here says which of them the skill really uses.
    float currentValue = 0;
    bool currentBoolState = false;
    int currentSkillLevel = 0;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceSkillInfo;
        return std::tuple{nrbf::member("skillUnlocked", &S::skillUnlocked),
                          nrbf::member("skillActive", &S::skillActive),
                          nrbf::member("skillComplete", &S::skillComplete),
                          nrbf::member("currentValue", &S::currentValue),
                          nrbf::member("currentBoolState", &S::currentBoolState),
                          nrbf::member("currentSkillLevel", &S::currentSkillLevel)};
    }
};

class persistanceCategorySkillInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceCategorySkillInfo";

    // The order must match the skills system. For example, categorySkillsList[1].skillsList[2] is
    // the third skill of the second category; a skill inserted before it in the system would make
    // older records line up with the wrong skill.
    std::vector<persistanceSkillInfo> skillsList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceCategorySkillInfo;
        // A single member is still returned in a tuple, so this record has the same form as the
        // others.
        return std::tuple{nrbf::member("skillsList", &S::skillsList)};
    }
};

class persistancePlayerCategorySkillInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerCategorySkillInfo";

    int playerID = 0;
    std::vector<persistanceCategorySkillInfo> categorySkillsList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerCategorySkillInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("categorySkillsList", &S::categorySkillsList)};
    }
};

class persistancePlayerSkillsListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerSkillsListBySaveSlotInfo";

    int saveNumber = 0;
    std::vector<persistancePlayerCategorySkillInfo> playerSkillsList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerSkillsListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerSkillsList", &S::playerSkillsList)};
    }
};
