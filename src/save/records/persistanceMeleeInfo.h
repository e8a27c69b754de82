// The melee weapons save records: one carried weapon (its template index and whether it is the
// current one), a player's list of them and one slot's player records.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

// Records which melee weapons each player carries, in three levels: slot, player, weapon. A weapon
// is reduced to an index and a flag, so nothing else about it is kept here.
class persistanceMeleeInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceMeleeInfo";

    int weaponActiveIndex = 0;
    // Set per weapon, and the record does not enforce a single current one. With the entries {0,
    // false} and {3, true}, the player carries templates 0 and 3, and 3 is current.
    bool isCurrentWeapon = false;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceMeleeInfo;
        return std::tuple{nrbf::member("weaponActiveIndex", &S::weaponActiveIndex),
                          nrbf::member("isCurrentWeapon", &S::isCurrentWeapon)};
    }
};

class persistanceMeleeWeaponInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceMeleeWeaponInfo";

    int playerID = 0;
    std::vector<persistanceMeleeInfo> meleeList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceMeleeWeaponInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("meleeList", &S::meleeList)};
    }
};

class persistanceMeleeWeaponListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceMeleeWeaponListBySaveSlotInfo";

    int saveNumber = 0;
    // Holds one entry per player, not per weapon: meleeWeaponList[1].meleeList[0] is the first
    // weapon of the second player record.
    std::vector<persistanceMeleeWeaponInfo> meleeWeaponList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceMeleeWeaponListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("meleeWeaponList", &S::meleeWeaponList)};
    }
};
