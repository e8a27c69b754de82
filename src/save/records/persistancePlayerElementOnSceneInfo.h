// One player's scene element records, of every scene the player saved in.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"
#include "src/save/records/persistanceElementOnSceneInfo.h"

// Groups a player's element records in one flat list that is not divided by scene. An element is
// therefore found by elementScene and elementID together: element 5 of scene 1 is not element 5 of
// scene 2.
class persistancePlayerElementOnSceneInfo {
  public:
    static constexpr auto nrbfClassName = "persistancePlayerElementOnSceneInfo";

    int playerID = 0;
    std::vector<persistanceElementOnSceneInfo> elementOnSceneList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistancePlayerElementOnSceneInfo;
        return std::tuple{nrbf::member("playerID", &S::playerID),
                          nrbf::member("elementOnSceneList", &S::elementOnSceneList)};
    }
};
