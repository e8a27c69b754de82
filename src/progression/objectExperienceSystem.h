// Experience and stats that an object grants. This declaration holds the record the framework
// core reads.
#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "src/prelude.h"

class objectExperienceSystem : public engine::Behaviour {
  public:
    // One stat change.
    struct statInfo {
        std::string Name;
        // A number stat when true, a yes/no stat when false.
        bool statIsAmount = false;
        float statExtraValue = 0;
        bool useRandomRange = false;
        // Minimum and maximum.
        Vector2 randomRange;
        bool newBoolState = false;
    };
};
