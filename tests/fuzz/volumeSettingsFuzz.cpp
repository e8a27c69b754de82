// Fuzz target for the master volume file ("volumeSettings.json"): any text reads into the record
// or is refused with a reason, and a record read writes and reads back the same.
#include "engine/io/jsonRecord.h"
#include "src/mobile/settings/VolumeSettingsData.h"
#include "tests/fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    VolumeSettingsData record;
    std::string error;
    if (engine::JsonRecord::readInto(record, fuzz::text(data, size), &error)) {
        VolumeSettingsData again;
        if (!engine::JsonRecord::readInto(again, engine::JsonRecord::write(record), &error) ||
            again.limitMaxVolume != record.limitMaxVolume)
            __builtin_trap();
    }
    return 0;
}
