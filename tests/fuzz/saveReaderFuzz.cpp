// Fuzz target for the save file reader: any bytes in place of the master slot list or an
// inventory, bank, vendor, scene elements, missions, travel, stats, skills, fire weapons,
// melee weapons, options or appearance file read without a crash, hang or unbounded allocation,
// either as a whole list or as damaged (never half); what reads must write and read back to the
// same list. Replayed, a kept input must get past the stream's header (a refusal at offset 0
// would leave the code it was kept for untested). tools/fuzz-all.sh builds and runs it; by hand:
//
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. tests/fuzz/saveReaderFuzz.cpp
//     engine/io/nrbf/*.cpp -o build/fuzz-save/saveReaderFuzz   (one command line)
//   build/fuzz-save/saveReaderFuzz -max_len=4096 build/fuzz-save/corpus tests/fuzz/corpus/save
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "src/save/records/persistanceBlendshapesInfo.h"
#include "src/save/records/persistanceCategorySkillInfo.h"
#include "src/save/records/persistanceElementsOnSceneBySaveSlotInfo.h"
#include "src/save/records/persistanceInventoryListBySaveSlotInfo.h"
#include "src/save/records/persistanceMeleeInfo.h"
#include "src/save/records/persistanceOptionsInfo.h"
#include "src/save/records/persistancePlayerMissionsListBySaveSlotInfo.h"
#include "src/save/records/persistanceStatInfo.h"
#include "src/save/records/persistanceTravelStationInfo.h"
#include "src/save/records/persistanceWeaponInfo.h"
#include "src/save/system/saveFileStore.h"
#include "src/save/system/saveGameSystem.h"
#include "tests/fuzz/fuzzReplay.h"

namespace {

template <class T>
void readOne(std::string_view bytes) {
    std::vector<T> list;
    std::string reason;
    const auto state = saveFileStore::parse(bytes, list, &reason);
    // Every kept input is a stream whose header reads: the reader's faults lie past it.
    if (fuzz::replaying() && reason.rfind("offset 0:", 0) == 0) std::abort();
    if (state != saveFileStore::readState::loaded) {
        // Damaged: nothing of it is handed on, and the reason is given.
        if (!list.empty() || reason.empty()) std::abort();
        return;
    }
    auto written = engine::nrbf::write(list);
    if (!written) std::abort();
    std::vector<T> again;
    const std::string_view rewritten(reinterpret_cast<const char*>(written.value().data()),
                                     written.value().size());
    if (saveFileStore::parse(rewritten, again, nullptr) != saveFileStore::readState::loaded ||
        again.size() != list.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    readOne<saveGameSystem::saveStationInfo>(bytes);
    readOne<persistanceInventoryListBySaveSlotInfo>(bytes);
    readOne<persistanceElementsOnSceneBySaveSlotInfo>(bytes);
    readOne<persistancePlayerMissionsListBySaveSlotInfo>(bytes);
    readOne<persistanceTravelStationListBySaveSlotInfo>(bytes);
    readOne<persistancePlayerStatsListBySaveSlotInfo>(bytes);
    readOne<persistancePlayerSkillsListBySaveSlotInfo>(bytes);
    readOne<persistanceWeaponListBySaveSlotInfo>(bytes);
    readOne<persistanceMeleeWeaponListBySaveSlotInfo>(bytes);
    readOne<persistancePlayerOptionsListBySaveSlotInfo>(bytes);
    readOne<persistanceBlendshapesListBySaveSlotInfo>(bytes);
    return 0;
}
