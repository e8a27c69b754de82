// The save records of the dialog contents: one content's identity and its next conversation,
// a player's list of them, and one slot's player records.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

// The progress of one content. ID and scene together form its key, as loading looks the content up
// by both. The save code fills it by position with three plain ints, so changing the field order
// would swap values without a compile error.
class persistanceDialogContentInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceDialogContentInfo";

    int dialogContentID = 0;
    int dialogContentScene = 0;
    int currentDialogIndex = 0;

    // The strings name the values in the saved data, so they belong to the file format and are
    // independent of the C++ field names.
    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceDialogContentInfo;
        return std::tuple{nrbf::member("dialogContentID", &S::dialogContentID),
                          nrbf::member("dialogContentScene", &S::dialogContentScene),
                          nrbf::member("currentDialogIndex", &S::currentDialogIndex)};
    }
};

// One player's entries within a slot; the list can mix entries of several scenes.
class persistancePlayerDialogContentInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerDialogContentInfo";

    int playerID = 0;
    std::vector<persistanceDialogContentInfo> dialogContentList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerDialogContentInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("dialogContentList", &S::dialogContentList)};
    }
};

// The outermost record: a save file holds a list of these, and saving and loading both use the
// first one whose saveNumber matches.
class persistanceDialogContentListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceDialogContentListBySaveSlotInfo";

    int saveNumber = 0;
    std::vector<persistancePlayerDialogContentInfo> playerDialogContentList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceDialogContentListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerDialogContentList", &S::playerDialogContentList)};
    }
};
