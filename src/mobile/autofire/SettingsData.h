// The auto-fire setting file's record ("settings.json" in the persistent data folder).
#pragma once

#include "engine/io/jsonSchema.h"

namespace AutoAimSystem {

struct SettingsData {
    // Above 0: auto-fire on.
    float autoFireValue = 1;
    ENGINE_JSON_RECORD(SettingsData, autoFireValue)
};

}  // namespace AutoAimSystem
