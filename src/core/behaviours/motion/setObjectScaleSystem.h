// Blends a transform's local scale toward one of its named scales, with events when a blend
// starts and when it ends.
#pragma once

#include <string>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/taskHandle.h"
#include "src/prelude.h"

namespace engine {
class Task;
}

class setObjectScaleSystem : public engine::Behaviour {
  public:
    struct scaleStateInfo {
        std::string Name;
        Vector3 objectScale;
        Event<> eventOnStartChangeScale;
        Event<> eventOnStopChangeScale;
    };

    // Progress of the blend per second.
    float changeScaleSpeed = 0;
    Ref<Transform> objectToScale;
    std::vector<scaleStateInfo> scaleStateInfoList;
    // Index in `scaleStateInfoList` of the last selected entry, -1 for none.
    int currentScaleStateInfo = -1;

    void setScaleState(const std::string& scaleName);
    void changeScale(Vector3 newScale);

    const engine::MessageTable* messageTable() const override;

  private:
    engine::Task scaleTask(Vector3 newScale);
    scaleStateInfo* currentEntry();
    engine::TaskHandle scaleCoroutine;
};
