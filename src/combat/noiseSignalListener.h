// Where noise signals go. Hearers are the objects that carry a `findObjectivesSystem`; until the
// AI answers noises itself, each delivery is recorded here and handed to `receiver` when one is
// set, so that hearing can be wired in (and tests can see what was heard, in order).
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
