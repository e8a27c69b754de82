// Fuzz target for the stats section (each stat's value and flag): any bytes in place of the file
// "Player Stats" of a slot the course has just saved, loaded through the save hub and applied to
// the player as the game loads a slot (tests/fuzz/courseSlotSection.h). tools/fuzz-all.sh builds
// and runs it.
#include "tests/fuzz/courseSlotSection.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::loadSectionOfCourseSlot("Player Stats", data, size);
}
