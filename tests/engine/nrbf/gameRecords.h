// Record classes in the shapes the game's files use, declared the way game code declares them.
#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

namespace nrbftest {

namespace nrbf = engine::nrbf;

// A flat record of 28 members. The codec sees it through two static parts, the class name and the
// member table, so the C++ struct name itself is not what ties it to a stream.
struct saveStationInfo {
    // The plus sign is how .NET writes a nested type, here saveStationInfo inside saveGameSystem.
    // The string has to keep that form.
    static constexpr auto nrbfClassName = "saveGameSystem+saveStationInfo";
    // An optional tells a null string from an empty one, which a plain std::string cannot do.
    std::optional<std::string> chapterNumberAndName;
    float saveStationPositionX = 0, saveStationPositionY = 0, saveStationPositionZ = 0;
    float saveStationRotationX = 0, saveStationRotationY = 0, saveStationRotationZ = 0;
    bool usePlayerCameraOrientation = false;
    float playerCameraRotationX = 0, playerCameraRotationY = 0, playerCameraRotationZ = 0;
    float playerCameraPivotRotationX = 0;
    int saveStationScene = 0;
    bool isPlayerDriving = false;
    std::optional<std::string> currentVehicleName;
    int currentVehicleElementScene = 0, currentVehicleElementID = 0;
    int id = 0, saveNumber = 0;
    float playTime = 0;
    // Carries a tick count and a kind, not just a moment, and the canonical text prints both.
    nrbf::DateTime saveDate;
    bool showSaveSlot = false, useRaycastToPlacePlayer = false, isCheckpointSave = false;
    int checkpointID = 0, checkpointSceneID = 0;
    bool savingGameToChangeScene = false, usedForAutoLoadSave = false;

    // Pairs each stored name with a pointer to the field that holds it. The strings are the
    // stream's names, so renaming a C++ field means changing the pointer and leaving the string
    // alone. A field declared above but not listed here is unknown to the codec.
    static constexpr auto nrbfMembers() {
        using S = saveStationInfo;
        // A tuple, since the member pointers have different types and could not share an array.
        // The entries follow the order of the fields above; keep the two in step when adding one.
        return std::tuple{
            nrbf::member("chapterNumberAndName", &S::chapterNumberAndName),
            nrbf::member("saveStationPositionX", &S::saveStationPositionX),
            nrbf::member("saveStationPositionY", &S::saveStationPositionY),
            nrbf::member("saveStationPositionZ", &S::saveStationPositionZ),
            nrbf::member("saveStationRotationX", &S::saveStationRotationX),
            nrbf::member("saveStationRotationY", &S::saveStationRotationY),
            nrbf::member("saveStationRotationZ", &S::saveStationRotationZ),
            nrbf::member("usePlayerCameraOrientation", &S::usePlayerCameraOrientation),
            nrbf::member("playerCameraRotationX", &S::playerCameraRotationX),
            nrbf::member("playerCameraRotationY", &S::playerCameraRotationY),
            nrbf::member("playerCameraRotationZ", &S::playerCameraRotationZ),
            nrbf::member("playerCameraPivotRotationX", &S::playerCameraPivotRotationX),
            nrbf::member("saveStationScene", &S::saveStationScene),
            nrbf::member("isPlayerDriving", &S::isPlayerDriving),
            nrbf::member("currentVehicleName", &S::currentVehicleName),
            nrbf::member("currentVehicleElementScene", &S::currentVehicleElementScene),
            nrbf::member("currentVehicleElementID", &S::currentVehicleElementID),
            nrbf::member("id", &S::id),
            nrbf::member("saveNumber", &S::saveNumber),
            nrbf::member("playTime", &S::playTime),
            nrbf::member("saveDate", &S::saveDate),
            nrbf::member("showSaveSlot", &S::showSaveSlot),
            nrbf::member("useRaycastToPlacePlayer", &S::useRaycastToPlacePlayer),
            nrbf::member("isCheckpointSave", &S::isCheckpointSave),
            nrbf::member("checkpointID", &S::checkpointID),
            nrbf::member("checkpointSceneID", &S::checkpointSceneID),
            nrbf::member("savingGameToChangeScene", &S::savingGameToChangeScene),
            nrbf::member("usedForAutoLoadSave", &S::usedForAutoLoadSave)};
    }
};

// The entry type of multiAxes::axes, and so declared before it.
struct Axes {
    static constexpr auto nrbfClassName = "inputManager+Axes";
    // The capital N is part of the stored name. .NET member names are case sensitive, so this is a
    // different member from the lower-case name in elementInfo.
    std::string Name;
    bool actionEnabled = false;
    // Starts as true, so a default-made record is not all zeros and a test cannot take an
    // untouched field for a false one.
    bool showActionInRebindPanel = true;
    std::string keyButton;
    int joystickButton = 0;
    int touchButtonPanelIndex = 0, touchButtonIndex = 0;
    // These two can be null, while Name and keyButton are plain strings and cannot hold that
    // state.
    std::optional<std::string> touchButtonName, touchButtonPanel;
    int currentTouchButtonIndex = 0;
    // Also has a starting value other than zero, which a default-made entry carries into whatever
    // is written from it.
    int key = 97;

