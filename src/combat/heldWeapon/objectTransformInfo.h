// One stored local pose of an object, as the weapon set-up tools copy and paste it.
#pragma once

#include "src/prelude.h"

struct objectTransformInfo {
    Vector3 objectPosition;
    // All zeros until written; writers always set both fields.
    Quaternion objectRotation = Quaternion(0, 0, 0, 0);
};
