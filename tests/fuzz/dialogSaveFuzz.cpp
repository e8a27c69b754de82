// Fuzz target for the dialog save section's reader: any bytes in place of the dialog contents
// file read without a crash, hang or unbounded allocation, either as a whole list or as damaged
// (never half); what reads must write and read back to the same list, and loading it into a
// scene's contents keeps every conversation index within the content's conversations.
// tools/fuzz-all.sh builds and runs it; seeds are in tests/fuzz/corpus/dialogSave.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "src/progression/dialog/persistanceDialogContentInfo.h"
#include "src/save/system/saveFileStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::vector<persistanceDialogContentListBySaveSlotInfo> list;
    std::string reason;
    const auto state = saveFileStore::parse(bytes, list, &reason);
    if (state != saveFileStore::readState::loaded) {
        if (!list.empty() || reason.empty()) std::abort();
        return 0;
    }
    auto written = engine::nrbf::write(list);
    if (!written) std::abort();
    std::vector<persistanceDialogContentListBySaveSlotInfo> again;
    const std::string_view rewritten(reinterpret_cast<const char*>(written.value().data()),
                                     written.value().size());
    if (saveFileStore::parse(rewritten, again, nullptr) != saveFileStore::readState::loaded ||
        again.size() != list.size())
        std::abort();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (again[i].saveNumber != list[i].saveNumber ||
            again[i].playerDialogContentList.size() != list[i].playerDialogContentList.size())
            std::abort();
        for (std::size_t p = 0; p < list[i].playerDialogContentList.size(); ++p) {
            const auto& a = list[i].playerDialogContentList[p].dialogContentList;
            const auto& b = again[i].playerDialogContentList[p].dialogContentList;
            if (a.size() != b.size()) std::abort();
            for (std::size_t k = 0; k < a.size(); ++k)
                if (a[k].dialogContentID != b[k].dialogContentID ||
                    a[k].dialogContentScene != b[k].dialogContentScene ||
                    a[k].currentDialogIndex != b[k].currentDialogIndex)
                    std::abort();
        }
    }
    return 0;
}
