/*
 * Builds and edits a list whose entries are separately allocated records, copied in by `push_back`
 * or shared with other lists by `pushShared`.
 */
#include "src/items/inventory/sharedInventoryInfoList.h"

sharedInventoryInfoList::sharedInventoryInfoList(std::initializer_list<inventoryInfo> records) {
    for (const inventoryInfo& record : records) push_back(record);
}

sharedInventoryInfoList& sharedInventoryInfoList::operator=(
    std::initializer_list<inventoryInfo> records) {
    // Only this list's hold on the old records ends; other lists keep theirs.
    cells_.clear();
    for (const inventoryInfo& record : records) push_back(record);
    return *this;
}

void sharedInventoryInfoList::push_back(const inventoryInfo& record) {
    cells_.push_back(std::make_shared<inventoryInfo>(record));
}

void sharedInventoryInfoList::pushShared(std::shared_ptr<inventoryInfo> record) {
    // Iterators and `operator[]` dereference cells without a check, so no null may enter.
    if (record) cells_.push_back(std::move(record));
}

void sharedInventoryInfoList::erase(std::size_t index) {
    if (index < cells_.size()) cells_.erase(cells_.begin() + static_cast<std::ptrdiff_t>(index));
}
