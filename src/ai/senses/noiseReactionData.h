// The reactions of computer-run characters to noises, keyed by noise id: a data asset shared by
// the decision cores that hear.
#pragma once

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "src/prelude.h"

class noiseReactionData : public engine::Object {
  public:
    struct noiseReactionInfo {
        std::string Name;
        int ID = 0;
        bool noiseReactionEnabled = true;
        // After the reaction, also go and check the noise position.
        bool checkNoiseOrigin = false;
        bool runAwayFromNoiseOrigin = false;
        bool useRemoteEventOnNoise = false;
        std::string remoteEventOnNoise;
        // Replaces the hearing character's own hearing distance.
        bool useMaxNoiseDistance = false;
        float maxNoiseDistance = 0;
    };

    std::vector<noiseReactionInfo> noiseReactionInfoList;

    // The first reaction for that id, or null.
    const noiseReactionInfo* getReactionByID(int id) const {
        for (const noiseReactionInfo& info : noiseReactionInfoList)
            if (info.ID == id) return &info;
        return nullptr;
    }
};
