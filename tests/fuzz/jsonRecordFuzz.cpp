// Fuzz target for JSON records, as the touch-layout file is read: any text reads into the
// record or is refused with a reason, and a record read writes and reads back.
#include <vector>

#include "engine/io/jsonRecord.h"
#include "engine/io/jsonSchema.h"
#include "tests/fuzz/fuzzSupport.h"

namespace {

// The touch-layout file's record.
struct savedButtons {
    std::vector<float> saveButtonsPosX;
    std::vector<float> saveButtonsPosY;
    ENGINE_JSON_RECORD(savedButtons, saveButtonsPosX, saveButtonsPosY)
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::quietLog();
    savedButtons record;
    std::string error;
    if (engine::JsonRecord::readInto(record, fuzz::text(data, size), &error)) {
        savedButtons again;
        if (!engine::JsonRecord::readInto(again, engine::JsonRecord::write(record), &error))
            __builtin_trap();
    }
    return 0;
}