    static constexpr auto nrbfMembers() {
        return std::tuple{nrbf::member("Name", &Axes::Name),
                          nrbf::member("actionEnabled", &Axes::actionEnabled),
                          nrbf::member("showActionInRebindPanel", &Axes::showActionInRebindPanel),
                          nrbf::member("keyButton", &Axes::keyButton),
                          nrbf::member("joystickButton", &Axes::joystickButton),
                          nrbf::member("touchButtonPanelIndex", &Axes::touchButtonPanelIndex),
                          nrbf::member("touchButtonIndex", &Axes::touchButtonIndex),
                          nrbf::member("touchButtonName", &Axes::touchButtonName),
                          nrbf::member("touchButtonPanel", &Axes::touchButtonPanel),
                          nrbf::member("currentTouchButtonIndex", &Axes::currentTouchButtonIndex),
                          nrbf::member("key", &Axes::key)};
    }
};

// A record that holds a list of other records, so describing it also needs the description of
// Axes.
struct multiAxes {
    static constexpr auto nrbfClassName = "inputManager+multiAxes";
    std::string axesName;
    bool currentlyActive = true;
    // A list is not stored inline: it becomes a class record of its own, with a reference to an
    // array, a count and one more integer, and the array holds the entries.
    std::vector<Axes> axes;
    bool multiAxesEditPanelActive = true;

    static constexpr auto nrbfMembers() {
        return std::tuple{
            nrbf::member("axesName", &multiAxes::axesName),
            nrbf::member("currentlyActive", &multiAxes::currentlyActive),
            nrbf::member("axes", &multiAxes::axes),
            nrbf::member("multiAxesEditPanelActive", &multiAxes::multiAxesEditPanelActive)};
    }
};

// Another nested .NET class, with both texts optional, so an entry with no name or info differs
// from one with empty text.
struct elementInfo {
    static constexpr auto nrbfClassName = "scanElementInfo+elementInfo";
    std::optional<std::string> name, info;
    bool read = false;
    int id = 0;

