// Fills pools when a scene starts: on its first frame, each listed template is preloaded with
// its amount of inactive instances.
#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class QRN_SimplePoolPreloadSystem : public engine::Behaviour {
  public:
    struct poolObjectPreloadInfo {
        Ref<SceneObject> prefabObject;
        int objectAmount = 0;
    };

    bool preloadObjectsEnabled = true;
    std::vector<poolObjectPreloadInfo> poolObjectPreloadInfoList;

    void start() override;
    // In list order, each record with a template.
    void preloadObjects();
};
