// The fire weapons save records: one attachment, one attachment place, one weapon (by position
// in the weapons manager's list), a player's list of weapons and one slot's player records.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

// Five records nested from slot to player, weapon, attachment place and attachment, each exposing
// its members to the codec as name and pointer pairs. The nesting lies in the vector members: the
// outer record lists the inner one as an ordinary member. The two innermost records hold no name
// or ID, so only their order in the list tells them apart.
class persistanceAttachmentInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceAttachmentInfo";

    bool attachmentEnabled = false;
    bool attachmentActive = false;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceAttachmentInfo;
        return std::tuple{nrbf::member("attachmentEnabled", &S::attachmentEnabled),
                          nrbf::member("attachmentActive", &S::attachmentActive)};
    }
};

class persistanceWeaponAttachmentPlaceInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceWeaponAttachmentPlaceInfo";

    // Kept apart from the flags of the attachments below it, so a disabled place can still carry
    // the states of its attachments.
    bool attachmentPlaceEnabled = false;
    std::vector<persistanceAttachmentInfo> attachmentList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceWeaponAttachmentPlaceInfo;
        return std::tuple{nrbf::member("attachmentPlaceEnabled", &S::attachmentPlaceEnabled),
                          nrbf::member("attachmentList", &S::attachmentList)};
    }
};

class persistanceWeaponInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceWeaponInfo";

    std::string Name;
    // Stored beside Name, so a weapon can be matched by number as well as by text. The default 0
    // is also a valid list position, so it does not mark an unset record.
    int index = 0;
    bool isWeaponEnabled = false;
    // A flag on each weapon rather than one index on the player's list. The record itself does not
    // enforce a single current weapon, so code that fills the list has to keep that rule.
    bool isCurrentWeapon = false;
    // Reserve ammunition plus the rounds in the clip.
    int remainingAmmo = 0;
    bool weaponUsesAttachment = false;
    // Entries are told apart by position alone: the second flag pair of the first place is
    // attachmentList[1] of weaponAttachmentPlaceList[0]. Reordering or dropping an entry shifts
    // the meaning of those after it.
    std::vector<persistanceWeaponAttachmentPlaceInfo> weaponAttachmentPlaceList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceWeaponInfo;
        // The tuple follows the declaration order of the fields, and each string matches its
        // field's spelling, including the capital in Name.
        return std::tuple{nrbf::member("Name", &S::Name),
                          nrbf::member("index", &S::index),
                          nrbf::member("isWeaponEnabled", &S::isWeaponEnabled),
                          nrbf::member("isCurrentWeapon", &S::isCurrentWeapon),
                          nrbf::member("remainingAmmo", &S::remainingAmmo),
                          nrbf::member("weaponUsesAttachment", &S::weaponUsesAttachment),
                          nrbf::member("weaponAttachmentPlaceList", &S::weaponAttachmentPlaceList)};
    }
};

class persistanceWeaponListByPlayerInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceWeaponListByPlayerInfo";

    int playerID = 0;
    std::vector<persistanceWeaponInfo> weaponList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceWeaponListByPlayerInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("weaponList", &S::weaponList)};
    }
};

class persistanceWeaponListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceWeaponListBySaveSlotInfo";

    int saveNumber = 0;
    // One entry for each player in the slot; the player number sits in the entry, not in its
    // position here.
    std::vector<persistanceWeaponListByPlayerInfo> playerWeaponList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceWeaponListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerWeaponList", &S::playerWeaponList)};
    }
};