    static constexpr auto nrbfMembers() {
        return std::tuple{
            nrbf::member("name", &elementInfo::name), nrbf::member("info", &elementInfo::info),
            nrbf::member("read", &elementInfo::read), nrbf::member("id", &elementInfo::id)};
    }
};

// The innermost of five record types that nest through lists: save slot, player, weapon,
// attachment place, attachment. They are declared from the inside out because each one's member
// table needs the type below it.
struct persistanceAttachmentInfo {
    // The spelling is part of the stored class name; correcting it in the string would name a
    // different class.
    static constexpr auto nrbfClassName = "persistanceAttachmentInfo";
    bool attachmentEnabled = false, attachmentActive = false;
    static constexpr auto nrbfMembers() {
        using S = persistanceAttachmentInfo;
        return std::tuple{nrbf::member("attachmentEnabled", &S::attachmentEnabled),
                          nrbf::member("attachmentActive", &S::attachmentActive)};
    }
};

struct persistanceWeaponAttachmentPlaceInfo {
    static constexpr auto nrbfClassName = "persistanceWeaponAttachmentPlaceInfo";
    bool attachmentPlaceEnabled = false;
    // Counted as the element limit test counts, a list of 4 attachments costs 3 list members, 4
    // entries and 4 * 2 members, 15 in all.
    std::vector<persistanceAttachmentInfo> attachmentList;
    static constexpr auto nrbfMembers() {
        using S = persistanceWeaponAttachmentPlaceInfo;
        return std::tuple{nrbf::member("attachmentPlaceEnabled", &S::attachmentPlaceEnabled),
                          nrbf::member("attachmentList", &S::attachmentList)};
    }
};

// Links the weapon to its attachment places. An empty list and weaponUsesAttachment are separate
// facts here; nothing in the record ties one to the other.
struct persistanceWeaponInfo {
    static constexpr auto nrbfClassName = "persistanceWeaponInfo";
    std::string Name;
    int index = 0;
    bool isWeaponEnabled = false, isCurrentWeapon = false;
    int remainingAmmo = 0;
    bool weaponUsesAttachment = false;
    std::vector<persistanceWeaponAttachmentPlaceInfo> weaponAttachmentPlaceList;
    static constexpr auto nrbfMembers() {
        using S = persistanceWeaponInfo;
        return std::tuple{nrbf::member("Name", &S::Name),
                          nrbf::member("index", &S::index),
                          nrbf::member("isWeaponEnabled", &S::isWeaponEnabled),
                          nrbf::member("isCurrentWeapon", &S::isCurrentWeapon),
                          nrbf::member("remainingAmmo", &S::remainingAmmo),
                          nrbf::member("weaponUsesAttachment", &S::weaponUsesAttachment),
                          nrbf::member("weaponAttachmentPlaceList", &S::weaponAttachmentPlaceList)};
    }
};

// One player's weapons. The player is told apart by the playerID value, not by the position in the
// outer list.
struct persistanceWeaponListByPlayerInfo {
    static constexpr auto nrbfClassName = "persistanceWeaponListByPlayerInfo";
    int playerID = 0;
    std::vector<persistanceWeaponInfo> weaponList;
    static constexpr auto nrbfMembers() {
        using S = persistanceWeaponListByPlayerInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("weaponList", &S::weaponList)};
    }
};

// The outermost of the five, holding the lists of the players for one saveNumber. Reading or
// writing a value of this type goes through all the levels below it.
struct persistanceWeaponListBySaveSlotInfo {
    static constexpr auto nrbfClassName = "persistanceWeaponListBySaveSlotInfo";
    int saveNumber = 0;
    std::vector<persistanceWeaponListByPlayerInfo> playerWeaponList;
    static constexpr auto nrbfMembers() {
        using S = persistanceWeaponListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerWeaponList", &S::playerWeaponList)};
    }
};

// Covers lists of plain values beside the lists of records above: floats, booleans and strings
// that may be null.
struct persistanceElementOnSceneInfo {
    static constexpr auto nrbfClassName = "persistanceElementOnSceneInfo";
    int elementScene = 0, elementID = 0;
    bool elementActiveState = false;
    float positionX = 0;
    std::vector<float> floatValueStatList;
    // std::vector<bool> packs its entries and hands out proxies, so generic code over these lists
    // cannot bind a bool& to an element.
    std::vector<bool> boolValueStatList;
    // The optional is on the entry, not the list: a null string keeps its place, so the entries
    // after it keep their indexes.
    std::vector<std::optional<std::string>> nameList;
    static constexpr auto nrbfMembers() {
        using S = persistanceElementOnSceneInfo;
        return std::tuple{nrbf::member("elementScene", &S::elementScene),
                          nrbf::member("elementID", &S::elementID),
                          nrbf::member("elementActiveState", &S::elementActiveState),
                          nrbf::member("positionX", &S::positionX),
                          nrbf::member("floatValueStatList", &S::floatValueStatList),
                          nrbf::member("boolValueStatList", &S::boolValueStatList),
                          nrbf::member("nameList", &S::nameList)};
    }
};

}  // namespace nrbftest
