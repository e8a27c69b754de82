// One slot of the scene elements save file: the slot number and its player records.
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"
#include "src/save/records/persistancePlayerElementOnSceneInfo.h"

class persistanceElementsOnSceneBySaveSlotInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceElementsOnSceneBySaveSlotInfo";

    int saveNumber = 0;
    std::vector<persistancePlayerElementOnSceneInfo> playerElementsOnSceneList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceElementsOnSceneBySaveSlotInfo;
        return std::tuple{nrbf::member("saveNumber", &S::saveNumber),
                          nrbf::member("playerElementsOnSceneList", &S::playerElementsOnSceneList)};
    }
};
