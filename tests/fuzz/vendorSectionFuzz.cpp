// Fuzz target for the vendor section (the vendor's stock with its prices): any bytes in place of
// the file "Vendor" of a slot the course has just saved with a vendor of three catalog items,
// loaded through the save hub into a vendor made afresh, which sets its stock up from it on its
// first frame (tests/fuzz/courseSlotJoinedSection.h). Its stock must hold only catalog items of
// no negative amount, at prices and levels that are numbers of 0 or more. tools/fuzz-all.sh
// builds and runs it.
#include <cmath>

#include "engine/core/objectQueries.h"
#include "src/items/inventory/inventoryListManager.h"
#include "src/items/vendors/vendorSystem.h"
#include "src/save/sections/saveVendorInfo.h"
#include "tests/fuzz/courseSlotJoinedSection.h"
#include "tests/fuzz/stockFuzzSupport.h"

namespace {

engine::Ref<vendorSystem> vendor;

saveGameInfo& makeVendor(engine::SceneObject& holder) {
    auto& made = holder.addComponent<vendorSystem>();
    made.mainInventoryManager = engine::findObjectOfType<inventoryListManager>();
    made.inventoryListManagerList = fuzz::catalogStartingStock(made.mainInventoryManager.get());
    for (inventoryListElement& reference : made.inventoryListManagerList) {
        reference.vendorPrice = 12.5f;
        reference.sellPrice = 6;
        reference.useMinLevelToBuy = true;
        reference.minLevelToBuy = 2;
    }
    auto& section = holder.addComponent<saveVendorInfo>();
    section.mainVendorSystem = &made;
    vendor = &made;
    return section;
}

bool countable(float value) {
    return std::isfinite(value) && value >= 0;
}

void requireVendorAsTheGameSaves() {
    fuzz::require(vendor.get() != nullptr);
    fuzz::requireStockAsTheGameSaves(vendor->vendorInventoryList);
    for (const inventoryInfo& item : vendor->vendorInventoryList)
        fuzz::require(countable(item.vendorPrice) && countable(item.sellPrice) &&
                      countable(item.minLevelToBuy));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    return fuzz::loadJoinedSectionOfCourseSlot({"Vendor", makeVendor, requireVendorAsTheGameSaves},
                                               data, size);
}
