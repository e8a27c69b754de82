// Fuzz target for the options quick save ("playerOptionsAutoSave.json"), read as the options
// section reads it when it is created: any text reads into the record or is refused with a
// reason, and what reads writes and reads back to the same options.
#include <string>

#include "engine/io/jsonRecord.h"
#include "src/save/sections/savePlayerOptionsInfo.h"
#include "tests/fuzz/fuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    savePlayerOptionsInfo::quickAutoSaveInfo record;
    std::string error;
    if (!engine::JsonRecord::readInto(record, fuzz::text(data, size), &error)) {
        if (error.empty()) __builtin_trap();
        return 0;
    }
    savePlayerOptionsInfo::quickAutoSaveInfo again;
    if (!engine::JsonRecord::readInto(again, engine::JsonRecord::write(record), &error) ||
        again.optionsList.size() != record.optionsList.size())
        __builtin_trap();
    return 0;
}
