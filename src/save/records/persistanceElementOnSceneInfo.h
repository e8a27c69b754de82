// The saved state of one scene element: its identity, presence, pose, template and stat values
// (amount stats and yes/no stats in two lists, each in the order of the element's stats).
#pragma once

#include <tuple>
#include <vector>

#include "engine/io/nrbf/nrbfCodec.h"

// Flattens one scene element into plain values, with flags beside the optional groups: position,
// rotation, template and stats. The flags do not shorten the record, since the tuple lists every
// field whatever they hold. A reader therefore has to check a flag before using its group.
class persistanceElementOnSceneInfo {
  public:
    static constexpr auto nrbfClassName = "persistanceElementOnSceneInfo";

    int elementScene = 0;
    int elementID = 0;
    bool elementActiveState = false;
    // Separates a saved position at the origin from no saved position, as both leave the
    // coordinates at 0.
    bool savePositionValues = false;
    float positionX = 0;
    float positionY = 0;
    float positionZ = 0;
    bool saveRotationValues = false;
    float rotationX = 0;
    float rotationY = 0;
    float rotationZ = 0;
    // The default 0 does not by itself show that no template applies; useElementPrefabID carries
    // that.
    int elementPrefabID = 0;
    bool useElementPrefabID = false;
    bool useStats = false;
    // An index here counts amount stats only. Stats of 80, true and 25 give the floats {80, 25}
    // and the flags {true}, so the third stat is at float index 1, not 2.
    std::vector<float> floatValueStatList;
    std::vector<bool> boolValueStatList;

    static constexpr auto nrbfMembers() {
        namespace nrbf = engine::nrbf;
        using S = persistanceElementOnSceneInfo;
        return std::tuple{nrbf::member("elementScene", &S::elementScene),
                          nrbf::member("elementID", &S::elementID),
                          nrbf::member("elementActiveState", &S::elementActiveState),
                          nrbf::member("savePositionValues", &S::savePositionValues),
                          nrbf::member("positionX", &S::positionX),
                          nrbf::member("positionY", &S::positionY),
                          nrbf::member("positionZ", &S::positionZ),
                          nrbf::member("saveRotationValues", &S::saveRotationValues),
                          nrbf::member("rotationX", &S::rotationX),
                          nrbf::member("rotationY", &S::rotationY),
                          nrbf::member("rotationZ", &S::rotationZ),
                          nrbf::member("elementPrefabID", &S::elementPrefabID),
                          nrbf::member("useElementPrefabID", &S::useElementPrefabID),
                          nrbf::member("useStats", &S::useStats),
                          nrbf::member("floatValueStatList", &S::floatValueStatList),
                          nrbf::member("boolValueStatList", &S::boolValueStatList)};
    }
};
