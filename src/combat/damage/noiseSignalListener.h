// Where noise signals go. Hearers are the objects that carry a `findObjectivesSystem`: each
// delivery is recorded here and handed to `receiver` when one is set (tests see what was heard,
// in order), and the hearer's decision core then reacts to it.
#pragma once

#include <functional>
#include <vector>

#include "src/prelude.h"

struct noiseSignalListener {
    struct heardNoise {
        Ref<SceneObject> hearer;
        Vector3 noisePosition;
        float noiseDecibels = 0;
        bool forceNoiseDetection = false;
        int noiseID = 0;
    };

    // Every delivery since the last clear, oldest first.
    static std::vector<heardNoise>& heard();
    static std::function<void(const heardNoise&)>& receiver();
    static void deliver(SceneObject& hearer, Vector3 noisePosition, float noiseDecibels,
                        bool forceNoiseDetection, int noiseID);
};
