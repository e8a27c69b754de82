// The appearance save records: one blend shape (name and value), a player's blend shapes and
// accessories, and one slot's player records.
#pragma once

#include <string>
#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

// Describes saved appearance as nested records: a slot holds players, and a player holds accessory
// names and blend shapes. Each record pairs its fields with their saved names in a static tuple,
// so the codec can reach the data without an instance-specific method. The inner records are
// declared first because the outer ones hold them by value.
class persistanceBlendshapesInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceBlendshapesInfo";

    std::string Name;
    float blendShapeValue = 0;

    // The names are string literals, separate from the C++ identifiers: renaming a field does not
    // change its literal, and a new field stays undescribed until it is added to the tuple.
    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceBlendshapesInfo;
        return std::tuple{nrbf::member("Name", &S::Name),
                          nrbf::member("blendShapeValue", &S::blendShapeValue)};
    }
};

class persistancePlayerBlendshapesInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerBlendshapesInfo";

    int playerID = 0;
    std::vector<std::string> accessoriesList;
    std::vector<persistanceBlendshapesInfo> blendshapesList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerBlendshapesInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("accessoriesList", &S::accessoriesList),
                          nrbf::member("blendshapesList", &S::blendshapesList)};
    }
};

class persistanceBlendshapesListBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceBlendshapesListBySaveSlotInfo";

    // Starts at 0, so the number alone cannot tell a fresh record from one made for slot 0.
    int saveNumber = 0;
    std::vector<persistancePlayerBlendshapesInfo> playerBlendshapesList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceBlendshapesListBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerBlendshapesList", &S::playerBlendshapesList)};
    }
};
