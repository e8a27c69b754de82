// The master volume file's record ("volumeSettings.json" in the persistent data folder).
#pragma once

#include "engine/io/jsonSchema.h"

struct VolumeSettingsData {
    // The slider's linear position, 0.0001..1.
    float masterVolume = 0.3f;
    // Caps the position at the component's safe maximum.
    bool limitMaxVolume = false;
    ENGINE_JSON_RECORD(VolumeSettingsData, masterVolume, limitMaxVolume)
};
