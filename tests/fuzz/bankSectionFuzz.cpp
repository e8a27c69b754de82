// Fuzz target for the bank section (the bank's stock): any bytes in place of the file "Inventory
// Bank" of a slot the course has just saved with a bank of three catalog items, loaded through
// the save hub into a bank made afresh, which sets its stock up from it on its first frame
// (tests/fuzz/courseSlotJoinedSection.h). Its stock must hold only catalog items of no negative
// amount. tools/fuzz-all.sh builds and runs it.
#include "engine/core/objectQueries.h"
#include "src/items/bank/inventoryBankManager.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/save/sections/saveInventoryBankInfo.h"
#include "tests/fuzz/courseSlotJoinedSection.h"
#include "tests/fuzz/stockFuzzSupport.h"

namespace {

engine::Ref<inventoryBankManager> bank;

saveGameInfo& makeBank(engine::SceneObject& holder) {
    auto& made = holder.addComponent<inventoryBankManager>();
    made.mainInventoryManager = engine::findObjectOfType<inventoryListManager>();
    made.inventoryListManagerList = fuzz::catalogStartingStock(made.mainInventoryManager.get());
    auto& section = holder.addComponent<saveInventoryBankInfo>();
    section.mainInventoryBankManager = &made;
    bank = &made;
    return section;
}

void requireBankAsTheGameSaves() {
    fuzz::require(bank.get() != nullptr);
    fuzz::requireStockAsTheGameSaves(bank->bankInventoryList);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::loadJoinedSectionOfCourseSlot(
        {"Inventory Bank", makeBank, requireBankAsTheGameSaves}, data, size);
}
